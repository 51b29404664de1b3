#include "app/ScreenTour.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <utility>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "app/ScreenCapture.h"
#include "app/scenes/CalibrateScene.h"
#include "app/scenes/HomeScene.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/SongItemInfo.h"
#include "ingame/GameManager.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "rewards/EndGameUI.h"
#include "rewards/ReviveUI.h"
#include "rewards/RewardPanelUI.h"
#include "rewards/StoreStarReward.h"
#include "ui/AlertUIPanel.h"
#include "ui/AutoSelectGenre.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/ConverseUIPanel.h"
#include "ui/DictionaryText.h"
#include "ui/FileBrowserPanel.h"
#include "ui/FindOpponentUI.h"
#include "ui/GameUI.h"
#include "ui/HomeBackKey.h"
#include "ui/MainUI.h"
#include "ui/ManagerUI.h"
#include "ui/PanelCore.h"
#include "ui/RecordsUI.h"
#include "ui/RectTransform.h"
#include "ui/SongSelector.h"
#include "ui/TutorialGuide.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// The first component of the kind in the scene; with `shownOnly`, the first on screen.
template <typename T>
T* Find(Engine& engine, bool shownOnly) {
  T* found = nullptr;
  engine.ForEachObject([&found, shownOnly](GameObject& o) {
    if (auto* t = o.GetComponent<T>(); t && !found && (!shownOnly || o.activeInHierarchy())) found = t;
  });
  return found;
}

template <typename T>
T* FindShown(Engine& engine) {
  return Find<T>(engine, true);
}

template <typename T>
T* FindAny(Engine& engine) {
  return Find<T>(engine, false);
}

bool SceneIs(Engine& engine, const char* name) {
  return SceneManager::GetActiveScene() && engine.activeScene().name() == name;
}

// A step that only opens a screen by switching its object on, and off again.
TourStep Switched(const std::string& shot, GameObject* object, std::function<void()> also = nullptr) {
  ObjectHandle life = object->handle();
  return TourStep{shot,
                  [object, life, also] {
                    if (!life.IsAlive()) return;
                    object->SetActive(true);
                    if (also) also();
                  },
                  nullptr, 0.9, 20,
                  [object, life] {
                    if (life.IsAlive()) object->SetActive(false);
                  },
                  false, [object, life] { return life.IsAlive() && object->activeSelf(); }};
}

// A genre tab's picture name: its caption's dictionary key without the
// menu prefix, else its caption (the genre names that read the same everywhere).
std::string TabName(RectTransform* tab, int position) {
  GameObject* object = tab->gameObject();
  if (auto* key = object->GetComponentInChildren<DictionaryText>(true); key && !key->key.empty()) {
    std::string name = key->key;
    if (name.rfind("MENU_", 0) == 0) name = name.substr(5);
    return name;
  }
  if (auto* label = object->GetComponentInChildren<UiText>(true); label && !label->text.empty()) return label->text;
  return "tab-" + std::to_string(position);
}

}  // namespace

std::string ScreenFileName(const std::string& name) {
  std::string out;
  bool dash = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // "SettingUIPanel" -> "setting-ui-panel": a capital after a small letter
    // starts a word, and so does the last capital of a run before small ones.
    const auto at = [&name](std::size_t j) { return static_cast<unsigned char>(j < name.size() ? name[j] : ' '); };
    const bool wordStart = std::isupper(c) && i > 0 &&
                           (std::islower(at(i - 1)) || (std::isupper(at(i - 1)) && std::islower(at(i + 1))));
    if (std::isalnum(c) && c < 128) {
      if ((dash || wordStart) && !out.empty()) out += '-';
      out += static_cast<char>(std::tolower(c));
      dash = false;
    } else {
      dash = true;
    }
  }
  // What marks an object as a panel says nothing about the screen.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (const char* tail : {"-ui", "-pnl", "-pnl2", "-panel", "-popup"}) {
      const std::string t = tail;
      if (out.size() > t.size() && out.compare(out.size() - t.size(), t.size(), t) == 0) {
        out.erase(out.size() - t.size());
        dropped = true;
      }
    }
  }
  return out.empty() ? "screen" : out;
}

