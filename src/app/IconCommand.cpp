// `vantorel icon --out DIR`: writes the game's desktop icon at the usual
// sizes as DIR/hicolor/<N>x<N>/apps/vantorel.png, the layout of the
// freedesktop icon theme, so the build can install it as it stands. The icon
// is the first aircraft as the game draws it.
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/GameIcon.h"
#include "platform/render/PngFile.h"
#include "ui/art/ItemArt.h"

namespace vt {
namespace {

struct IconOptions {
  std::string out;
  std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
};

int WriteIcons(const IconOptions& options) {
  for (int size : options.sizes) {
    const std::string edge = std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(options.out) / "hicolor" / (edge + "x" + edge) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      return CommandFailure("icon", "cannot create " + dir.string() + ": " + ec.message(),
                            "give --out a folder you can write to");
    }
    if (!SavePngRGBA((dir / "vantorel.png").string(), size, size, DrawArtRGBA(kGameIconArt, size))) return 1;
  }
  std::cout << "Wrote " << options.sizes.size() << " icons to " << options.out << "\n";
  return 0;
}

CommandRegistration reg{Command{
    "icon", "Write the desktop icon at the usual sizes",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<IconOptions>();
      sub.add_option("--out", options->out, "Folder to write the icon theme folders into")->required();
      sub.add_option("--sizes", options->sizes, "Edge lengths in pixels")->check(CLI::Range(16, 1024));
      return [options] { return WriteIcons(*options); };
    },
    false, false}};

}  // namespace
}  // namespace vt
