#pragma once
// What the two end-of-song reward tracks share: the lose list (ids of refused
// items, stored as decimal numbers joined by "," under LIST_LOSE_ITEM, one
// list for every kind since item ids are unique), and the rule for the next
// item to offer: the first locked item of the kind by ascending id that is
// not on the lose list, or the first locked one when all of them are; none
// when nothing of the kind is locked.
#include <functional>
#include <string>
#include <vector>

namespace vt {

class AirCraftShopInfo;
class AlertInGame;
class Component;
class NodeItemInfo;
class VideoAnswer;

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

// Before an offer opens: false, with the no-connection alert shown, when the
// network is known to be unreachable; true otherwise (no check is no block).
bool NetworkAllowsOffer(const std::function<bool()>& isNetworkReachable, AlertInGame* alert);

// The player took an offered item, which pays after a rewarded video: with
// no video loaded (or in the editor) `reward` runs now; otherwise the video
// shows and only its answer runs `reward` or `skipped`.
void TakeWithVideo(VideoAnswer& answer, Component* owner, bool inEditor, std::function<void()> reward,
                   std::function<void()> skipped);

}  // namespace reward_items
}  // namespace vt
