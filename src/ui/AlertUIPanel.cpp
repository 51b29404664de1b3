#include "ui/AlertUIPanel.h"

#include "core/StringDictionary.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {

namespace {
void SetOn(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

AlertUIPanel::~AlertUIPanel() { instance.Release(*this); }

AlertUIPanel* AlertUIPanel::GetInstance() { return instance.Get(); }

void AlertUIPanel::Awake() {
  if (!instance.ClaimOrDestroy(*this)) return;
  gameObject()->SetActive(false);
}

void AlertUIPanel::OnDestroy() { instance.Release(*this); }

void AlertUIPanel::OnEnable() {
  if (!PopItem) return;
  PopItem->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  Tween::Scale(PopItem, {1, 1, 1}, 0.45f).SetEase(Ease::OutBack).SetRealTime(true);
}

void AlertUIPanel::Show(Layout layout, const std::string& title, const std::string& content, Action callback,
                        bool isCancel, const std::string& color) {
  SetOn(txtContent, layout == Layout::Plain);
  SetOn(txtContent2, layout != Layout::Plain);
  SetOn(icon, layout == Layout::OnePicture);
  SetOn(icon1, layout == Layout::TwoPictures);
  SetOn(icon2, layout == Layout::TwoPictures);
  gameObject()->SetActive(true);
  const std::string message = std::string(preColor) + color + preColor2 + content + endColor;
  if (txtContent) txtContent->text = message;
  if (txtContent2) txtContent2->text = message;
  if (txtTitle) txtTitle->text = title;
  action = std::move(callback);
  SetOn(btnCancel, isCancel);
  SetOn(btnOK, isCancel);
  SetOn(btnOnlyOK, !isCancel);
}

void AlertUIPanel::ShowText(const std::string& content, Action a, bool isCancel, const std::string& color) {
  Show(Layout::Plain, StringDictionary::Get("MENU_ALERT"), content, std::move(a), isCancel, color);
}

void AlertUIPanel::ShowText(const std::string& title, const std::string& content, Action a, bool isCancel,
                            const std::string& color) {
  Show(Layout::Plain, title, content, std::move(a), isCancel, color);
}

void AlertUIPanel::ShowAlertUnlock(const std::string& content, Action a, const SpriteRef& picture, bool isCancel,
                                   const std::string& color) {
  if (icon) icon->overrideSprite = picture;
  Show(Layout::OnePicture, StringDictionary::Get("VT_UI_UNLOCK"), content, std::move(a), isCancel, color);
}

void AlertUIPanel::ShowAlertUnlock(const std::string& content, Action a, const SpriteRef& picture1,
                                   const SpriteRef& picture2, bool isCancel, const std::string& color) {
  if (icon1) icon1->sprite = picture1;
  if (icon2) icon2->sprite = picture2;
  Show(Layout::TwoPictures, StringDictionary::Get("VT_UI_UNLOCK"), content, std::move(a), isCancel, color);
}

void AlertUIPanel::OnClickOK() {
  gameObject()->SetActive(false);
  // A copy: the callback may show another alert, which replaces `action`.
  if (Action a = action) a(true);
}

void AlertUIPanel::OnClickCancel() {
  gameObject()->SetActive(false);
  if (Action a = action) a(false);
}

void AlertUIPanel::OnDialogCancel() {
  if (btnCancel && btnCancel->gameObject()->activeSelf())
    OnClickCancel();
  else
    OnClickOK();
}

}  // namespace vt
