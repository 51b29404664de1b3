#pragma once
// The names of the stored keys: the save format of the player's progress.
// Changing a string here loses that value for every player. Fields marked
// "reserved" are read and written by nothing; they keep their strings taken.
// Conventions every key follows: booleans are ints (1 = true), keys that carry
// an id are a prefix with the decimal id appended (WithId), and every write is
// saved at once unless the key's writer says otherwise.
#include <array>
#include <string>
#include <string_view>

namespace vt {

class PrefsKey {
 public:
  static constexpr const char* PLAYER_GOLD = "p_gold";                       // int, 0: the player's gold
  static constexpr const char* PLAYER_NAME = "p_name";                       // string: the chosen name
  static constexpr const char* COUNT_SPIN = "p_spin_count";                  // int, 0: free lucky spins
  static constexpr const char* LANGUAGE_FIRST_SETUP = "languagefirstsetup";  // int, 1 until the first language choice
  static constexpr const char* LAST_LOGIN = "p_last_login";                  // int, 0: day the video-spin count was reset
  static constexpr const char* LAST_DAY_LOGIN = "p_day_login";               // int, 0: day the login reward was taken
  static constexpr const char* FirstLogin = "firstloginnew";                 // int, 1 until the first start is done
  static constexpr const char* SPIN_VIDEO_REWARD_COUNT_PER_DAY = "spinvideorewardcount";  // int, 0
  static constexpr const char* COMBO_MAX = "combomax";                       // reserved
  static constexpr const char* POINT_MAX = "pointmax";                       // reserved
  static constexpr const char* FINISH_SONG_COUNT = "finishsong";             // int, 0: songs finished, all modes
  static constexpr const char* COLLECT_SONG_COUNT = "collectsong2";          // int, 0: new songs collected
  static constexpr const char* COLLECT_FINISH_EASY = "collectfinisheasy";    // int, 0
  static constexpr const char* COLLECT_FINISH_NORMAL = "collectfinishnormal";  // int, 0
  static constexpr const char* COLLECT_FINISH_HARD = "collectfinishhard";    // int, 0
  static constexpr const char* COLLECT_FINISH_LEGEND = "collectfinishlegend";  // int, 0
  static constexpr const char* COLLECT_3_STAR = "collect3star";              // int, 0: three-star finishes
  static constexpr const char* COLLECT_AIRCRAFTS = "collectaircrafts";       // int, 0: aircraft unlocked
  static constexpr const char* COLLECT_NODE_SKIN = "collectnodeskin";        // int, 0: node skins unlocked
  static constexpr const char* REVIVE_COUNT = "revivecount";                 // int, 0: revives used
  static constexpr const char* TOTAL_POINT_MAX = "totalpointmax";            // reserved
  static constexpr const char* SHARE_FB_COUNT = "sharefbcount";              // int, 0: shares made
  static constexpr const char* SOUND_FX_ON_OFF = "soundfxonoff";             // int, 1: slash sounds on
  static constexpr const char* HIGH_EFFECT_ON_OFF = "hifxonoff";             // int, 1: high-quality effects on
  static constexpr const char* ENABLE_EFFECT = "enableeffect";               // int, 1: effects enabled
  static constexpr const char* LIFE = "currlifenumber";                      // reserved
  static constexpr const char* LIFE_START_TIME_COUNTER = "lifetimecounterstring";  // reserved
  static constexpr const char* PLAYER_RATE_GAME = "boolplayerrategame";      // int, 0: 1 once the player chose to rate
  static constexpr const char* ID_NEW_UNLOCK_SONG = "lastsongunlock";        // int, 0: song last started or collected
  static constexpr const char* MY_VERSION = "myversion";                     // string: version at first start (no flush)
  static constexpr const char* FIRST_LOGIN_PVP = "firstloginpvp";            // reserved
  static constexpr const char* CHANGE_NAME = "changename";                   // int, 0: 1 once a name was saved
  static constexpr const char* PVP_WIN_COUNT = "pvpwincount";                // reserved
  static constexpr const char* PVP_TOTAL_MATCH = "pvptotalmatch";            // reserved
  static constexpr const char* UNLOCK_PVP = "unlockpvpfunction";             // reserved
  static constexpr const char* UNLOCK_CHAMPIONS_LEAGUE = "unlockchampionsleaguefunction";  // reserved
  static constexpr const char* UNLOCK_UPLOAD_MUSIC = "unlockuploadmusic";    // reserved
  static constexpr const char* FIRST_UPLOAD_MUSIC = "firstuploadmusic";      // reserved
  static constexpr const char* BONUS_LIFE_6_STAR = "bonuslife6star";         // reserved
  static constexpr const char* BONUS_LIFE_20_STAR = "bonuslife20star";       // reserved
  static constexpr const char* FIRST_PLAY_ITEM = "firstplayitem";            // reserved
  static constexpr const char* MY_VERSION_GAME = "myversiongame";            // reserved
  static constexpr const char* ASK_PERMISSION_COUNT = "askpermissioncount";  // int, 0: storage permission asks
  static constexpr const char* COUNT_ENDGAME_REWARD_2 = "countendgamereward2";  // int, 0: check-mark reward progress
  static constexpr const char* COUNT_STAR_REWARD = "countestarreward";       // int, 0: star-store reward progress
  static constexpr const char* LIST_LOSE_ITEM = "listloseitem";              // string: passed-over item ids, "1,2,3"
  static constexpr const char* COUNT_TAKE_FROM_STORE_STAR = "counttakefromstorestar";  // int, 0

