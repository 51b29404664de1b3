#pragma once
// The in-game overlay: points with the best score beside it (the best text
// follows the points once they pass the stored best), the combo, the star
// icons, the song-progress bar and the gold picked up; the pause panel, the
// revive panel on the player's death, and the exits (resume, replay, home,
// share). Every refresh reads the game manager's counters, so the HUD keeps
// no score of its own.
//
// Pause stops the song and the game's time (so nodes stay where they are);
// resume hides the panel and counts 3, 2, 1 in real time before the song and
// the game's time go on. Share, on a desktop, saves a PNG of the screen
// (through captureScreen) into the player's pictures folder, counts it for
// the share quest, opens the folder (openFolder) and says where it went in
// the alert with an icon.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/PlayRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

class AlertIconInGame;
class IMusicAnalyzer;
class AlertInGame;
class GameObject;
class UiImage;
class UiText;

class GameUI : public Component {
 public:
  static constexpr const char* RATE = "x";
  static constexpr const char* PERCENT = " %";
  static constexpr const char* GACHNGANG = " - ";
  static constexpr const char* PLUS = "+ ";
  static constexpr int kResumeCountdown = 3;

  ~GameUI() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClickPause();
  void OnClickResume();
  void OnClickReplay();
  void OnClickHome();
  void OnClickShare();
  void ChangeSlashSound();
  void Clear();

  // Whether the play is paused or counting down to resume.
  bool isPaused() const { return paused_; }
  bool isCountingDown() const { return countdown_ != 0; }

  GameObject* goPausePanel = nullptr;
  GameObject* goTutorial = nullptr;
  GameObject* goEndPanel = nullptr;
  UiText* tmpPoint = nullptr;
  UiText* txtComboCount = nullptr;
  UiText* txtRate = nullptr;
  std::vector<GameObject*> Stars;
  std::vector<GameObject*> otherStars;
  AlertInGame* alertInGame = nullptr;
  AlertIconInGame* alert2InGame = nullptr;
  GameObject* goRevive = nullptr;
  UiText* tmpBestPoint = nullptr;
  UiImage* imgTimer = nullptr;
  std::string currSongTitle;
  bool isFinishSong = false;
  int numberGoldReward = 0;
  // The gold picked up in this play, shown once there is some.
  UiText* txtGoldReward = nullptr;
  int maxPoint = 0;
  std::string currPoint;

  // The resume countdown's text, and the screenshot seam: writes a PNG
  // of the next drawn frame to the path, then answers whether it could (the
  // app draws after the engine's frame). Unset: nothing can be captured.
  UiText* txtResumeCounter = nullptr;
  // The star meter's bar (filled towards three stars), the song line
  // (title and difficulty) and the pass line (which pass, how far into it).
  UiImage* imgStarMeter = nullptr;
  UiText* txtSongInfo = nullptr;
  UiText* txtPass = nullptr;
  // The steering hint, shown through the tutorial's teaching play.
  GameObject* goSteerHint = nullptr;
  std::function<void(const std::string& path, std::function<void(bool saved)> done)> captureScreen;
  // Shows the folder a saved picture went to (the desktop's file
  // manager); null shows none.
  std::function<bool(const std::filesystem::path& folder)> openFolder;
  // Called instead of loading a scene when set (tests); null loads it.
  std::function<void(const std::string& scene)> loadScene;
  // The play on screen, and the play start that replay hands its
  // request to (the request again, clip kept). Without a play start, replay
  // only reloads the scene.
  PlayRequest playing;
  std::function<void(const PlayRequest&)> startPlay;

 private:
  void OnPlaySong(int id);
  void OnHitNode(int n);
  void OnMissNode();
  void OnComboReward(int count);
  void OnPlayerDie();
  void RefreshCombo();
  void RefreshStars();
  void RefreshPoints();
  void RefreshPass(int frame, int total);
  void LoadScene(const std::string& name);
  Task ResumeCountdown();
  Task ShareTask();

  bool listening_ = false;
  int shownPercent_ = -1;
  int shownPass_ = -1;
  bool paused_ = false;
  CoroutineId countdown_ = 0;
  int timingId_ = 0;
  IMusicAnalyzer* timingSource_ = nullptr;
  ObjectHandle timingLife_;
};

}  // namespace vt
