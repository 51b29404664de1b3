#pragma once
// The RANKING screen on the desktop, which has no game service: the
// player's own records (total points, versus wins and matches, league
// titles, best points, stars and medals of each song mode played, and the
// own songs apart). Escape or the close button closes it.
#include <vector>

#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class UiText;

class RecordsUI : public PanelCore, public UiDialogKeys {
 public:
  void Show();
  void Close();
  void OnDialogSubmit() override { Close(); }
  void OnDialogCancel() override { Close(); }

  UiText* txtSummary = nullptr;
  std::vector<UiText*> songRows;  // title, mode, points, stars and medal
  std::vector<UiText*> ownRows;
  UiText* txtEmpty = nullptr;
  // The headings of the two lists, each shown only over rows.
  GameObject* goSongsHeading = nullptr;
  GameObject* goOwnHeading = nullptr;
};

}  // namespace vt