ScreenTour::ScreenTour(GameSession& session, std::filesystem::path outDir, std::vector<std::string> only)
    : session_(session), outDir_(std::move(outDir)), only_(std::move(only)) {
  AddStartSteps();
}

ScreenTour::~ScreenTour() { *alive_ = false; }

bool ScreenTour::Wanted(const std::string& shot) const {
  if (shot.empty()) return false;
  if (only_.empty()) return true;
  return std::any_of(only_.begin(), only_.end(),
                     [&shot](const std::string& part) { return shot.find(part) != std::string::npos; });
}

bool ScreenTour::WantedAny(const std::vector<std::string>& shots) const {
  return std::any_of(shots.begin(), shots.end(), [this](const std::string& s) { return Wanted(s); });
}

void ScreenTour::Insert(std::vector<TourStep> steps) {
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(next_), std::make_move_iterator(steps.begin()),
                std::make_move_iterator(steps.end()));
}

void ScreenTour::AddStartSteps() {
  Engine& engine = session_.engine();
  // A returning player: the first start's tutorial and play are done and
  // today's login reward is taken, so home opens on its title.
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::SetInt(PrefsKey::TUTORIAL_SEEN, 1);
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, LocalDate());
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, LocalDayOfMonth());
  if (GameManager* gm = GameManager::GetInstance()) gm->FirstLogin(false);
  const bool loading = engine.HasScene(LOADING_SCENE);
  if (loading)
    steps_.push_back({Wanted("loading") ? "loading" : "", [] { SceneManager::LoadScene(LOADING_SCENE); }, nullptr, 0.25, 20, nullptr});
  steps_.push_back({"", loading ? std::function<void()>{} : [] { SceneManager::LoadScene(HOME_SCENE); },
                    [&engine] { return SceneIs(engine, HOME_SCENE) && ManagerUI::GetInstance(); }, 2.0, 30,
                    nullptr});
  // Home's screens are known once it is built.
  steps_.push_back({"", [this] { Insert(HomeSteps()); }, nullptr, 0, 1, nullptr});
  const std::vector<std::string> playShots = {"play-start-prompt", "play-hud",         "play-pause",
                                              "play-resume-countdown", "play-revive", "play-end-panel",
                                              "play-end-rewards",  "play-end-offer",   "home-after-play"};
  if (WantedAny(playShots)) steps_.push_back({"", [this] { Insert(PlaySteps()); }, nullptr, 0, 1, nullptr});
  if (Wanted("calibration"))
    steps_.push_back({"", [this] { Insert(CalibrationSteps()); }, nullptr, 0, 1, nullptr});
}

