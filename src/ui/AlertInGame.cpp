#include "ui/AlertInGame.h"

#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiWidgets.h"

namespace vt {

void AlertInGame::Awake() {
  if (tfPanel) originPos = tfPanel->anchoredPosition;
}

void AlertInGame::ShowText(const std::string& content, std::function<void(bool)> callback, bool isCancel,
                           bool isBottom) {
  gameObject()->SetActive(true);
  if (btnCancel) btnCancel->SetActive(isCancel);
  if (btnOk) btnOk->SetActive(isCancel);
  if (btnSingleOk) btnSingleOk->SetActive(!isCancel);
  if (txtContent) txtContent->text = content;
  action = std::move(callback);
  if (tfPanel) tfPanel->anchoredPosition = isBottom && tfBottom ? tfBottom->anchoredPosition : originPos;
}

bool AlertInGame::isShown() const { return gameObject()->activeInHierarchy(); }

void AlertInGame::OnClickOk() { Answer(true); }
void AlertInGame::OnClickCancel() { Answer(false); }

void AlertInGame::Answer(bool ok) {
  gameObject()->SetActive(false);
  // The callback may show the alert again with a new one.
  auto callback = std::move(action);
  action = nullptr;
  if (callback) callback(ok);
}

void AlertIconInGame::ShowIconAlert(const SpriteRef& icon, const std::string& content,
                                    std::function<void(bool)> callback, bool isCancel) {
  if (imgIcon) imgIcon->sprite = icon;
  ShowText(content, std::move(callback), isCancel, false);
}

}  // namespace vt
