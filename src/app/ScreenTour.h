#pragma once
// A walk through every screen of the game in its real window, one picture a
// screen: each step opens a screen the way the game does (or switches its
// object on), waits until it is there and has settled, has the frame saved as
// a PNG, then closes what it opened. Home's steps are found the way the game
// finds its screens (the panel manager's list, the popups on the canvas), so a
// screen registered later joins the walk by itself.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppRunner.h"

namespace vt {

class AutoplayBot;
class GameSession;

struct TourStep {
  std::string shot;                  // the picture's name; empty: none
  std::function<void()> act;         // run once when the step begins
  std::function<bool()> ready;       // null: at once; otherwise waited for
  double settleSeconds = 0.8;        // after ready, before the picture
  double timeoutSeconds = 20;
  std::function<void()> after;       // closes what act opened
  bool optional = false;             // a timeout is no failure (a screen some plays never show)
  // Checked before the picture: false when the screen hid itself again (a
  // spinner with nothing loading); then there is no picture of it.
  std::function<bool()> shown = nullptr;
};

class ScreenTour {
 public:
  // `only`: names (or parts of names) of the pictures wanted; empty: all.
  ScreenTour(GameSession& session, std::filesystem::path outDir, std::vector<std::string> only);
  ~ScreenTour();

  // Before the game's frame: advances the walk, queues the bot's input.
  void BeforeFrame(FrameContext& frame);
  bool finished() const { return next_ >= steps_.size() && !running_; }
  const std::vector<std::string>& saved() const { return saved_; }
  const std::vector<std::string>& failed() const { return failed_; }
  const std::vector<std::string>& hidden() const { return hidden_; }

 private:
  void Begin();
  void Capture();
  void Finish();
  bool Wanted(const std::string& shot) const;
  bool WantedAny(const std::vector<std::string>& shots) const;
  void Insert(std::vector<TourStep> steps);  // right after the running step

  void AddStartSteps();
  std::vector<TourStep> HomeSteps();
  std::vector<TourStep> PlaySteps();
  std::vector<TourStep> CalibrationSteps();

  GameSession& session_;
  std::filesystem::path outDir_;
  std::vector<std::string> only_;
  std::deque<TourStep> steps_;
  std::size_t next_ = 0;
  bool running_ = false;
  enum class Phase { Waiting, Settling, Capturing } phase_ = Phase::Waiting;
  double phaseSeconds_ = 0;
  int number_ = 0;
  std::vector<std::string> saved_, failed_, hidden_;
  std::unique_ptr<AutoplayBot> bot_;
  bool botPlaying_ = false;
  Vec2 screen_{1280, 720};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A screen's object name as a file name: "SettingUIPnl" -> "setting",
// "Quests Panel" -> "quests"; words in small letters joined by dashes,
// the panel words at the end dropped.
std::string ScreenFileName(const std::string& name);

}  // namespace vt
