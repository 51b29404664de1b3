#pragma once
// The calibration screen, in two steps. Sound: a click track plays and the
// player taps (touch, click or Space) on every click heard; the circle lights
// only at the player's own taps, so nothing on screen invites tapping to the
// picture. Picture: the clicks go silent and the circle flashes in their
// place; the player taps on every flash. In each step the first taps are a
// warm-up; after `tapsNeeded` more (or Enter, with at least four) the step
// shows its median and how far the taps strayed, and the player keeps it
// (Use, Enter), measures again (Retry, R) or keeps the value stored before
// (Keep). The sound step's median is the audio offset; the picture step's
// median less the audio offset is the visual offset (AudioOffset.h).
// Each tap is timed by its input event's own age, not the frame's time.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class UiImage;
class UiText;

class AudioCalibrationUI : public Component {
 public:
  enum class Step { Sound, Picture };
  enum class Phase { Tapping, Review, Done };

  void Update() override;

  // One tap that came `ageSeconds` before this frame.
  void Tap(double ageSeconds = 0);
  // Ends the tapping early with at least four taps; false when too few.
  bool Finish();
  // The review's three answers.
  void Use();
  void Retry();
  void Keep();

  Step step() const { return step_; }
  Phase phase() const { return phase_; }
  const std::vector<double>& samples() const { return samples_; }
  // The step under review: its median and spread, in milliseconds.
  std::optional<int> measuredMs() const { return measured_; }
  int spreadMs() const { return spread_; }
  // Both steps answered: the screen may go.
  bool saved() const { return phase_ == Phase::Done; }

  // Song seconds being heard, with the clock's calibration switched off.
  std::function<double()> songSeconds;
  // Called as the picture step starts: the scene silences the clicks.
  std::function<void()> onPictureStep;
  double firstClickSeconds = 0;
  double beatSeconds = 0.5;
  int warmUpTaps = 2;
  int tapsNeeded = 12;

  UiText* txtInfo = nullptr;
  UiText* txtResult = nullptr;
  UiText* txtHelp = nullptr;
  UiText* txtTitle = nullptr;
  UiImage* imgPulse = nullptr;
  GameObject* goReview = nullptr;  // the Use, Retry and Keep buttons
  UiText* txtKeep = nullptr;       // the Keep button's caption, with the old value

 private:
  void ShowProgress();
  void ShowReview();
  void NextStep();
  std::vector<double> samples_;
  int taps_ = 0;
  Step step_ = Step::Sound;
  Phase phase_ = Phase::Tapping;
  std::optional<int> measured_;
  int spread_ = 0;
  double lastTapAt_ = -10;  // song seconds of the last tap, for the sound step's light
};

}  // namespace vt
