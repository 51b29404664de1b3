#pragma once
// A recycling list over a UiScrollView on the same object: the data source
// says how many cells there are and how long each is (reference units along
// the scroll axis), makes a cell object when the list needs one more and fills
// a cell for an index. Only the cells in view exist: a cell scrolled out is
// switched off and reused for the next index that comes into view, so a list
// of a thousand songs keeps about one screen of cells.
#include <map>
#include <vector>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class UiListView;
class UiScrollView;

class UiListDataSource {
 public:
  virtual ~UiListDataSource() = default;
  virtual int GetNumberOfCells(UiListView& list) = 0;
  virtual float GetCellViewSize(UiListView& list, int index) = 0;
  // A new cell object under `parent` (the scroll content); it should carry a RectTransform.
  virtual GameObject* CreateCellView(UiListView& list, GameObject* parent) = 0;
  virtual void FillCellView(UiListView& list, GameObject* cell, int index) = 0;
};

class UiListView : public Component {
 public:
  UiListDataSource* dataSource = nullptr;
  float spacing = 0;
  float padding = 0;  // before the first and after the last cell

  // Re-reads the data source: sizes, content length and every shown cell.
  void ReloadData();
  // Scrolls so that the cell starts at the viewport's start (as far as the list allows).
  void JumpToDataIndex(int index);

  // The index range now in view (inclusive), -1 when empty.
  int StartCellViewIndex() const { return first_; }
  int EndCellViewIndex() const { return last_; }
  // The cell showing index, or null when it is not in view.
  GameObject* GetCellViewAtDataIndex(int index) const;
  // Every cell object made so far (shown or waiting for reuse).
  std::size_t createdCellCount() const { return created_; }
  std::size_t activeCellCount() const { return active_.size(); }

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override { Refresh(false); }

 private:
  void Refresh(bool refill);
  void Place(GameObject* cell, int index) const;
  bool Vertical() const;
  UiScrollView* scroll_ = nullptr;
  std::size_t scrollListener_ = 0;
  std::vector<float> starts_, sizes_;
  std::map<int, GameObject*> active_;
  std::vector<GameObject*> spare_;
  std::size_t created_ = 0;
  int first_ = -1, last_ = -1;
  bool loaded_ = false;
};

}  // namespace vt
