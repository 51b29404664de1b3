#pragma once
// The first scene's loading screen: a bar that fills in fifty steps, one per
// rendered frame ("Loading 2%..." up to "Loading 100%..."), then, one frame
// after the full bar was shown, the asynchronous load of "Home".
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace vt {

class AsyncOperation;
class UiImage;
class UiText;

class LoadingScene : public Component {
 public:
  static constexpr const char* STR = "Loading ";
  static constexpr const char* STR2 = "%...";
  static constexpr int kSteps = 50;

  UiImage* imgLoading = nullptr;
  UiText* tmpLoading = nullptr;

  // The load of "Home" once started.
  std::shared_ptr<AsyncOperation> loading;

  void Start() override;

 private:
  Task Run();
};

}  // namespace vt
