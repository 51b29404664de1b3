#pragma once
// The rate-us popup ("RateUIPnl"): five stars. Each time it opens every star
// shows the empty look. RateNow(n) fills the first n stars, waits a second,
// logs "USER_RATE_n", and for 4 or 5 stars opens the store page (the prefix
// followed by the application id); the rated flag ("boolplayerrategame") is
// stored only once the page really opened, so a failed open shows a short
// alert and the prompt may come again. Then the popup closes. 1 to 3 stars
// only close it.
// One rating per opening: taps during the wait are ignored, and a popup closed
// or replaced during the wait neither logs nor opens anything afterwards.
// Keys: Left/Right (or the d-pad) choose how many stars, Enter rates them,
// Escape closes without rating.
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "platform/engine/Task.h"
#include "platform/render/RenderTypes.h"
#include "ui/PanelCore.h"
#include "ui/StorePage.h"
#include "ui/UiElement.h"

namespace vt {

class UiText;

// How a star is drawn: its glyph and colour.
struct StarLook {
  std::string glyph;
  Color color;
};

class RateUsUiPanel2 : public PanelCore, public UiDialogKeys {
 public:
  static constexpr const char* PANEL_NAME = "RateUIPnl";
  static constexpr int kStars = 5;
  static constexpr int kWaitMilliseconds = 1000;

  std::vector<UiText*> images;  // the five stars, left to right
  StarLook sprInActive{"\xE2\x98\x86", {150, 140, 190, 255}};
  StarLook sprActive{"\xE2\x98\x85", {255, 206, 64, 255}};
  UiText* txtTitle = nullptr;
  UiText* txtPrompt = nullptr;
  UiText* txtLater = nullptr;
  std::string storePagePrefix = SettingsDefault::STORE_PAGE_PREFIX;
  std::string applicationId = SettingsDefault::APP_ID;
  StorePageHooks storePage;

  void RateNow(int numStar);
  void ChangeImage(int count, const StarLook& look);
  bool isRating() const { return rating_; }
  std::string StorePageAddress() const { return storePagePrefix + applicationId; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDialogSubmit() override;
  void OnDialogCancel() override;
  // Left/Right choose the stars, so they move no focus while the popup is up.
  bool OwnsArrowKeys() const override { return true; }

 private:
  Task RateTask(int numStar);
  void Close();
  bool rating_ = false;
  int chosen_ = 0;  // stars chosen from the keys, 0: none yet
};

}  // namespace vt
