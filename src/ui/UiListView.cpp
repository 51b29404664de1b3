#include "ui/UiListView.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiScrollView.h"

namespace vt {

void UiListView::Awake() {
  scroll_ = gameObject()->GetComponent<UiScrollView>();
  if (!scroll_) {
    LogWarning("UiListView without a UiScrollView on " + gameObject()->name);
    return;
  }
  scrollListener_ = scroll_->onValueChanged.AddListener([this](Vec2) { Refresh(false); });
}

void UiListView::OnDestroy() {
  if (scroll_) scroll_->onValueChanged.RemoveListener(scrollListener_);
}

bool UiListView::Vertical() const { return !scroll_ || scroll_->vertical || !scroll_->horizontal; }

void UiListView::ReloadData() {
  // A list filled as its panel comes on may be asked before its own Awake.
  if (!scroll_) scroll_ = gameObject()->GetComponent<UiScrollView>();
  loaded_ = true;
  starts_.clear();
  sizes_.clear();
  const int n = dataSource ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
  float at = padding;
  for (int i = 0; i < n; ++i) {
    const float size = std::max(1.0f, dataSource->GetCellViewSize(*this, i));
    starts_.push_back(at);
    sizes_.push_back(size);
    at += size + (i + 1 < n ? spacing : 0);
  }
  const float length = at + padding;
  if (scroll_ && scroll_->content) {
    RectTransform* c = scroll_->content;
    c->pivot = {0, 0};
    if (Vertical()) {
      c->anchorMin = {0, 0};
      c->anchorMax = {1, 0};
      c->sizeDelta = {0, length};
    } else {
      c->anchorMin = {0, 0};
      c->anchorMax = {0, 1};
      c->sizeDelta = {length, 0};
    }
  }
  Refresh(true);
}

void UiListView::JumpToDataIndex(int index) {
  if (!scroll_ || starts_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(starts_.size()) - 1);
  const float at = starts_[static_cast<std::size_t>(index)];
  scroll_->StopMovement();
  scroll_->SetOffset(Vertical() ? Vec2{0, at} : Vec2{at, 0});
  Refresh(false);
}

GameObject* UiListView::GetCellViewAtDataIndex(int index) const {
  auto it = active_.find(index);
  return it == active_.end() ? nullptr : it->second;
}

void UiListView::Place(GameObject* cell, int index) const {
  auto* rt = cell->GetComponent<RectTransform>();
  if (!rt) rt = cell->AddComponent<RectTransform>();
  const auto i = static_cast<std::size_t>(index);
  rt->pivot = {0, 0};
  if (Vertical()) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->anchoredPosition = {0, starts_[i]};
    rt->sizeDelta = {0, sizes_[i]};
  } else {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 1};
    rt->anchoredPosition = {starts_[i], 0};
    rt->sizeDelta = {sizes_[i], 0};
  }
}

void UiListView::Refresh(bool refill) {
  if (!loaded_ || !scroll_ || !scroll_->content || !dataSource) return;
  const bool vertical = Vertical();
  const Vec2 view = scroll_->ViewSize();
  const float from = vertical ? scroll_->offset().y : scroll_->offset().x;
  const float to = from + (vertical ? view.y : view.x);
  int first = -1, last = -1;
  // Cells overlapping [from, to): the first whose end passes `from`, then on
  // while they start before `to`.
  auto it = std::upper_bound(starts_.begin(), starts_.end(), from);
  int i = static_cast<int>(it - starts_.begin()) - 1;
  if (i < 0) i = 0;
  for (; i < static_cast<int>(starts_.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (starts_[k] + sizes_[k] <= from) continue;
    if (starts_[k] >= to) break;
    if (first < 0) first = i;
    last = i;
  }
  first_ = first;
  last_ = last;
  for (auto a = active_.begin(); a != active_.end();) {
    if (a->first < first || a->first > last) {
      a->second->SetActive(false);
      spare_.push_back(a->second);
      a = active_.erase(a);
    } else {
      ++a;
    }
  }
  if (first < 0) return;
  for (int index = first; index <= last; ++index) {
    auto found = active_.find(index);
    if (found != active_.end()) {
      if (refill) {
        Place(found->second, index);
        dataSource->FillCellView(*this, found->second, index);
      }
      continue;
    }
    GameObject* cell = nullptr;
    if (!spare_.empty()) {
      cell = spare_.back();
      spare_.pop_back();
      cell->SetActive(true);
    } else {
      cell = dataSource->CreateCellView(*this, scroll_->content->gameObject());
      if (!cell) {
        LogWarning("UiListView: the data source made no cell");
        return;
      }
      ++created_;
    }
    active_[index] = cell;
    Place(cell, index);
    dataSource->FillCellView(*this, cell, index);
  }
}

}  // namespace vt
