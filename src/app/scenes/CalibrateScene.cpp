/*
 * Builds the calibration screen and connects its parts through callbacks. A generated click track
 * is loaded into a music analyzer, which plays it on loading and again at its end; the calibration
 * component reads the analyzer's position as its clock and compares taps with the same first-click
 * and beat constants the track was made from. For the picture step the track is swapped for
 * silence of equal length, so the clock keeps running without sound. A small exit component, added
 * on request, returns to home.
 */
#include "app/scenes/CalibrateScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/scenes/HomeScene.h"
#include "core/AudioOffset.h"
#include "core/StringDictionary.h"
#include "ingame/MusicAnalysisComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/AudioCalibrationUI.h"
#include "ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/UiButton.h"
#include "ui/UiRoot.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// Home again on Escape, or once the saved offset has been on screen a moment.
class CalibrationExit : public Component {
 public:
  explicit CalibrationExit(AudioCalibrationUI* calibration) : calibration_(calibration) {}
  void Update() override {
    // Loading a scene need not remove this component at once, so the flag keeps a later frame from
    // asking for home again.
    if (leaving_) return;
    // Records the first frame that sees the offset saved; -1 means not yet. Later frames leave it
    // alone, or the wait would never run out.
    if (calibration_->saved() && savedAt_ < 0) savedAt_ = Time::unscaledTime();
    // Unscaled time runs on whatever the time scale is. An offset seen as saved at 10.0 s leaves
    // on the first frame after 12.0 s.
    const bool done = savedAt_ >= 0 && Time::unscaledTime() - savedAt_ > 2.0;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back) || done) {
      leaving_ = true;
      SceneManager::LoadScene(HOME_SCENE);
    }
  }

 private:
  AudioCalibrationUI* calibration_;
  double savedAt_ = -1;
  bool leaving_ = false;
};

// Seconds into the track of the first click. The track and the calibration component both take it
// and kBeat from here; if they differed, taps would be compared with the wrong moments.
constexpr double kFirstClick = 1.0;
constexpr double kBeat = 0.5;  // 120 clicks a minute

// Short bright clicks over silence, so the attack is unmistakable; with
// `audible` off the same length of silence (the picture step's clock).
AudioClipPtr ClickTrack(double seconds, int sampleRate, bool audible = true) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "calibration clicks";
  clip->sampleRate = sampleRate;
  clip->channels = 2;
  const auto frames = static_cast<std::size_t>(seconds * sampleRate);
  // Interleaved stereo, two samples a frame, starting as silence: 40 s at 48000 Hz is 1,920,000
  // frames and 3,840,000 samples.
  clip->samples.assign(frames * 2, 0.f);
  // A 40 s track gets clicks at 1.0, 1.5 and so on to 39.5, which makes 78. With `audible` off the
  // loop ends before its first round and the clip stays silent.
  for (double at = kFirstClick; audible && at < seconds; at += kBeat) {
    const auto start = static_cast<std::size_t>(at * sampleRate);
    // A click lasts 1500 frames, about 31 ms at 48000 Hz, and the second test cuts it off at the
    // end of the clip. By then the decay has brought it to e^-6, about 0.0025 of its start, so it
    // stops without an audible step.
    for (std::size_t i = 0; i < 1500 && start + i < frames; ++i) {
      const float v = 0.7f * std::exp(-static_cast<float>(i) / 250.0f) *
                      std::sin(2.0f * 3.14159265f * 1500.0f * static_cast<float>(i) / sampleRate);
      clip->samples[2 * (start + i)] = clip->samples[2 * (start + i) + 1] = v;
    }
  }
  return clip;
}

UiText* Text(GameObject* parent, const char* name, Vec2 position, const std::string& text, float size, Color color) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, {1100, 70});
  auto* label = obj->AddComponent<UiText>(text);
  label->fontSize = size;
  label->color = color;
  label->bold = true;
  label->bestFit = true;  // the longer languages' help text
  return label;
}

}  // namespace

