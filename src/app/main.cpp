// vantorel: the game, and its tools for players and content authors.
// `vantorel` alone plays; `vantorel help` lists the commands.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return vt::RunCommandLine(argc, argv); }
