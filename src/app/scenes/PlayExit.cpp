/*
 * Builds a canvas over the play and switches it between two looks, the corner button during the
 * run and the end card after it. AddPlayExit makes the widgets and hands them to the control
 * component, which listens for the player's death and revival and swaps the looks in SetEnded.
 * Both buttons and the keys lead to the same GoHome.
 */
#include "app/scenes/PlayExit.h"

#include "app/scenes/HomeScene.h"
#include "app/scenes/HomeWidgets.h"
#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "ui/GameUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

// The widget pointers are null until AddPlayExit fills them, which happens after the component is
// added, so SetEnded checks each one before use.
class PlayExitControl : public Component {
 public:
  GameObject* corner = nullptr;
  GameObject* endCard = nullptr;
  UiText* score = nullptr;

  void OnEnable() override {
    // Both lambdas capture this, so the keys must be kept and given back in OnDisable, or an event
    // could call into a dead component.
    dieKey_ = GameEventManager::OnPlayerDie.AddListener(this, std::function<void()>([this] { SetEnded(true); }));
    reviveKey_ = GameEventManager::OnPlayerRevive.AddListener(this, std::function<void(bool)>([this](bool) { SetEnded(false); }));
  }
  void OnDisable() override {
    GameEventManager::OnPlayerDie.RemoveListener(dieKey_);
    GameEventManager::OnPlayerRevive.RemoveListener(reviveKey_);
  }
  void Start() override {
    // The in-game interface, when the scene has one, offers its own exits.
    bool hasGameUi = false;
    // The flag is or-ed, so an object visited later without a GameUI cannot clear a hit.
    engineOf().ForEachObject([&hasGameUi](GameObject& o) { hasGameUi = hasGameUi || o.GetComponent<GameUI>(); });
    if (hasGameUi) gameObject()->SetActive(false);
  }
  void Update() override {
    // The keys count only after the end; during the run this component ignores them.
    if (ended_ && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back))) GoHome();
  }
  // Death passes true and revival false, so the card and the corner button are never both switched
  // on here. The score is read at the moment of death; a revival leaves the old text on the hidden
  // card, and the next death overwrites it.
  void SetEnded(bool ended) {
    ended_ = ended;
    if (endCard) endCard->SetActive(ended);
    if (corner) corner->SetActive(!ended);
    GameManager* gm = GameManager::GetInstance();
    if (ended && score && gm) score->text = GameExtend::ToMoney(gm->GetPlayerPoint());
  }
  static void GoHome() { SceneManager::LoadScene(HOME_SCENE); }

 private:
  Engine& engineOf() const { return gameObject()->engine(); }
  ListenerKey dieKey_ = 0, reviveKey_ = 0;
  bool ended_ = false;
};

}  // namespace

void AddPlayExit(GameObject* sceneRoot) {
  UiRoot* root = ui_prefabs::Canvas("PlayExitCanvas", 5);
  GameObject* canvas = root->gameObject();
  // With a null sceneRoot the canvas simply stays where ui_prefabs::Canvas put it.
  if (sceneRoot) canvas->SetParent(sceneRoot, false);
  auto* control = canvas->AddComponent<PlayExitControl>();
  // Anchor y runs from 0 at the top to 1 at the bottom, so {0, 1} is the bottom-left corner and a
  // negative y moves up.
  control->corner = PillButton("Home", canvas, {0, 1}, {90, -44}, {130, 50}, StringDictionary::Get("VT_HOME"), st::kPanelLight, st::kCyan,
                               [] { PlayExitControl::GoHome(); }, 22)
                        ->gameObject();
  GameObject* card = Fill("GameOver", canvas)->gameObject();
  Panel(card, st::kDim, 0)->raycastTarget = true;
  GameObject* box = Rt("Box", card, {0.5f, 0.5f}, {0, 0}, {620, 400})->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kPink)->outline = 2;
  UiText* title = Label(Rt("Title", box, {0.5f, 0}, {0, 80}, {560, 80})->gameObject(), StringDictionary::Get("VT_UI_GAME_OVER"), 64,
                        {255, 255, 255, 255}, TextAlign::Center, true);
  title->glowColor = st::kPink;
  Label(Rt("Caption", box, {0.5f, 0}, {0, 150}, {400, 28})->gameObject(), StringDictionary::Get("VT_UI_SCORE"), 20, st::kCyan, TextAlign::Center, true);
  control->score = Label(Rt("Score", box, {0.5f, 0}, {0, 200}, {500, 60})->gameObject(), "0", 52, st::kGold,
                         TextAlign::Center, true);
  PillButton("Home", box, {0.5f, 1}, {0, -70}, {260, 70}, StringDictionary::Get("VT_HOME"), st::kPink, st::kPink, [] { PlayExitControl::GoHome(); }, 30);
  Label(Rt("Hint", box, {0.5f, 1}, {0, -18}, {400, 24})->gameObject(), StringDictionary::Get("VT_UI_ESC_HOME"), 16, st::kTextMuted,
        TextAlign::Center);
  // The card starts hidden, matching ended_ = false.
  card->SetActive(false);
  control->endCard = card;
}

}  // namespace vt