std::vector<TourStep> ScreenTour::HomeSteps() {
  std::vector<TourStep> steps;
  Engine& engine = session_.engine();
  ManagerUI* ui = ManagerUI::GetInstance();
  if (!ui) return steps;
  GameObject* canvas = ui->gameObject()->parent();
  // A returning player's home opens on the song list: each genre tab.
  PanelCore* map = ui->GetPanelByName("MusicMapUIPnl");
  AutoSelectGenre* genre = map ? map->gameObject()->GetComponentInChildren<AutoSelectGenre>(true) : nullptr;
  if (genre)
    for (int p = 0; p < static_cast<int>(genre->tfs.size()); ++p)
      steps.push_back({"songs-" + ScreenFileName(TabName(genre->tfs[p], p)), [genre, p] { genre->SnapPanelByGenreId(p); },
                       nullptr, 1.4, 20, nullptr});

  std::set<const GameObject*> covered;
  // The mode picker, for the catalogue's first song.
  DataManager* data = DataManager::GetInstance();
  const std::vector<SongItemInfo*> songs = data ? data->GetListSong() : std::vector<SongItemInfo*>{};
  SongSelector* picker = canvas->GetComponentInChildren<SongSelector>(true);
  if (picker && !songs.empty()) {
    covered.insert(picker->gameObject());
    SongItemInfo* song = songs.front();
    steps.push_back({"mode-picker", [picker, song] { picker->Init([](int) {}, song); }, nullptr, 0.9, 20,
                     [picker] { picker->gameObject()->SetActive(false); }});
  }

  // Every registered panel and popup, one at a time over the song list.
  for (PanelCore* panel : ui->Panels) {
    if (!panel) continue;
    GameObject* object = panel->gameObject();
    covered.insert(object);
    if (object->GetComponent<MainUI>() || panel == map) continue;  // pictured above
    // Screens that fill themselves only when opened through their button.
    std::function<void()> fill;
    if (auto* league = object->GetComponent<ChampionLeagueUI>()) fill = [league] { league->Show(); };
    if (auto* records = object->GetComponent<RecordsUI>()) fill = [records] { records->Show(); };
    if (auto* versus = object->GetComponent<FindOpponentUI>(); versus && !songs.empty())
      fill = [versus, song = songs.front()] { versus->Open(song, 1); };
    steps.push_back(Switched(ScreenFileName(object->name), object, fill));
  }

  // The popups on the canvas that the panel manager does not list.
  for (std::size_t i = 0; i < canvas->childCount(); ++i) {
    GameObject* child = canvas->GetChild(i);
    if (child->activeSelf() || covered.count(child)) continue;
    if (child->GetComponent<ConverseUIPanel>()) continue;  // the tutorial's dialogue, above
    if (auto* alert = child->GetComponent<AlertUIPanel>()) {
      steps.push_back({"alert",
                       [alert] { alert->ShowText(StringDictionary::STRING_113(), nullptr, true); },
                       nullptr, 0.9, 20, [alert] { alert->OnClickCancel(); }});
      steps.push_back({"quit-confirm", [] { AskToQuit(); }, nullptr, 0.9, 20, [alert] { alert->OnClickCancel(); }});
      continue;
    }
    if (auto* browser = child->GetComponent<FileBrowserPanel>()) {
      steps.push_back({ScreenFileName(child->name), [browser] { browser->Show(); }, nullptr, 0.9, 20,
                       [child] { child->SetActive(false); }});
      continue;
    }
    steps.push_back(Switched(ScreenFileName(child->name), child));
  }
  // Back to the title, and the tutorial's dialogue over it.
  steps.push_back({"title", [ui] { ui->Back(); }, nullptr, 0.9, 20, nullptr});
  if (auto* guide = ui->gameObject()->GetComponent<TutorialGuide>())
    steps.push_back({"tutorial", [guide] { guide->Begin(); }, nullptr, 1.0, 20, [&engine] {
                       if (auto* talk = FindShown<ConverseUIPanel>(engine)) talk->gameObject()->SetActive(false);
                     }});
  // Home's steps open and close their own screens: unwanted ones are left out.
  std::erase_if(steps, [this](const TourStep& s) { return !s.shot.empty() && !Wanted(s.shot); });
  return steps;
}

