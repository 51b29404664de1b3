#include "app/scenes/InGameScene.h"

#include <algorithm>
#include <memory>

#include "app/GameSession.h"
#include "app/scenes/InGameHud.h"
#include "app/scenes/InGameLayout.h"
#include "app/scenes/PlayFeedbackHud.h"
#include "app/scenes/StartOnTouch.h"
#include "core/AudioOffset.h"
#include "data/DataManager.h"
#include "data/Song.h"
#include "data/SongNodeData.h"
#include "ingame/CameraInGame.h"
#include "ingame/EndlessShow.h"
#include "ingame/GameManager.h"
#include "ingame/GlassBreak.h"
#include "ingame/GoalBeat.h"
#include "ingame/GoTimeLine.h"
#include "ingame/GoldPickupFx.h"
#include "ingame/GoldSpawner.h"
#include "ingame/GunHitFx.h"
#include "ingame/HealthController.h"
#include "ingame/IngameManager.h"
#include "ingame/ItemLooks.h"
#include "ingame/MusicAnalysisComponent.h"
#include "ingame/NodeCreator.h"
#include "ingame/NodeGold.h"
#include "ingame/NodePlay.h"
#include "ingame/NodeTemplate.h"
#include "ingame/NoteController.h"
#include "ingame/PlayableLevel.h"
#include "ingame/PracticeLoop.h"
#include "ingame/ReadyPlay.h"
#include "ingame/shooting/CrossHair.h"
#include "ingame/shooting/CrossHairCanvas.h"
#include "ingame/shooting/AimInView.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "ingame/ThemeScript.h"
#include "ingame/Visual.h"
#include "music/AnalysisCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PoolManager.h"
#include "platform/engine/Prefabs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TweenAnimation.h"
#include "platform/Log.h"
#include "platform/render/CameraComponent.h"
#include "rewards/ItemNextSongUI.h"
#include "ui/GameUI.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace ingame_layout;

// Takes the colour as 0xRRGGBB. Each cast keeps only the low eight bits after the shift, so
// 0xFF3FD1 gives 255, 63, 209.
Color Rgb(unsigned rgb, std::uint8_t a = 255) {
  return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), a};
}

// How far the song's count on game time may stray from the music's reported
// position, in analysis frames, before the reported one is taken.
constexpr double kSongClockSlackFrames = 3.0;

// What nodes read of the play, filled from this scene's conductor, the game
// manager and the scene manager. It lives as long as the scene (a component
// of the scene's root), so it outlives every node of the scene's pools.
class NodePlayHolder : public Component {
 public:
  NodePlay play;
  std::unique_ptr<SeededRandom> random;
  // The glides' own draws: they come when a node is first seen, a moment that
  // follows the display's frames, so sharing the lanes' draws would make the
  // lanes depend on the frame rate.
  std::unique_ptr<SeededRandom> glideRandom;
};

// The position is local to the parent, so the same numbers mean world-like distances under the
// root but cross-hair units under the aim canvas.
GameObject* Make(const char* name, GameObject* parent, Vec3 position) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform().SetLocalPosition(position);
  return obj;
}

// Null without a data manager, so a caller needs one null check and its own fallback colours.
ThemeInfo* CurrentTheme() {
  DataManager* dm = DataManager::GetInstance();
  return dm ? dm->GetCurrTheme() : nullptr;
}

// Appends one spawn anchor per lane in lane order, so index i in the list is lane i for the
// conductor, the spawner and the gold alike. The middle strip, kLaneCount / 2, gets its own bright
// edge; with five lanes that would be index 2.
void BuildLanes(GameObject* root, std::vector<GameObject*>& anchors) {
  ThemeInfo* theme = CurrentTheme();
  const Color edge = theme ? Rgb(theme->laneColor) : Color{255, 63, 209, 255};
  GameObject* lanes = Make("Lanes", root, {});
  for (int i = 0; i < kLaneCount; ++i) {
    std::string name = "Lane" + std::to_string(i);
    GameObject* anchor = Make(name.c_str(), lanes, {LaneX(i), kLaneHeight, kSpawnDepth});
    anchors.push_back(anchor);
    // The strip on the ground, from behind the camera to the horizon.
    GameObject* strip = Make((name + "Strip").c_str(), lanes, {LaneX(i), kGroundHeight, kReferenceDepth + 20.0f});
    // The strip takes 0.82 of the lane spacing, which leaves a dark gap between neighbours.
    strip->AddComponent<Visual>(VisualShape::Lane, Vec3{kLaneSpacing * 0.82f, 0.02f, 110.0f}, Color{14, 10, 34, 235},
                                i == kLaneCount / 2 ? Color{120, 240, 255, 255} : edge);
  }
}

