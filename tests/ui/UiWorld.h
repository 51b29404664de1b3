#pragma once
// A small world for the UI tests: an engine on the manual clock with a
// 1280x720 screen, an in-memory settings store, pointer and key helpers, and
// every hub listener dropped at the end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameEventManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/RectTransform.h"

namespace vt::testing {

class UiWorld : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    engine = std::make_unique<Engine>();
    Resize(1280, 720);
  }

  void TearDown() override {
    engine.reset();
#define VT_CLEAR_EVENT(name, kind) GameEventManager::name.RemoveAllListeners();
    VT_GAME_EVENTS(VT_CLEAR_EVENT)
#undef VT_CLEAR_EVENT
  }

  void Tick(int frames = 1) { engine->Step(frames, kDt); }

  void Resize(int w, int h) {
    Input::InjectWindowEvent({WindowEventKind::Resized, w, h});
    Tick();
  }

  // Builds objects as one batch, so they wake fully wired, then runs a frame.
  void Build(const std::function<void()>& make) {
    engine->BeginBatch();
    make();
    engine->EndBatch();
    Tick();
  }

  void Down(Vec2 p) {
    Input::InjectFingerDown(0, p);
    Tick();
  }
  void Move(Vec2 p) {
    Input::InjectFingerMove(0, p);
    Tick();
  }
  void Up(Vec2 p) {
    Input::InjectFingerUp(0, p);
    Tick();
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  // Taps the middle of an object (after a frame that lays it out).
  void TapOn(GameObject* obj) {
    Tick();
    const Rect r = obj->GetComponent<RectTransform>()->rect;
    Tap({r.x + r.w / 2, r.y + r.h / 2});
  }
  void Key(vt::Key k) {
    Input::InjectKeyDown(k);
    Tick();
    Input::InjectKeyUp(k);
    Tick();
  }

  std::unique_ptr<Engine> engine;
};

}  // namespace vt::testing
