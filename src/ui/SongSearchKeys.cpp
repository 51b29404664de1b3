#include "ui/SongSearchKeys.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/ManagerUI.h"
#include "ui/MusicListUI.h"
#include "ui/PanelCore.h"
#include "ui/UiRoot.h"
#include "ui/UiTextInput.h"

namespace vt {

void SongSearchKeys::Bind(MusicListUI* songList, UiTextInput* searchField) {
  list = songList;
  field = searchField;
  if (!field) return;
  OnChangeLanguage();
  field->onValueChanged.AddListener([this](const std::string& text) {
    if (list) list->SetSearch(text);
  });
  field->onSubmit.AddListener([this](const std::string&) {
    if (!list) return;
    // The picker that opens takes the next Enter, not the field.
    if (UiRoot* root = field->gameObject()->GetComponentInParent<UiRoot>()) root->SetFocus(nullptr);
    list->SubmitSearch();
  });
}

void SongSearchKeys::Awake() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &SongSearchKeys::OnChangeLanguage);
}

void SongSearchKeys::OnDestroy() {
  GameEventManager::ChangeLanguageEvent.RemoveListener(this, &SongSearchKeys::OnChangeLanguage);
}

void SongSearchKeys::OnChangeLanguage() {
  if (field) field->placeholder = StringDictionary::Get("VT_SEARCH_SONGS");
}

bool SongSearchKeys::TakesKeys() const {
  if (!list || !field || !list->gameObject()->activeInHierarchy()) return false;
  if (const ManagerUI* ui = ManagerUI::GetInstance(); ui && ui->currPopup && ui->currPopup->gameObject()->activeSelf())
    return false;
  for (UiRoot* root : UiRoot::ActiveRoots()) {
    if (root->TopDialog()) return false;
    if (dynamic_cast<UiTextInput*>(root->focused())) return false;  // that field takes the typing
  }
  return true;
}

bool SongSearchKeys::ConsumesBack() {
  if (!list || !list->gameObject()->activeInHierarchy() || list->searchText().empty()) return false;
  if (field) field->SetText("");
  list->ClearSearch();
  return true;
}

void SongSearchKeys::Update() {
  if (!TakesKeys()) return;
  Input::WantTextInput();
  const std::string& typing = Input::typing();
  if (typing.empty()) return;
  bool typed = false;
  for (std::size_t at = 0; at < typing.size();) {
    const std::size_t press = typing.find('\b', at);
    const std::string_view text =
        std::string_view(typing).substr(at, press == std::string::npos ? std::string::npos : press - at);
    if (!text.empty()) {
      field->InsertText(text);
      typed = true;
    }
    if (press == std::string::npos) break;
    field->Backspace();
    at = press + 1;
  }
  // From here the field has the keys, as if it had been clicked.
  if (typed)
    if (UiRoot* root = field->gameObject()->GetComponentInParent<UiRoot>()) root->SetFocus(field);
}

}  // namespace vt