  // Every field above, in declaration order.
  static constexpr const char* Declared[] = {
      PLAYER_GOLD, PLAYER_NAME, COUNT_SPIN, LANGUAGE_FIRST_SETUP, LAST_LOGIN, LAST_DAY_LOGIN, FirstLogin,
      SPIN_VIDEO_REWARD_COUNT_PER_DAY, COMBO_MAX, POINT_MAX, FINISH_SONG_COUNT, COLLECT_SONG_COUNT,
      COLLECT_FINISH_EASY, COLLECT_FINISH_NORMAL, COLLECT_FINISH_HARD, COLLECT_FINISH_LEGEND, COLLECT_3_STAR,
      COLLECT_AIRCRAFTS, COLLECT_NODE_SKIN, REVIVE_COUNT, TOTAL_POINT_MAX, SHARE_FB_COUNT, SOUND_FX_ON_OFF,
      HIGH_EFFECT_ON_OFF, ENABLE_EFFECT, LIFE, LIFE_START_TIME_COUNTER, PLAYER_RATE_GAME, ID_NEW_UNLOCK_SONG,
      MY_VERSION, FIRST_LOGIN_PVP, CHANGE_NAME, PVP_WIN_COUNT, PVP_TOTAL_MATCH, UNLOCK_PVP,
      UNLOCK_CHAMPIONS_LEAGUE, UNLOCK_UPLOAD_MUSIC, FIRST_UPLOAD_MUSIC, BONUS_LIFE_6_STAR, BONUS_LIFE_20_STAR,
      FIRST_PLAY_ITEM, MY_VERSION_GAME, ASK_PERMISSION_COUNT, COUNT_ENDGAME_REWARD_2, COUNT_STAR_REWARD,
      LIST_LOSE_ITEM, COUNT_TAKE_FROM_STORE_STAR};

