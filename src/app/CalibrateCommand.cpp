// `vantorel calibrate`: the audio-offset calibration screen in the game's
// window. A click track plays; tap (Space, click or touch) on every click you
// hear; the median of your taps against the game's clock is stored as the
// audio offset that every play then applies. Escape leaves without saving.
#include <cmath>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "app/RunFlags.h"
#include "core/AudioOffset.h"
#include "ingame/MusicAnalysisComponent.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "ui/AudioCalibrationUI.h"
#include "ui/RectTransform.h"
#include "ui/UiRoot.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

constexpr const char* kCalibrateScene = "Calibrate";
constexpr double kFirstClick = 1.0;
constexpr double kBeat = 0.5;  // 120 clicks a minute

// Short bright clicks over silence, so the attack is unmistakable.
AudioClipPtr ClickTrack(double seconds, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "calibration clicks";
  clip->sampleRate = sampleRate;
  clip->channels = 2;
  const auto frames = static_cast<std::size_t>(seconds * sampleRate);
  clip->samples.assign(frames * 2, 0.f);
  for (double at = kFirstClick; at < seconds; at += kBeat) {
    const auto start = static_cast<std::size_t>(at * sampleRate);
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
  return label;
}

void BuildCalibrateScene(GameSession& session) {
  GameObject* root = GameObject::Create("Calibrate");
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<UiRoot>();
  GameObject* back = GameObject::Create("Back", root);
  back->AddComponent<RectTransform>()->Stretch();
  back->AddComponent<UiImage>()->color = Color{8, 5, 22, 255};

  GameObject* music = GameObject::Create("Music", root);
  auto* analysis = music->AddComponent<MusicAnalysisComponent>(session.audio());
  analysis->driveOutput = session.audio().nullDevice() != nullptr;
  MusicAnalyzer* analyzer = &analysis->analyzer();
  analyzer->SetHeardOffset(0);  // measure the clock as it is
  analyzer->onSongLoaded.Subscribe([analyzer] { analyzer->Play(); });
  analyzer->onSongEnded.Subscribe([analyzer] { analyzer->Play(); });
  analysis->SetAudioClip(ClickTrack(40.0, session.audio().device().SampleRate()));

  auto* calibration = root->AddComponent<AudioCalibrationUI>();
  calibration->firstClickSeconds = kFirstClick;
  calibration->beatSeconds = kBeat;
  calibration->songSeconds = [analyzer] {
    if (!analyzer->isPlaying() || !analyzer->audioClip()) return -1.0;
    return (analyzer->currentFrame() + analyzer->interpolation()) * kSamplesPerAnalysisFrame /
           static_cast<double>(analyzer->audioClip()->sampleRate);
  };
  Text(root, "Title", {0, -220}, "AUDIO OFFSET", 48, ui_style::kCyan);
  Text(root, "Help", {0, -150}, "Tap Space (or click) on every click you hear. Enter saves, Escape leaves.", 24,
       ui_style::kText);
  calibration->txtInfo = Text(root, "Info", {0, 140}, "Listen to the clicks, then tap along", 28, ui_style::kText);
  calibration->txtResult =
      Text(root, "Result", {0, 210}, "Now: " + std::to_string(AudioOffsetMs()) + " ms", 28, ui_style::kGold);
  GameObject* pulse = GameObject::Create("Pulse", root);
  pulse->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {160, 160});
  calibration->imgPulse = pulse->AddComponent<UiImage>();
  calibration->imgPulse->shape = ImageShape::Circle;
  calibration->imgPulse->color = ui_style::kPink;
  calibration->imgPulse->glow = 20;
  calibration->imgPulse->glowColor = ui_style::kPink;
}

struct CalibrateArgs {
  RunOptions run;
};

int RunCalibrate(const CalibrateArgs& args) {
  auto session = GameSession::Start({});
  if (!session) return 1;
  GameSession* self = session.get();
  SceneManager::RegisterScene(kCalibrateScene, [self](Scene&) { BuildCalibrateScene(*self); });
  SceneManager::LoadScene(kCalibrateScene);
  GameFrame frame(*session);
  double savedAt = -1;
  const int code = RunWindowedLoop(args.run, [&](FrameContext& context) {
    frame(context);
    if (Input::GetKeyDown(Key::Escape)) context.quitRequested = true;
    bool saved = false;
    session->engine().ForEachObject([&saved](GameObject& obj) {
      if (auto* c = obj.GetComponent<AudioCalibrationUI>()) saved = c->saved();
    });
    if (saved && savedAt < 0) savedAt = context.runSeconds;
    if (savedAt >= 0 && context.runSeconds - savedAt > 2.5) context.quitRequested = true;
  });
  session.reset();
  PlayerPrefs::Close();
  return code;
}

CommandRegistration reg{Command{
    "calibrate", "Measure the audio offset by tapping along to clicks, and store it for every play",
    [](CLI::App& app, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<CalibrateArgs>();
      AddRunFlags(app, args->run);
      return [args]() { return RunCalibrate(*args); };
    }}};

}  // namespace
}  // namespace vt
