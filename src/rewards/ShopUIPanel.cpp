#include "rewards/ShopUIPanel.h"

#include <algorithm>

#include "core/GameExtend.h"
#include "data/DataManager.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "rewards/EquipmentShower.h"
#include "rewards/ShopRules.h"
#include "ui/RectTransform.h"
#include "ui/UiWidgets.h"

namespace vt {

void ShopUIPanel::ReadLists() {
  listAirCraft.clear();
  listSkinNode.clear();
  DataManager* dm = RequireInstance<DataManager>("the shop needs the catalogue (DataManager)");
  if (!dm) return;
  for (AirCraftShopInfo* item : dm->GetListAirCraft()) listAirCraft.push_back(item);
  for (NodeItemInfo* item : dm->GetListSkinNode()) listSkinNode.push_back(item);
}

void ShopUIPanel::Start() {
  ReadLists();
  started_ = true;
  OnClickSpaceShip();
}

void ShopUIPanel::OnEnable() {
  RefreshGold();
  // Pages opened again show what was bought or equipped elsewhere meanwhile.
  if (started_ && scroller) scroller->ReloadData();
}

void ShopUIPanel::OnClickSpaceShip() {
  shown_ = &listAirCraft;
  if (goTabAirCraft) goTabAirCraft->SetActive(true);
  if (goTabSkinNode) goTabSkinNode->SetActive(false);
  UpdateData(listAirCraft);
}

void ShopUIPanel::OnClickSkinNode() {
  shown_ = &listSkinNode;
  if (goTabAirCraft) goTabAirCraft->SetActive(false);
  if (goTabSkinNode) goTabSkinNode->SetActive(true);
  UpdateData(listSkinNode);
}

void ShopUIPanel::UpdateData(const std::vector<EquipItemInfo*>& items) {
  CreateData(items);
  shownPage = 0;
  if (scroller) {
    scroller->dataSource = this;
    scroller->ReloadData();
    scroller->JumpToDataIndex(0);
  }
  SetupPoint(panelNumber);
  Highlight(0);
}

void ShopUIPanel::CreateData(const std::vector<EquipItemInfo*>& items) {
  const int size = std::max(pageSize, 1);
  const int count = static_cast<int>(items.size());
  panelNumber = ShopPageCount(count, size);
  data.clear();
  for (int p = 0; p < panelNumber; ++p) {
    const int first = p * size, last = std::min(first + size, count);
    std::vector<EquipItemInfo*> page;
    if (first < last) page.assign(items.begin() + first, items.begin() + last);
    data.emplace_back(std::move(page), p);
  }
}

void ShopUIPanel::SetupPoint(int pages) {
  // One mark per page, none when there is only one page to see.
  const int shown = std::min(pages, static_cast<int>(inActives.size()));
  for (int i = 0; i < static_cast<int>(inActives.size()); ++i) {
    GameObject* mark = inActives[i];
    if (!mark) continue;
    mark->SetActive(pages > 1 && i < shown);
    if (auto* rt = mark->GetComponent<RectTransform>()) rt->anchoredPosition.x = (i - (shown - 1) * 0.5f) * markSpacing;
  }
}

void ShopUIPanel::Highlight(int page) {
  currIdCell = ShopMarkIndex(page, panelNumber);
  if (goPrevPage) goPrevPage->SetActive(currIdCell > 0);
  if (goNextPage) goNextPage->SetActive(currIdCell < panelNumber - 1);
  for (std::size_t i = 0; i < actives.size(); ++i)
    if (actives[i]) actives[i]->SetActive(panelNumber > 1 && static_cast<int>(i) == currIdCell);
}

void ShopUIPanel::OnClickTurnPage(int step) {
  const int page = std::clamp(shownPage + step, 0, std::max(panelNumber - 1, 0));
  if (page == shownPage) return;
  shownPage = page;
  if (scroller) scroller->JumpToDataIndex(page);
  Highlight(page);
}

void ShopUIPanel::Update() {
  if (Input::GetKeyDown(Key::Left)) OnClickTurnPage(-1);
  if (Input::GetKeyDown(Key::Right)) OnClickTurnPage(1);
  if (Time::unscaledTime() - lastUpdate < duration) return;
  lastUpdate = Time::unscaledTime();
  RefreshGold();
  if (shownPage != currIdCell) Highlight(shownPage);
}

void ShopUIPanel::RefreshGold() {
  GameManager* gm = GameManager::GetInstance();
  if (txtGold) txtGold->text = GameExtend::ToMoney(gm ? gm->GetCurrGold() : 0);
}

int ShopUIPanel::GetNumberOfCells(UiListView&) { return static_cast<int>(data.size()); }

float ShopUIPanel::GetCellViewSize(UiListView&, int) { return kPageLength; }

GameObject* ShopUIPanel::CreateCellView(UiListView&, GameObject* parent) {
  EquipmentShower* page = prefabPanelEquipment ? prefabPanelEquipment(parent) : nullptr;
  if (!page) return nullptr;
  page->gate = &gate_;
  page->onChanged = [this] { RefreshGold(); };
  return page->gameObject();
}

void ShopUIPanel::FillCellView(UiListView&, GameObject* cell, int index) {
  auto* page = cell ? cell->GetComponent<EquipmentShower>() : nullptr;
  if (page && index >= 0 && index < static_cast<int>(data.size())) page->Init(data[index]);
}

}  // namespace vt
