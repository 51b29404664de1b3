// `vantorel art --out DIR`: writes every picture the catalogue names as a PNG
// (the name's '/' becomes '_', e.g. aircraft_3.png) so content authors can
// review them side by side; --size picks the edge length in pixels.
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"
#include "platform/render/PngFile.h"
#include "ui/art/ItemArt.h"
#include "ui/CatalogueArt.h"

namespace vt {
namespace {

struct ArtOptions {
  std::string out;
  int size = 128;
};

int WriteArt(const ArtOptions& options) {
  // Pictures need no song files, so the songs' audio is not checked here.
  CatalogueLoadResult catalogue = LoadCatalogue(CatalogueDir(), {});
  if (!catalogue.data) {
    for (const CatalogueProblem& problem : catalogue.problems) std::cerr << "  " << problem.ToString() << "\n";
    return CommandFailure("art", "the catalogue in " + CatalogueDir().string() + " is broken (the problems are above)",
                          "reinstall, or fix it and check it with `vantorel catalogue --check DIR`");
  }
  const GameDataScriptable* data = catalogue.data.get();
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (ec) {
    return CommandFailure("art", "cannot create " + options.out + ": " + ec.message(), "give --out a folder you can write to");
  }
  int written = 0;
  for (const auto& [name, look] : CatalogueArtSpecs(*data)) {
    std::string file = name;
    for (char& ch : file)
      if (ch == '/') ch = '_';
    std::filesystem::path path = std::filesystem::path(options.out) / (file + ".png");
    if (!SavePngRGBA(path.string(), options.size, options.size, DrawArtRGBA(name, options.size, look))) return 1;
    ++written;
  }
  std::cout << "Wrote " << written << " pictures to " << options.out << "\n";
  return 0;
}

CommandRegistration reg{Command{
    "art", "Write every catalogue picture as a PNG for review",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<ArtOptions>();
      sub.add_option("--out", options->out, "Folder to write the pictures into")->required();
      sub.add_option("--size", options->size, "Edge length in pixels")->check(CLI::Range(16, 1024));
      return [options] { return WriteArt(*options); };
    },
}};

}  // namespace
}  // namespace vt
