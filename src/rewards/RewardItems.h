#pragma once
// What the two end-of-song reward tracks share: the lose list (ids of refused
// items, stored as decimal numbers joined by "," under LIST_LOSE_ITEM, one
// list for every kind since item ids are unique), and the rule for the next
// item to offer: the first locked item of the kind by ascending id that is
// not on the lose list, or the first locked one when all of them are; none
// when nothing of the kind is locked.
#include <string>
#include <vector>

namespace vt {

class AirCraftShopInfo;
class NodeItemInfo;

namespace reward_items {

// Unparsable entries are skipped (and logged).
std::vector<int> ParseLoseList(const std::string& text);
std::string FormatLoseList(const std::vector<int>& ids);

std::vector<int> LoseList();
// Appends the id and stores the list (an empty list is never written).
void AddToLoseList(int id);

AirCraftShopInfo* NextAirCraft();
NodeItemInfo* NextNodeSkin();

// Counters whose negative writes are ignored.
int Count(const char* key);
void SetCount(const char* key, int value);

}  // namespace reward_items
}  // namespace vt