// The reference object shares the camera's x and height but stands at its own depth, and
// CameraInGame gets it to place the camera by. The returned camera is later read by the gold, the
// aim canvas and the shooter.
GameObject* BuildCamera(GameObject* root) {
  GameObject* reference = Make("CameraReference", root, {0, kCameraHeight, kReferenceDepth});
  GameObject* camera = Make("Main Camera", root, {0, kCameraHeight, kCameraDepth});
  camera->tag = CameraComponent::kMainCameraTag;
  camera->transform().SetLocalRotation(Quat::Euler({kCameraPitchDegrees, 0, 0}));
  camera->AddComponent<CameraComponent>(kCameraFieldOfView, 0.1f, 400.0f);
  auto* placement = camera->AddComponent<CameraInGame>();
  placement->cameraReference = reference;
  return camera;
}

// Returns the component instead of the object, so a result can go straight into the effect fields
// of the gun and the shooter.
ParticleEffect* Effect(GameObject* parent, const char* name, const char* effect, Vec3 position = {}) {
  return Make(name, parent, position)->AddComponent<ParticleEffect>(effect);
}

}  // namespace

void RegisterThemeTemplates(GameSession& session) {
  for (const auto& theme : session.catalogue().themes) {
    // The builder below captures this copy and not the catalogue pointer, because it stays in the
    // registry and runs later, after this loop has ended.
    const ThemeInfo info = *theme;  // colours only; the builder outlives no one
    Prefabs::Register(theme->prefabTheme, [info](GameObject& obj) {
      auto* script = obj.AddComponent<ThemeScript>();
      GameObject* sky = GameObject::Create("Sky", &obj);
      auto* skyVisual = sky->AddComponent<Visual>(VisualShape::Scenery, Vec3{1, 1, 1}, Rgb(info.skyTop), Rgb(info.skyBottom));
      skyVisual->layer = VisualLayer::Background;
      skyVisual->sprite = info.textureBG.name;
      GameObject* scenery = GameObject::Create("Scenery", &obj);
      auto* sceneryVisual = scenery->AddComponent<Visual>(VisualShape::Scenery, Vec3{60, 8, 1}, Rgb(info.skyBottom), Rgb(info.laneColor));
      sceneryVisual->sprite = info.prefabTheme;
      // This image shares the sky's object and texture, so the script's shadow and the sky visual
      // move and hide together.
      script->shadow = sky->AddComponent<UiImage>(info.textureBG);
      GameObject* particles = GameObject::Create("SliceParticles", &obj);
      script->sliceParticles = particles->AddComponent<ParticleEffect>("slice");
    });
  }
}

