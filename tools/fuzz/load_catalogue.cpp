// Catalogue folders through the loader the game and `catalogue --check` use.
// The input up to its first NUL byte is catalogue.json; the rest, when there
// is a NUL, is charts/fuzz.txt, so a catalogue can name a chart the fuzzer
// writes. The folder also holds the game's own charts. Problems are expected;
// crashes, overflows and reads outside the folder are not.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "FuzzFile.h"
#include "data/CatalogueLoader.h"
#include "platform/Log.h"

namespace {
std::filesystem::path Folder() {
  const auto folder = vt::fuzz::WorkFolder() / "catalogue";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::copy(std::filesystem::path(VT_SOURCE_DIR) / "assets/catalogue/charts", folder / "charts",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        ec);
  std::filesystem::create_directories(folder / "charts", ec);
  vt::SetLogToStderr(false);
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = Folder();
  const void* nul = std::memchr(data, 0, size);
  const std::size_t jsonSize = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
  vt::fuzz::WriteInput(folder / "catalogue.json", data, jsonSize);
  if (nul) vt::fuzz::WriteInput(folder / "charts/fuzz.txt", data + jsonSize + 1, size - jsonSize - 1);
  else vt::fuzz::WriteInput(folder / "charts/fuzz.txt", data, 0);
  vt::LoadCatalogue(folder, {});
  return 0;
}