// The callbacks below hold raw pointers to components of this scene, and `session` must outlive
// the scene.
void BuildCalibrateScene(GameSession& session, bool backToHome) {
  session.audio().mixer().StopLoop();  // home's music would drown the clicks
  GameObject* root = GameObject::Create("Calibrate");
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<UiRoot>()->scaleMode = UiRoot::ScaleMode::Expand;
  GameObject* back = GameObject::Create("Back", root);
  back->AddComponent<RectTransform>()->Stretch();
  back->AddComponent<UiImage>()->color = Color{8, 5, 22, 255};

  GameObject* music = GameObject::Create("Music", root);
  auto* analysis = music->AddComponent<MusicAnalysisComponent>(session.audio());
  // Turned on when the session's audio has a null device.
  analysis->driveOutput = session.audio().nullDevice() != nullptr;
  MusicAnalyzer* analyzer = &analysis->analyzer();
  analyzer->SetHeardOffset(0);  // measure the clock as it is
  // Both subscriptions come before SetAudioClip, so the first load finds its listener. Playing
  // again at the end makes the track repeat, and the position then starts over from the beginning.
  analyzer->onSongLoaded.Subscribe([analyzer] { analyzer->Play(); });
  analyzer->onSongEnded.Subscribe([analyzer] { analyzer->Play(); });
  analysis->SetAudioClip(ClickTrack(40.0, session.audio().device().SampleRate()));

  auto* calibration = root->AddComponent<AudioCalibrationUI>();
  calibration->firstClickSeconds = kFirstClick;
  calibration->beatSeconds = kBeat;
  // The clock in seconds of the track, or -1 while nothing plays. The analyzer counts analysis
  // frames, so the frame number plus its fraction is turned into samples and divided by the clip's
  // own rate.
  calibration->songSeconds = [analyzer] {
    if (!analyzer->isPlaying() || !analyzer->audioClip()) return -1.0;
    return (analyzer->currentFrame() + analyzer->interpolation()) * kSamplesPerAnalysisFrame /
           static_cast<double>(analyzer->audioClip()->sampleRate);
  };
  calibration->txtTitle = Text(root, "Title", {0, -220}, StringDictionary::Get("VT_UI_CALIB_TITLE"), 48, ui_style::kCyan);
  calibration->txtHelp = Text(root, "Help", {0, -150}, StringDictionary::Get("VT_UI_CALIB_HELP"), 24, ui_style::kText);
  const int sampleRate = session.audio().device().SampleRate();
  // Loading the silent clip goes through the same onSongLoaded listener, which starts it; the
  // clock therefore restarts with the new clip.
  calibration->onPictureStep = [analysis, sampleRate] { analysis->SetAudioClip(ClickTrack(40.0, sampleRate, false)); };
  calibration->txtInfo = Text(root, "Info", {0, 140}, StringDictionary::Get("VT_UI_CALIB_LISTEN"), 28, ui_style::kText);
  calibration->txtResult =
      Text(root, "Result", {0, 210}, StringDictionary::Format("VT_UI_CALIB_NOW", {std::to_string(AudioOffsetMs())}), 28,
           ui_style::kGold);
  GameObject* pulse = GameObject::Create("Pulse", root);
  pulse->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {160, 160});
  calibration->imgPulse = pulse->AddComponent<UiImage>();
  calibration->imgPulse->shape = ImageShape::Circle;
  calibration->imgPulse->color = ui_style::kPink;
  calibration->imgPulse->glow = 20;
  calibration->imgPulse->glowColor = ui_style::kPink;
  // A step's result: keep it, measure again, or keep the value from before.
  GameObject* review = ui_build::Node("Review", root)->gameObject();
  UiButton* use = ui_build::Button("BtnUse", review, StringDictionary::Get("VT_UI_CALIB_USE"), ui_style::kCyan,
                                   {0.5f, 1}, {-250, -40}, {220, 64});
  UiButton* retry = ui_build::Button("BtnRetry", review, StringDictionary::Get("VT_UI_CALIB_RETRY"), ui_style::kPink,
                                     {0.5f, 1}, {0, -40}, {220, 64});
  // Made without a caption; its text object is handed over as txtKeep for the calibration
  // component to fill.
  UiButton* keep = ui_build::Button("BtnKeep", review, "", ui_style::kPanelLight, {0.5f, 1}, {250, -40}, {220, 64});
  calibration->txtKeep = keep->gameObject()->GetComponentInChildren<UiText>();
  use->onClick.AddListener([calibration] { calibration->Use(); });
  retry->onClick.AddListener([calibration] { calibration->Retry(); });
  keep->onClick.AddListener([calibration] { calibration->Keep(); });
  calibration->goReview = review;
  // Hidden once the buttons are wired; goReview gives the calibration component the object to
  // show.
  review->SetActive(false);
  if (backToHome) root->AddComponent<CalibrationExit>(calibration);
}

}  // namespace vt