  // The keys the game uses under literal names, gathered here so that
  // every stored string is found in one file. Writers of the last four do not
  // save at once.
  static constexpr const char* SONG_MODE_STAR = "songmodestar";         // + song-mode id: int, 0: best stars 0..3
  static constexpr const char* SONG_MODE_POINT = "songmodepoint";       // + song-mode id: int, 0: best points
  static constexpr const char* QUEST_TAKED = "questtaked";              // + quest id: int, 0: reward taken
  static constexpr const char* DAILY_REWARD_TAKED = "keyDailyRewardTaked";  // + reward id: int, 0: reward taken
  static constexpr const char* REWARD_COUNT = "rewardcount";            // int, 0: rating prompts shown (0..2)
  static constexpr const char* LOCAL_SONGS_DATA = "localsongsdata";     // string: own songs as JSON
  static constexpr const char* COUNT_GOLD_REWARD_VIDEO = "countgoldrewardvideo";  // int, 0: free-gold videos today
  static constexpr const char* COUNT_GOLD_REWARD_DAY = "countgoldrewardday";      // int, -1: calendar date (yyyymmdd) that count was reset
  static constexpr const char* ACTIVE_VIBRATE = "activeVibrate";        // int, 0: inverted, 1 = vibration off
  static constexpr const char* VALUE_SENSITIVE = "valuesensitive";      // float, 1.0: steering sensitivity
  static constexpr const char* IS_MUTE = "ismute";                      // int, 0: 1 = music muted
  // Milliseconds the player hears the music
  // after the clock reports it (positive) or before (negative); the play's
  // frame clock runs that much behind so nodes meet the goal on the beat heard.
  static constexpr const char* AUDIO_OFFSET_MS = "audiooffsetms";       // int, 0: -500..500
  static constexpr const char* VISUAL_OFFSET_MS = "visualoffsetms";     // int, 0: -500..500, the display's lag behind the sound
  // The settings screen's sound levels and window shape. The window's
  // size is in points; 0 keeps the game's default size.
  static constexpr const char* MUSIC_VOLUME = "musicvolume";            // float, 1.0: 0..1
  static constexpr const char* EFFECTS_VOLUME = "effectsvolume";        // float, 1.0: 0..1
  static constexpr const char* FULLSCREEN = "fullscreen";               // int, 0: 1 = fullscreen
  static constexpr const char* WINDOW_WIDTH = "windowwidth";            // int, 0
  static constexpr const char* WINDOW_HEIGHT = "windowheight";          // int, 0
  // Whether the first-start tutorial (the dialogue and the teaching
  // play) has been shown or skipped; settings can show it again.
  static constexpr const char* TUTORIAL_SEEN = "tutorialseen";          // int, 0: 1 = shown once
  // The first start asks the player's name once, after the tutorial
  // (or its skip); 1 from the first start until that question is answered.
  static constexpr const char* ASK_NAME = "askname";                    // int, 0: 1 = still to ask
  // For the matches: the player's last play of a catalogue song mode
  // ("total,maxCombo,misses,perfect,great"), the finished catalogue plays,
  // the open league as JSON, its stake while open, a damaged league text
  // kept aside, and the league titles won.
  static constexpr const char* SONG_EXPERIENCE = "songexperience";      // + song id * 10 + mode: string
  static constexpr const char* FINISHED_PLAYS = "finishedplays";        // int, 0
  static constexpr const char* LEAGUE_RECORD = "championleague";        // string: JSON, empty when none
  static constexpr const char* LEAGUE_STAKE = "championleaguestake";    // int, 0: gold held by the open league
  static constexpr const char* LEAGUE_DAMAGED = "championleaguedamaged";  // string: the last damaged record
  static constexpr const char* LEAGUE_TITLES = "championleaguetitles";  // int, 0: leagues won
  // Beside the day numbers: the calendar dates (yyyymmdd,
  // see LocalDate) of the last login reward and of the last video-spin reset,
  // so the daily resets compare whole dates rather than the day of the month.
  static constexpr const char* LAST_DAY_LOGIN_DATE = "p_day_login_date";  // int, 0: date the login reward was taken
  static constexpr const char* LAST_LOGIN_DATE = "p_last_login_date";     // int, 0: date the video-spin count was reset
  // Key + catalogue song id: int, 0: 1 once the song was first downloaded
  // (counted once as a collected song).
  static constexpr const char* SONG_COLLECTED = "songcollected";
  // A soft tick on every node shot in own-music plays (which play no
  // shot sounds).
  static constexpr const char* HIT_SOUNDS = "hitsounds";               // int, 1: 1 = ticks on
  // How the player steers on a desktop (SteeringSettings): the mouse's
  // position or a drag, the keys that step a lane left and right (two each,
  // by name), the lanes a second a held key glides, and whether a pad's stick
  // places the cross-hair or steps lanes.
  static constexpr const char* STEERING_MODE = "steeringmode";      // int, 0: 0 = pointer, 1 = drag
  static constexpr const char* STEER_LEFT_KEYS = "steerleftkeys";   // string, "Left,A"
  static constexpr const char* STEER_RIGHT_KEYS = "steerrightkeys"; // string, "Right,D"
  static constexpr const char* STEER_GLIDE_RATE = "steerglide";     // float, 8.0: lanes a second, 3..20
  static constexpr const char* STICK_MODE = "stickmode";            // int, 0: 0 = place, 1 = step lanes
  // The order of the MY MUSIC list (OwnSongSort: 0 added, 1 title,
  // 2 artist, 3 length, 4 best score, 5 recently played).
  static constexpr const char* OWN_SONG_SORT = "ownsongsort";       // int, 0

  // A key that carries an id: the prefix directly followed by the decimal id.
  static std::string WithId(std::string_view prefix, long long id) {
    return std::string(prefix) + std::to_string(id);
  }
};

}  // namespace vt
