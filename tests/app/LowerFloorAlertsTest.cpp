// The importer and the import flow sit below the screens and never open the
// alert box themselves: the session routes their alerts to it.
#include <gtest/gtest.h>

#include <string>

#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "music/ImportFlow.h"
#include "music/MusicImporter.h"
#include "platform/engine/GameObject.h"
#include "ui/AlertUIPanel.h"
#include "app/HomeFixture.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class LowerFloorAlertsTest : public HomeFixture {
 protected:
  // The alert box's message once it is up, empty while it is down.
  std::string ShownAlert() {
    AlertUIPanel* box = AlertUIPanel::GetInstance();
    if (!box || !box->gameObject()->activeSelf()) return {};
    return box->txtContent->text;
  }
};

TEST_F(LowerFloorAlertsTest, ImportAlertsOpenTheHomeAlertBox) {
  OpenHome();
  ASSERT_EQ(ShownAlert(), "");

  ImportFlow flow;  // as the own-music tab holds it, with no seams set
  GameManager* gm = GameManager::GetInstance();
  gm->AddGold(-gm->GetCurrGold());
  flow.OnClickUploadCash();
  Step(2);
  EXPECT_NE(ShownAlert().find("Not enough gold"), std::string::npos) << ShownAlert();
  AlertUIPanel::GetInstance()->gameObject()->SetActive(false);

  // An own song whose file has gone: the importer says so.
  MusicImporter::GetInstance()->OnPlayLocalSong(MusicImporter::FILE_SCHEME + std::string("/nowhere/gone.mp3"));
  Step(2);
  EXPECT_NE(ShownAlert().find(StringDictionary::Get("VT_UI_SONG_GONE")), std::string::npos) << ShownAlert();
}

}  // namespace
}  // namespace vt
