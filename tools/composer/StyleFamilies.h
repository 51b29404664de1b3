#pragma once
// The style families beyond the electronic core, each in its own file.
#include <vector>

#include "Style.h"

namespace vt::composer {

std::vector<Style> TraditionalStyles();  // reel, koto, waltz
std::vector<Style> PianoStyles();        // ballad, ragtime
std::vector<Style> BandStyles();         // punk, bluesrock, disco

}  // namespace vt::composer
