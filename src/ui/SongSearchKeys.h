#pragma once
// Typing on the song list searches it: while the list is shown and no popup,
// dialog or other text field has the keys, typed text goes into the search
// field (which then holds the focus, so the typing goes on there), Backspace
// takes a character off, and Enter in the field opens the first song found.
// Escape with a search typed clears it (HomeBackKey asks ConsumesBack first)
// and only then goes back. The field's placeholder follows the language.
#include "platform/engine/Component.h"

namespace vt {

class MusicListUI;
class UiTextInput;

class SongSearchKeys : public Component {
 public:
  MusicListUI* list = nullptr;
  UiTextInput* field = nullptr;

  // Wires the field to the list (its changes search, Enter opens the first song).
  void Bind(MusicListUI* songList, UiTextInput* searchField);
  // Escape's first use: true when it cleared a search.
  bool ConsumesBack();

  void Update() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  bool TakesKeys() const;
  void OnChangeLanguage();
};

}  // namespace vt
