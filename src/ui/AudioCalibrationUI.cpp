#include "ui/AudioCalibrationUI.h"

#include <cmath>

#include "core/AudioOffset.h"
#include "core/StringDictionary.h"
#include "platform/engine/Input.h"
#include "ui/UiWidgets.h"

namespace vt {

void AudioCalibrationUI::Update() {
  if (imgPulse && songSeconds && beatSeconds > 0) {
    // Bright on the click as the clock plays it, fading over the beat.
    const double into = std::fmod(std::max(0.0, songSeconds() - firstClickSeconds), beatSeconds) / beatSeconds;
    imgPulse->alpha = static_cast<float>(std::max(0.15, 1.0 - into * 2.5));
  }
  if (saved_) return;
  bool tapped = Input::GetKeyDown(Key::Space);
  for (const Finger& finger : Input::fingers()) tapped |= finger.down;
  if (tapped) Tap();
  if (Input::GetKeyDown(Key::Enter)) Save();
}

void AudioCalibrationUI::Tap() {
  if (saved_ || !songSeconds) return;
  const double now = songSeconds();
  if (now < firstClickSeconds - beatSeconds / 2) return;  // before the first click
  if (++taps_ <= warmUpTaps) {
    ShowProgress();
    return;
  }
  samples_.push_back(TapOffsetMs(now, firstClickSeconds, beatSeconds));
  ShowProgress();
  if (static_cast<int>(samples_.size()) >= tapsNeeded) Save();
}

std::optional<int> AudioCalibrationUI::Save() {
  std::optional<int> median = MedianOffsetMs(samples_);
  if (!median) {
    if (txtResult) txtResult->text = StringDictionary::Get("VT_UI_CALIB_MORE");
    return std::nullopt;
  }
  SetAudioOffsetMs(*median);
  saved_ = true;
  if (txtResult)
    txtResult->text = StringDictionary::Format(
        "VT_UI_CALIB_SAVED", {std::string(AudioOffsetMs() > 0 ? "+" : "") + std::to_string(AudioOffsetMs())});
  return AudioOffsetMs();
}

void AudioCalibrationUI::ShowProgress() {
  if (!txtInfo) return;
  if (taps_ <= warmUpTaps) {
    txtInfo->text = StringDictionary::Get("VT_UI_CALIB_KEEP");
    return;
  }
  txtInfo->text = StringDictionary::FormatCount("VT_UI_CALIB_COUNT", tapsNeeded,
                                                {std::to_string(samples_.size()), std::to_string(tapsNeeded)});
}

}  // namespace vt