void BuildInGameScene(Scene& /*scene*/, GameSession& session, const PlayRequest& playing) {
  GameManager* gm = GameManager::GetInstance();
  DataManager* dm = DataManager::GetInstance();
  GameObject* root = GameObject::Create("InGame");
  auto* holder = root->AddComponent<NodePlayHolder>();
  holder->random = std::make_unique<SeededRandom>(session.seed() ^ 0x9e3779b97f4a7c15ull);
  holder->glideRandom = std::make_unique<SeededRandom>(session.seed() ^ 0x5851f42d4c957f2dull);

  GameObject* camera = BuildCamera(root);
  std::vector<GameObject*> lanes;
  BuildLanes(root, lanes);
  GameObject* shadowPlane = Make("ShadowPoint", root, {0, kGroundHeight, kReferenceDepth});

  // Music and the conductor.
  GameObject* music = Make("Music", root, {});
  // Analyses and the levels built from them (around the chart of a
  // catalogue mode) are cached by the song file's content, so a song's
  // second play starts at once.
  const int level = gm ? std::clamp(gm->idMode, 0, 3) : 0;
  std::vector<int> chartFrames;
  if (gm && gm->gameType != ModePlay::LocalFile && dm)
    if (Song* mode = dm->GetDataMode(gm->idMode); mode && mode->txtAssetSignNode)
      for (const NodeData& entry : SongNodeData(*mode->txtAssetSignNode, "chart", false).listNode) {
        chartFrames.push_back(entry.index);
        // A long node's trail keeps the player busy to its end.
        for (int f = 3; entry.isLong && f <= entry.timeBySongFrame; f += 3) chartFrames.push_back(entry.index + f);
      }
  auto* analysis = music->AddComponent<MusicAnalysisComponent>(
      session.audio(), CachedPlayableAnalyzeFunction(AnalysisCache(), level, kLaneCount, std::move(chartFrames)));
  analysis->SetTargetOffset(kTargetOffset);
  analysis->analyzer().SetHeardOffset(AudioOffsetMs() / 1000.0);  // the player's calibration
  analysis->driveOutput = session.audio().nullDevice() != nullptr;  // a silent device moves only when driven
  analysis->analyzer().SetWaitForAnalysis(session.headlessAudio());
  if (playing.practice) analysis->SetPitch(playing.practiceSpeed);  // a practice may take it slower
  auto* conductor = music->AddComponent<NoteController>();
  conductor->musicAnalyzer = analysis;
  conductor->listPosLane = lanes;
  // A song still decoding plays once its clip is there; the prompt shows meanwhile.
  PendingClipPtr pending = playing.pendingClip;
  conductor->songClip = [clip = playing.clip, pending] { return clip ? clip : pending ? pending->Poll() : nullptr; };
  conductor->localClip = conductor->songClip;
  conductor->clipPending = [pending, headless = session.headlessAudio()] {
    if (!pending) return false;
    if (headless) pending->Wait();  // a headless pass starts on the same frame every run
    return pending->IsDecoding();
  };
  conductor->playingSong = playing.IsOwnFile() || !dm ? nullptr : dm->GetSongInfoByID(playing.songId);
  if (playing.HasLoop()) {
    // The practised section, over and over; its nodes alone reach the spawner.
    auto* loop = music->AddComponent<PracticeLoop>();
    loop->music = analysis;
    loop->conductor = conductor;
    loop->from = playing.loopFrom;
    loop->to = playing.loopTo;
    conductor->nodeRequests = loop;
  }

  // Nodes.
  NodePlay& play = holder->play;
  play.pitch = [analysis] { return analysis->pitch(); };
  play.currentFrame = [analysis] { return analysis->currentFrame(); };
  // Nodes keep the song's time on the game's fixed steps, read once from the music.
  // The player's visual offset: the screen shows a moment that much after the
  // speakers play it, so nodes stand that far ahead to be seen on the beat.
  const double visualLeadSeconds = VisualOffsetMs() / 1000.0;
  play.framePosition = [analysis, visualLeadSeconds] {
    // The song started when the fixed steps were aligned to it: counted on
    // game time from there the frame does not jump with the audio device's
    // blocks. A count that strays from the music (a device that drifts) gives
    // way to the music's own position.
    const double fps = analysis->SampleRate() * static_cast<double>(analysis->pitch()) / kSamplesPerAnalysisFrame;
    const double counted = (Time::time() - Time::fixedStepsAlignedAt() - analysis->analyzer().heardOffset()) * fps;
    const double heard = analysis->currentFrame() + analysis->analyzer().interpolation();
    return (std::abs(counted - heard) <= kSongClockSlackFrames ? counted : heard) + visualLeadSeconds * fps;
  };
  play.lookAhead = [analysis] { return analysis->targetOffset(); };
  play.framesPerSecond = [analysis] {
    return analysis->SampleRate() * static_cast<double>(analysis->pitch()) / kSamplesPerAnalysisFrame;
  };
  play.timingReports = &analysis->onTimingUpdate;
  play.level = [] { return GameManager::GetInstance() ? GameManager::GetInstance()->idMode : 0; };
  play.isLocalFile = [] {
    return GameManager::GetInstance() && GameManager::GetInstance()->gameType == ModePlay::LocalFile;
  };
  play.shadowPoint = [shadowPlane] { return shadowPlane; };
  play.checkHighscore = [](INode* node, int points) {
    if (IngameManager* im = IngameManager::GetInstance(); im && im->CheckNodeHighscore)
      im->CheckNodeHighscore->Find(node, points);
  };
  play.random = holder->glideRandom.get();
  GameObject* pools = Make("Pools", root, {});
  CreateNodePools(play, kNodePoolSize, pools);
  PoolManager::CreatePool(GlassBreak::POOL_NAME, BuildGlassBreak, kFxPoolSize, pools);
  auto* spawner = Make("NodeCreator", root, {})
                      ->AddComponent<NodeCreator>(lanes, gm ? gm->idMode : 0, holder->random.get());
  spawner->analysisEvents = analysis;
  // Gold down a free lane after every long enough combo; a practice pays none.
  PoolManager::CreatePool(GoldSpawner::POOL_NAME, BuildNodeGold, kFxPoolSize, pools);
  if (!playing.practice) {
    auto* gold = Make("GoldSpawner", root, {})->AddComponent<GoldSpawner>();
    gold->lanes = lanes;
    gold->nodes = pools;
    gold->laneHalfWidth = kLaneSpacing * 0.5f;
    gold->comboStep = kGoldComboStep;
    gold->passDepth = [camera] { return camera->transform().position().z; };
    gold->combo = [] { return GameManager::GetInstance() ? GameManager::GetInstance()->GetCurrComboCount() : 0; };
  }

  // Scene manager, scoring and hearts.
  GameObject* manager = Make("IngameManager", root, {});
  auto* ingame = manager->AddComponent<IngameManager>();
  ingame->shadowPoint = shadowPlane;
  GameObject* hearts = Make("Hearts", root, {});  // its icons are the interface's

  // The aim: a canvas at the goal depth carries the cross-hair and the aircraft.
  GameObject* canvasObject = Make("AimCanvas", root, {0, kLaneHeight, kCameraDepth + CameraInGame::kGoalOffset});
  auto* canvas = canvasObject->AddComponent<CrossHairCanvas>();
  canvas->cameraObject = camera;
  canvas->laneHeight = kLaneHeight;
  canvas->reachHalfWidth = kAimReach;
  // A narrow window widens the view so the outer lanes at the goal stay on screen.
  auto* inView = camera->AddComponent<AimInView>();
  inView->camera = camera->GetComponent<CameraComponent>();
  inView->aim = canvasObject;
  inView->reachHalfWidth = kAimReach;
  GameObject* crossHair = Make("CrossHair", canvasObject, {0, 0, -1});
  auto* crossVisual = crossHair->AddComponent<Visual>(VisualShape::CrossHair, Vec3{0.55f, 0.55f, 0.55f},
                                                      Color{235, 255, 255, 255}, Color{60, 230, 255, 160});
  crossVisual->layer = VisualLayer::Overlay;
  ingame->imgCrossHair = crossHair->AddComponent<UiImage>();
  auto* pulse = crossHair->AddComponent<TweenAnimation>();
  crossHair->AddComponent<CrossHair>()->anim = pulse;

  // The aircraft hangs under the canvas too: the steering sets its local x in
  // cross-hair units, and the canvas keeps its world size.
  AirCraftShopInfo* aircraft = dm ? dm->GetCurrAirCraft() : nullptr;
  // Just below the cross-hair's plane, so on screen it trails the cross-hair
  // towards the centre (0.66 of its offset) under the goal line.
  GameObject* ship = Make("AirCraft", canvasObject, {0, -60, -30});
  canvas->keepWorldSize.push_back(ship);
  AddAircraftVisual(*ship, aircraft);
  ingame->imgAirCrafts = ship->AddComponent<UiImage>();
  auto* gun = ship->AddComponent<GunHitFx>();
  gun->sliceParticles = Effect(ship, "SliceParticles", "slice", {0, 0.2f, 0.6f});
  gun->ShootPivot = Effect(ship, "Muzzle", "muzzle", {0, 0.2f, 0.8f});

  GameObject* shooterObject = Make("Shooting", root, {});
  auto* shooter = shooterObject->AddComponent<ShootingControllerV2>();
  shooter->imgCrossHair = crossHair;
  shooter->imgSpaceShip = ship;
  shooter->camReference = camera;
  shooter->parentGlassBreak = root;
  shooter->combo = kGoldPerPickup;
  // The keys step between the lanes' centres as they lie under the aim canvas.
  for (int i = 0; i < kLaneCount; ++i) shooter->laneWorldX.push_back(LaneX(i));
  shooter->reachHalfWidth = kAimReach;
  // A gold flash at the aim on each pickup, gone after half a second.
  GameObject* flash = Make("GoldFlash", root, {});
  flash->AddComponent<Visual>(VisualShape::Ring, Vec3{1.2f, 1.2f, 1.2f}, Color{255, 214, 64, 255},
                              Color{255, 180, 0, 140});
  flash->AddComponent<ParticleEffect>("goldBurst");
  flash->AddComponent<GoTimeLine>()->time = 0.5f;
  auto* pickupFx = shooterObject->AddComponent<GoldPickupFx>();
  pickupFx->fx = flash;
  pickupFx->at = crossHair;
  shooter->fxShoots = {gun->ShootPivot};
  shooter->fxExplosions = {Effect(root, "Explosion", "explosion")};

  // The interface: overlay, pause, revive, end and reward panels.
  InGameHud hud = BuildInGameHud(root, shooter);
  auto startPlay = [&session](const PlayRequest& request) {
    std::string error;
    if (!session.Play(request, ClipLoad::InBackground, &error)) LogError("The play did not start: " + error);
  };
  hud.gameUi->playing = playing;
  hud.gameUi->startPlay = startPlay;
  hud.nextSong->startPlay = startPlay;
  // A practice has no hearts to lose, so it never ends by itself.
  if (playing.practice) {
    for (GameObject* icon : hud.heartIcons) icon->SetActive(false);
    for (GameObject* slot : hud.heartSlots) slot->SetActive(false);
  } else {
    hearts->AddComponent<HealthController>(hud.heartIcons);
  }

  // The goal marker follows the camera's goal depth.
  GameObject* goal = Make("Goal", root, {});
  GameObject* goalMarker = Make("GoalMarker", goal, {0, kLaneHeight, 0});
  goalMarker->AddComponent<Visual>(VisualShape::Ring, Vec3{kAimReach * 2.2f, 0.05f, 0.5f}, Color{120, 240, 255, 90},
                                   Color{120, 240, 255, 120});
  goal->AddComponent<GoalBeat>()->PerPos = goalMarker;
  AddPlayFeedback(root, hud, camera, pools, goalMarker, playing);

  // The start prompt: a pulsing hint until the player touches the screen.
  GameObject* prompt = Make("ReadyPlay", root, {});
  auto* ready = prompt->AddComponent<ReadyPlay>();
  GameObject* hand = Make("Hand", canvasObject, {0, -120, -1});
  auto* handVisual = hand->AddComponent<Visual>(VisualShape::Sprite, Vec3{0.6f, 0.6f, 0.6f}, Color{255, 255, 255, 230});
  handVisual->sprite = "hint/hand";
  handVisual->layer = VisualLayer::Overlay;
  GameObject* hintCross = Make("HintCrossHair", canvasObject, {0, 0, -1});
  auto* hintVisual = hintCross->AddComponent<Visual>(VisualShape::CrossHair, Vec3{0.7f, 0.7f, 0.7f},
                                                     Color{255, 255, 255, 200}, Color{255, 79, 163, 160});
  hintVisual->layer = VisualLayer::Overlay;
  ready->imgHand = hand;
  ready->imgCrossHair = hintCross;
  ready->imgCrossHairReal = crossHair;
  ready->goInGame = hud.overlay;
  prompt->AddComponent<StartOnTouch>(ready);

  // The endless banner.
  GameObject* banner = Make("EndlessBanner", root, {});
  auto* endless = banner->AddComponent<EndlessShow>();
  endless->tmpText = banner->AddComponent<UiText>();
  endless->anim1 = banner->AddComponent<TweenAnimation>();
  endless->anim2 = banner->AddComponent<TweenAnimation>();
  banner->SetActive(false);
  ingame->endlessShower = endless;

}

}  // namespace vt
