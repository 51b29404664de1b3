#pragma once
// The home screen's match popups: the versus stake and matchmaking popup,
// the champions league panel with its bracket and pairing screen, and the
// player's records behind RANKING.
namespace vt {

class ChampionLeagueUI;
class FindOpponentUI;
class GameObject;
class RecordsUI;

FindOpponentUI* BuildVersusPopup(GameObject* canvas);
ChampionLeagueUI* BuildLeaguePanel(GameObject* canvas);
RecordsUI* BuildRecordsPanel(GameObject* canvas);

}  // namespace vt