std::vector<TourStep> ScreenTour::PlaySteps() {
  std::vector<TourStep> steps;
  Engine& engine = session_.engine();
  // The play's screens follow one another: every step runs, only wanted ones are pictured.
  steps.push_back({"",
                   [this] {
                     DataManager* data = DataManager::GetInstance();
                     const std::vector<SongItemInfo*> songs =
                         data ? data->GetListSong() : std::vector<SongItemInfo*>{};
                     std::string error;
                     if (songs.empty() || !session_.StartCataloguePlay(songs.front()->id, 1, &error))
                       LogError("screens: no play to show: " + error);
                   },
                   [&engine] { return SceneIs(engine, GameManager::INGAME_SCENE) && FindAny<GameUI>(engine); },
                   0, 60, nullptr});
  steps.push_back({"play-start-prompt", nullptr, nullptr, 1.5, 20, nullptr});
  steps.push_back({"play-hud",
                   [this] {
                     bot_ = std::make_unique<AutoplayBot>(1.0, session_.seed(), screen_);
                     bot_->Touch();
                     botPlaying_ = true;
                   },
                   nullptr, 6.0, 20, nullptr});
  steps.push_back({"play-pause", [&engine] {
                     if (auto* ui = FindShown<GameUI>(engine)) ui->OnClickPause();
                   }, nullptr, 0.9, 20, nullptr});
  steps.push_back({"play-resume-countdown", [&engine] {
                     if (auto* ui = FindShown<GameUI>(engine)) ui->OnClickResume();
                   }, nullptr, 0.4, 20, nullptr});
  // An idle player lets the nodes by until the last heart is gone.
  steps.push_back({"play-revive", [this] { botPlaying_ = false; },
                   [&engine] { return FindShown<ReviveUI>(engine) != nullptr; }, 0.9, 60, nullptr});
  steps.push_back({"play-end-panel", [&engine] {
                     if (auto* revive = FindShown<ReviveUI>(engine)) revive->OnClickDecline();
                   }, [&engine] {
                     auto* end = FindShown<EndGameUI>(engine);
                     return end && end->buttonsShown();
                   }, 0.5, 30, nullptr});
  steps.push_back({"play-end-rewards", nullptr, [&engine] {
                     auto* reward = FindAny<RewardPanelUI>(engine);
                     return reward && reward->isOpened();
                   }, 2.0, 30, nullptr});
  steps.push_back({"play-end-offer", [&engine] {
                     if (auto* store = FindShown<StoreStarReward>(engine)) store->ClickGetGift();
                   }, nullptr, 2.8, 20, nullptr});  // past the refuse button's delay
  steps.push_back({"home-after-play", [&engine] {
                     if (auto* ui = FindAny<GameUI>(engine)) ui->OnClickHome();
                   }, [&engine] { return SceneIs(engine, HOME_SCENE) && ManagerUI::GetInstance(); }, 1.5, 30,
                   nullptr});
  for (TourStep& s : steps)
    if (!Wanted(s.shot)) s.shot.clear();
  return steps;
}

std::vector<TourStep> ScreenTour::CalibrationSteps() {
  Engine& engine = session_.engine();
  return {{"calibration", [] { SceneManager::LoadScene(CALIBRATE_SCENE); },
           [&engine] { return SceneIs(engine, CALIBRATE_SCENE); }, 1.5, 20, nullptr}};
}

void ScreenTour::BeforeFrame(FrameContext& frame) {
  screen_ = frame.renderer.OutputSize();
  if (bot_ && botPlaying_ && SceneIs(session_.engine(), GameManager::INGAME_SCENE)) bot_->Step(session_.engine());
  if (!running_) {
    if (next_ >= steps_.size()) return;
    Begin();
    return;
  }
  TourStep& step = steps_[next_ - 1];
  phaseSeconds_ += frame.realDeltaSeconds;
  if (phase_ == Phase::Waiting) {
    if (!step.ready || step.ready()) {
      phase_ = Phase::Settling;
      phaseSeconds_ = 0;
    } else if (phaseSeconds_ > step.timeoutSeconds) {
      if (!step.optional) {
        failed_.push_back(step.shot.empty() ? "step " + std::to_string(next_) : step.shot);
        LogError("screens: gave up waiting for " + failed_.back());
      }
      Finish();
      return;
    }
  }
  if (phase_ == Phase::Settling && phaseSeconds_ >= step.settleSeconds) {
    if (step.shown && !step.shown()) {
      if (!step.shot.empty()) hidden_.push_back(step.shot);
      Finish();
    } else if (step.shot.empty()) {
      Finish();
    } else {
      Capture();
    }
  }
}

void ScreenTour::Begin() {
  running_ = true;
  phase_ = Phase::Waiting;
  phaseSeconds_ = 0;
  // A copy: the act may insert steps after itself, which moves the queue's steps.
  const std::function<void()> act = steps_[next_++].act;
  if (act) act();
}

void ScreenTour::Capture() {
  phase_ = Phase::Capturing;
  TourStep& step = steps_[next_ - 1];
  char number[16];
  std::snprintf(number, sizeof number, "%02d-", ++number_);
  const std::string path = (outDir_ / (number + step.shot + ".png")).string();
  RequestScreenCapture(path, [this, alive = std::weak_ptr<bool>(alive_), path](bool savedOk) {
    if (alive.expired()) return;
    if (savedOk) saved_.push_back(path);
    else failed_.push_back(path);
    Finish();
  });
}

void ScreenTour::Finish() {
  TourStep& step = steps_[next_ - 1];
  if (step.after) step.after();
  running_ = false;
}

}  // namespace vt
