#include "ui/AudioCalibrationUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AudioOffset.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

constexpr double kTapLightSeconds = 0.15;
constexpr double kFlashBeats = 0.2;  // a flash is lit for this part of a beat, with a sharp start

std::string Signed(int ms) { return (ms > 0 ? "+" : "") + std::to_string(ms); }

}  // namespace

void AudioCalibrationUI::Update() {
  if (imgPulse && songSeconds && beatSeconds > 0) {
    const double now = songSeconds();
    if (step_ == Step::Picture && phase_ == Phase::Tapping) {
      const double into = std::fmod(std::max(0.0, now - firstClickSeconds), beatSeconds) / beatSeconds;
      imgPulse->alpha = now >= firstClickSeconds - 0.01 && into < kFlashBeats ? 1.0f : 0.1f;
    } else {
      // The sound step shows the player's own taps, never the clicks.
      imgPulse->alpha = now - lastTapAt_ < kTapLightSeconds ? 1.0f : 0.25f;
    }
  }
  if (phase_ == Phase::Done) return;
  if (phase_ == Phase::Review) {
    if (Input::GetKeyDown(Key::Enter)) Use();
    else if (Input::GetKeyDown(Key::R)) Retry();
    return;
  }
  // The earliest press of the frame, by its own event's age.
  std::optional<double> age;
  auto press = [&age](double a) { age = age ? std::max(*age, a) : a; };
  if (Input::GetKeyDown(Key::Space)) press(Input::GetKeyDownAgeSeconds(Key::Space));
  for (const Finger& finger : Input::fingers())
    if (finger.down) press(finger.downAgeSeconds);
  if (age) Tap(*age);
  if (phase_ == Phase::Tapping && Input::GetKeyDown(Key::Enter)) Finish();
}

void AudioCalibrationUI::Tap(double ageSeconds) {
  if (phase_ != Phase::Tapping || !songSeconds) return;
  const double at = songSeconds() - std::max(0.0, ageSeconds);
  if (at < firstClickSeconds - beatSeconds / 2) return;  // before the first click
  lastTapAt_ = songSeconds();
  if (++taps_ <= warmUpTaps) {
    ShowProgress();
    return;
  }
  samples_.push_back(TapOffsetMs(at, firstClickSeconds, beatSeconds));
  ShowProgress();
  if (static_cast<int>(samples_.size()) >= tapsNeeded) Finish();
}

bool AudioCalibrationUI::Finish() {
  if (phase_ != Phase::Tapping) return false;
  std::optional<int> median = MedianOffsetMs(samples_);
  if (!median) {
    if (txtResult) txtResult->text = StringDictionary::Get("VT_UI_CALIB_MORE");
    return false;
  }
  measured_ = step_ == Step::Sound ? *median : *median - AudioOffsetMs();
  spread_ = SpreadMs(samples_);
  phase_ = Phase::Review;
  ShowReview();
  return true;
}

void AudioCalibrationUI::Use() {
  if (phase_ != Phase::Review || !measured_) return;
  if (step_ == Step::Sound)
    SetAudioOffsetMs(*measured_);
  else
    SetVisualOffsetMs(*measured_);
  NextStep();
}

void AudioCalibrationUI::Keep() {
  if (phase_ == Phase::Review) NextStep();
}

void AudioCalibrationUI::Retry() {
  if (phase_ != Phase::Review) return;
  samples_.clear();
  taps_ = 0;
  measured_.reset();
  phase_ = Phase::Tapping;
  if (goReview) goReview->SetActive(false);
  if (txtResult) txtResult->text.clear();
  ShowProgress();
}

void AudioCalibrationUI::NextStep() {
  if (goReview) goReview->SetActive(false);
  samples_.clear();
  taps_ = 0;
  measured_.reset();
  if (step_ == Step::Picture) {
    phase_ = Phase::Done;
    if (txtResult)
      txtResult->text = StringDictionary::Format("VT_UI_CALIB_BOTH", {Signed(AudioOffsetMs()), Signed(VisualOffsetMs())});
    return;
  }
  step_ = Step::Picture;
  phase_ = Phase::Tapping;
  if (txtTitle) txtTitle->text = StringDictionary::Get("VT_UI_CALIB_TITLE_VISUAL");
  if (txtHelp) txtHelp->text = StringDictionary::Get("VT_UI_CALIB_FLASH");
  if (txtResult) txtResult->text.clear();
  ShowProgress();
  if (onPictureStep) onPictureStep();
}

void AudioCalibrationUI::ShowReview() {
  if (txtResult && measured_)
    txtResult->text = StringDictionary::Format("VT_UI_CALIB_SPREAD", {Signed(*measured_), std::to_string(spread_)});
  if (txtKeep)
    txtKeep->text = StringDictionary::Format(
        "VT_UI_CALIB_KEEP_OLD", {Signed(step_ == Step::Sound ? AudioOffsetMs() : VisualOffsetMs())});
  if (goReview) goReview->SetActive(true);
}

void AudioCalibrationUI::ShowProgress() {
  if (!txtInfo) return;
  if (taps_ <= warmUpTaps) {
    txtInfo->text = StringDictionary::Get(step_ == Step::Sound ? "VT_UI_CALIB_KEEP" : "VT_UI_CALIB_KEEP_FLASH");
    return;
  }
  txtInfo->text = StringDictionary::FormatCount("VT_UI_CALIB_COUNT", tapsNeeded,
                                                {std::to_string(samples_.size()), std::to_string(tapsNeeded)});
}

}  // namespace vt
