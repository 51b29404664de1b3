// composer: renders the game's own songs from assets/songs/recipes.json.
//   composer --list
//   composer --render ID --out FILE [--start S --length S] [--stats]
//   composer --all [--out-dir DIR | --songs-dir DIR --bucket-dir DIR] [--jobs N]
// Built-in songs go to the songs dir, download songs to the bucket's Music dir.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>

#include "AudioFile.h"
#include "Master.h"
#include "Recipe.h"
#include "Renderer.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace {

using namespace vt::composer;

struct Outcome {
  bool ok = false;
  double seconds = 0.0;
  double renderSeconds = 0.0;
  LevelStats levels;
};

Outcome RenderToFile(const SongRecipe& r, const std::string& path, double start, double length) {
  auto t0 = std::chrono::steady_clock::now();
  RenderedSong song = RenderSong(r, start, length);
  Outcome o;
  o.levels = MeasureLevels(song.interleaved);
  o.seconds = static_cast<double>(song.interleaved.size() / 2) / 44100.0;
  o.ok = WriteAudioFile(path, song.interleaved, {r.title, r.singer, r.genre});
  o.renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return o;
}

void PrintOutcome(const SongRecipe& r, const std::string& path, const Outcome& o) {
  std::printf("%3d  %-22s %-11s %5.0f bpm %6.1f s  peak %6.2f dBFS  rms %6.2f dBFS  %6.2f LUFS  %4.1f s  %s%s\n", r.id,
              r.title.c_str(), r.style.c_str(), r.bpm, o.seconds, o.levels.peakDb, o.levels.rmsDb, o.levels.lufs,
              o.renderSeconds, path.c_str(), o.ok ? "" : "  FAILED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders the game's own songs from their recipes."};
  std::string recipesPath = (vt::AssetsDir() / "songs" / "recipes.json").string();
  bool list = false, all = false;
  int renderId = -1;
  std::string out, songsDir = (vt::GeneratedDir() / "songs").string(),
                   bucketDir = (vt::GeneratedDir() / "bucket" / "Music").string();
  double start = 0.0, length = 0.0;
  unsigned jobs = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  app.add_option("--recipes", recipesPath, "Song recipe list (JSON)");
  app.add_flag("--list", list, "List the songs of the recipe file");
  app.add_option("--render", renderId, "Render the song with this id to --out");
  app.add_option("--out", out, "Output file for --render (.ogg, .mp3 or .wav)");
  app.add_option("--start", start, "Excerpt start in seconds (with --render)");
  app.add_option("--length", length, "Excerpt length in seconds (with --render; 0 = to the end)");
  app.add_flag("--all", all, "Render every song: built-in ones to --songs-dir, the others to --bucket-dir");
  app.add_option("--songs-dir", songsDir, "Folder for built-in songs");
  app.add_option("--bucket-dir", bucketDir, "Folder for download songs (the bucket's Music folder)");
  std::string outDir;
  app.add_option("--out-dir", outDir, "With --all: write to DIR/songs and DIR/bucket/Music (overrides both dirs)");
  app.add_option("--jobs", jobs, "Songs rendered at once with --all");
  CLI11_PARSE(app, argc, argv);
  vt::SetLogToStderr(true);

  auto recipes = LoadRecipes(recipesPath);
  if (!recipes) return 1;

  if (list) {
    for (const SongRecipe& r : *recipes)
      std::printf("%3d  %-22s %-20s %-11s %-6s %5.0f bpm %5.0f s  seed %-6llu %-8s %s\n", r.id, r.title.c_str(),
                  r.singer.c_str(), r.style.c_str(), r.genre.c_str(), r.bpm, r.seconds,
                  static_cast<unsigned long long>(r.seed), r.builtIn ? "built-in" : "download", r.fileName.c_str());
    return 0;
  }
  if (renderId >= 0) {
    if (out.empty()) {
      vt::LogError("composer: --render needs --out");
      return 2;
    }
    for (const SongRecipe& r : *recipes)
      if (r.id == renderId) {
        Outcome o = RenderToFile(r, out, start, length);
        PrintOutcome(r, out, o);
        return o.ok ? 0 : 1;
      }
    vt::LogError("composer: no song with id " + std::to_string(renderId));
    return 1;
  }
  if (all) {
    if (!outDir.empty()) {
      songsDir = (std::filesystem::path(outDir) / "songs").string();
      bucketDir = (std::filesystem::path(outDir) / "bucket" / "Music").string();
    }
    auto t0 = std::chrono::steady_clock::now();
    std::mutex lock;
    std::size_t next = 0;
    bool ok = true;
    auto worker = [&] {
      while (true) {
        std::size_t i;
        {
          std::lock_guard<std::mutex> g(lock);
          if (next >= recipes->size()) return;
          i = next++;
        }
        const SongRecipe& r = (*recipes)[i];
        std::string path = (std::filesystem::path(r.builtIn ? songsDir : bucketDir) / r.fileName).string();
        Outcome o = RenderToFile(r, path, 0.0, 0.0);
        std::lock_guard<std::mutex> g(lock);
        ok &= o.ok;
        PrintOutcome(r, path, o);
      }
    };
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < std::max(1u, jobs); ++j) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    std::printf("rendered %zu songs in %.1f s\n", recipes->size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    return ok ? 0 : 1;
  }
  std::printf("%s", app.help().c_str());
  return 2;
}
