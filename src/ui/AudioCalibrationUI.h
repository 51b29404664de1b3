#pragma once
// The audio-offset calibration screen: a click track plays and the player
// taps (touch, click or Space) on every click heard. The first taps are a
// warm-up; after `tapsNeeded` more, the median distance of the taps to the
// clicks, as the game's clock plays them, becomes the stored audio offset.
// Enter saves early (with at least four taps); the pulse shows the clicks
// where the clock has them, so a player can see the offset too.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"

namespace vt {

class UiImage;
class UiText;

class AudioCalibrationUI : public Component {
 public:
  void Update() override;

  // One tap at the song time now.
  void Tap();
  // Stores the median when there are enough taps; returns it.
  std::optional<int> Save();
  const std::vector<double>& samples() const { return samples_; }
  bool saved() const { return saved_; }

  // Song seconds being heard, with the clock's calibration switched off.
  std::function<double()> songSeconds;
  double firstClickSeconds = 0;
  double beatSeconds = 0.5;
  int warmUpTaps = 2;
  int tapsNeeded = 12;

  UiText* txtInfo = nullptr;
  UiText* txtResult = nullptr;
  UiImage* imgPulse = nullptr;

 private:
  void ShowProgress();
  std::vector<double> samples_;
  int taps_ = 0;
  bool saved_ = false;
};

}  // namespace vt
