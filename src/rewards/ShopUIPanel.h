#pragma once
// The equipment shop popup ("ShopUIPnl"): an aircraft tab and a node-skin
// tab, each shown as pages of items in a recycling list (one cell per page),
// with a row of page marks that lights the page in view, arrows to turn the
// pages and the player's gold. The item lists are read from the catalogue
// when the shop starts; the pages are built each time a tab is shown.
#include <functional>
#include <vector>

#include "data/ShopItemInfo.h"
#include "rewards/EquipmentCellShop.h"
#include "ui/PanelCore.h"
#include "ui/UiListView.h"

namespace vt {

class EquipmentShower;
class GameObject;
class UiText;

class ShopUIPanel : public PanelCore, public UiListDataSource {
 public:
  static constexpr float kPageLength = 600;  // reference units along the list

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnClickSpaceShip();
  void OnClickSkinNode();
  // Turns one page back (-1) or on (+1).
  void OnClickTurnPage(int step);

  int GetNumberOfCells(UiListView& list) override;
  float GetCellViewSize(UiListView& list, int index) override;
  GameObject* CreateCellView(UiListView& list, GameObject* parent) override;
  void FillCellView(UiListView& list, GameObject* cell, int index) override;

  // Makes a page (its slots give the page size S).
  std::function<EquipmentShower*(GameObject* parent)> prefabPanelEquipment;
  int pageSize = 6;  // the template page's slot count
  UiListView* scroller = nullptr;
  std::vector<PanelEquipInfo> data;
  std::vector<EquipItemInfo*> listAirCraft;
  std::vector<EquipItemInfo*> listSkinNode;
  std::vector<GameObject*> actives;    // the lit page marks
  std::vector<GameObject*> inActives;  // the page marks
  int panelNumber = 0;
  float duration = 1;
  double lastUpdate = -1e9;
  int currIdCell = -1;
  // The tab buttons' lit looks, the gold shown and the page in view.
  GameObject* goTabAirCraft = nullptr;
  GameObject* goTabSkinNode = nullptr;
  GameObject* goPrevPage = nullptr;  // shown while there is a page before
  GameObject* goNextPage = nullptr;  // shown while there is a page after
  UiText* txtGold = nullptr;
  int shownPage = 0;
  float markSpacing = 26;  // reference units between page marks, centred as a row

  const std::vector<EquipItemInfo*>& shownItems() const { return *shown_; }

 private:
  void UpdateData(const std::vector<EquipItemInfo*>& items);
  void CreateData(const std::vector<EquipItemInfo*>& items);
  void SetupPoint(int pages);
  void Highlight(int page);
  void RefreshGold();
  void ReadLists();
  ShopClickGate gate_;
  const std::vector<EquipItemInfo*>* shown_ = &listAirCraft;
  bool started_ = false;
};

}  // namespace vt
