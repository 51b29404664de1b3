#pragma once
// The own-music importer: records a player's audio file in the own-song list
// (HandleJson) when the file browser, the SD-card list or a dropped file raise
// FileSelectedEvent, charging the import's price when the player chose to pay
// with gold (GameServices::IsUploadPaidWithGold, UploadPrice), and loads an own song
// into importClip when the play start asks (OnPlayLocalSong, also bound to
// PlayMyMusicEvent), then raises ImportSuccess so the play goes on.
//
// Files are never copied: a record holds "file://" + the full path. A file
// that is not audio is refused with a clear alert before any gold is taken or
// anything is recorded. A record whose file has gone is removed with the alert
// "The Song was deleted in storage"; closing it raises OnChangeLocalSongList.
// Decoding runs on a worker thread and the clip is handed over on the main
// thread, so a long song never holds up a frame. When plays are asked for
// while a load runs, the last request wins: earlier loads are dropped, also
// when the last one is for a song whose file has gone.
// Single instance kept across scene loads; a second one destroys its object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "music/OwnSongTags.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Task.h"

namespace vt {

// What became of one imported file.
struct ImportResult {
  enum class Status { Added, DuplicateTitle, NotAudio, NotEnoughCash, StoreFailed };
  Status status = Status::NotAudio;
  std::string title;     // the record's title (Added, DuplicateTitle)
  std::string location;  // "file://" + full path
  std::string error;     // sentence for the player (NotAudio, NotEnoughCash, StoreFailed)
  OwnSongFacts facts;    // what the file's tags say (title, artist, album, length)
  bool ok() const { return status == Status::Added; }
};

class MusicImporter : public Component {
 public:
  static constexpr const char* FILE_SCHEME = "file://";

  // Shows a modal alert with one OK button; onClose runs when it is closed.
  using AlertFn = std::function<void(const std::string& content, std::function<void()> onClose)>;

  MusicImporter();
  ~MusicImporter() override;

  static MusicImporter* GetInstance() { return instance.Get(); }
  // The clip source for NoteController::localClip: the live importer's importClip.
  static std::function<AudioClipPtr()> ImportClipSource();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // FileSelectedEvent: ImportSelectedFile.
  void OnFileSelected(const std::string& path) { ImportSelectedFile(path); }
  // Refuses a file that is not audio (alert, no charge), then with
  // isUploadCash takes cashUpload gold, or alerts that gold is short and stops
  // when the gold fell short, and saves the song. A title already listed is
  // not added again and the gold stays spent.
  ImportResult ImportSelectedFile(const std::string& path);
  // Checks that the file is audio, then records it; raises OnChangeLocalSongList
  // once something was recorded or found already listed. No payment here.
  static ImportResult SaveLocalSong(const std::string& path);
  // The same for many files as one change of the store: the list is written
  // once, however many are added. One result per path, in order.
  static std::vector<ImportResult> SaveLocalSongs(const std::vector<std::string>& paths);
  // "file://" + the absolute, normalised form of `path`.
  static std::string LocationOf(const std::string& path);

  // PlayMyMusicEvent: loads the song at `location` into importClip.
  void OnPlayLocalSong(const std::string& location);
  bool IsLoading() const { return loading_ > 0; }

  AudioClipPtr importClip;
  // Without one, alerts go to the game's alert box (GameServices; the app routes it to
  // the alert box), else to the log, counting as closed at once.
  AlertFn alert;

 private:
  // Counts a running load for IsLoading, also when its task is stopped early.
  struct LoadingMark {
    explicit LoadingMark(int& count) : count_(count) { ++count_; }
    ~LoadingMark() { --count_; }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
    int& count_;
  };

  static ImportResult RecordSong(const std::string& path);
  // Records results[i] (location and title set) for each i of `which`,
  // setting its status, in one change of the store (part of the caller's
  // change when it runs inside one).
  static void RecordSongs(std::vector<ImportResult>& results, const std::vector<std::size_t>& which);
  // Once the change is committed: logs what became of each recorded file and
  // raises OnChangeLocalSongList.
  static void Announce(const std::vector<ImportResult>& results);
  // The title and the other facts of the file at result.location, from its tags.
  static void ReadFacts(ImportResult& result);
  static void MarkNotStored(ImportResult& result);
  void Alert(const std::string& content, std::function<void()> onClose = {});
  void SongGone(const std::string& location, const std::string& message);
  Task LoadTask(std::string location, std::string path, std::uint64_t request);
  void Dispose(AudioClipPtr old);

  static inline SingleInstance<MusicImporter> instance{"MusicImporter"};
  bool listening_ = false;
  std::uint64_t request_ = 0;
  int loading_ = 0;
};

}  // namespace vt
