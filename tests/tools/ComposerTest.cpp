// The composer's songs: the recipe list the catalogue relies on, the music
// theory it builds on, and the levels and determinism of rendered excerpts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Master.h"
#include "Recipe.h"
#include "Renderer.h"
#include "Score.h"
#include "Theory.h"
#include "platform/Log.h"

namespace vt::composer {
namespace {

std::vector<SongRecipe> ShippedRecipes() {
  auto recipes = LoadRecipes(std::string(VT_SOURCE_DIR) + "/assets/songs/recipes.json");
  EXPECT_TRUE(recipes.has_value());
  return recipes.value_or(std::vector<SongRecipe>{});
}

TEST(SongRecipes, ShippedListFitsTheCatalogue) {
  auto songs = ShippedRecipes();
  ASSERT_GE(songs.size(), 8u);
  std::set<std::string> styles;
  int builtIn = 0;
  for (const SongRecipe& r : songs) {
    SCOPED_TRACE(r.title);
    styles.insert(r.style);
    EXPECT_GE(r.seconds, 90.0);
    EXPECT_LE(r.seconds, 180.0);
    const std::string ext = r.fileName.substr(r.fileName.find_last_of('.'));
    EXPECT_EQ(ext, r.builtIn ? ".ogg" : ".mp3");
    builtIn += r.builtIn;
  }
  EXPECT_EQ(builtIn, 4);
  EXPECT_TRUE(songs.front().builtIn) << "the first song plays at the first start without a download";
  EXPECT_EQ(styles.size(), songs.size()) << "every song has its own style";
}

TEST(SongRecipes, MalformedEntriesAreRefused) {
  const std::string good =
      R"({"id": 1, "fileName": "a.ogg", "title": "A", "singer": "S", "genal": "EDM", "style": "house", "bpm": 124,
          "seconds": 120, "seed": 3, "builtIn": true, "key": "A minor", "verse": ["i", "VI"], "chorus": ["iv", "V"]})";
  auto doc = [](const std::string& songs) { return R"({"songs": [)" + songs + "]}"; };
  ASSERT_TRUE(ParseRecipes(doc(good)).has_value());
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"unknown style", doc(with(R"("house")", R"("polka")"))},
      {"bad key", doc(with(R"("A minor")", R"("H minor")"))},
      {"bad numeral", doc(with(R"("iv")", R"("ix")"))},
      {"empty progression", doc(with(R"(["i", "VI"])", "[]"))},
      {"tempo out of range", doc(with("124", "20"))},
      {"missing field", doc(with(R"("singer": "S", )", ""))},
      {"path in file name", doc(with("a.ogg", "../a.ogg"))},
      {"duplicate id", doc(good + "," + with("a.ogg", "b.ogg"))},
      {"not json", "{songs"},
  };
  for (const auto& [name, text] : cases) {
    ScopedLogCapture log;
    EXPECT_FALSE(ParseRecipes(text).has_value()) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << name;
  }
}

TEST(MusicTheory, KeysAndChords) {
  struct Case {
    const char* key;
    const char* numeral;
    std::vector<int> pitchClasses;
  };
  const Case cases[] = {
      {"C major", "I", {0, 4, 7}},      {"C major", "V7", {7, 11, 2, 5}}, {"A minor", "i", {9, 0, 4}},
      {"A minor", "VI", {5, 9, 0}},    {"F# minor", "iv7", {11, 2, 6, 9}}, {"Eb major", "ii", {5, 8, 0}},
      {"D dorian", "IV", {7, 11, 2}},  {"G minor", "VIIsus4", {5, 10, 0}},
  };
  for (const Case& c : cases) {
    auto key = ParseKey(c.key);
    auto chord = ParseRoman(c.numeral);
    ASSERT_TRUE(key && chord) << c.key << " " << c.numeral;
    EXPECT_EQ(ChordPitchClasses(*key, *chord), c.pitchClasses) << c.key << " " << c.numeral;
  }
  EXPECT_FALSE(ParseKey("C bebop"));
  EXPECT_FALSE(ParseRoman("I9"));
}

TEST(MusicTheory, VoiceLeadingMovesVoicesLittle) {
  // C major to F major: C stays, E and G step up to F and A.
  EXPECT_EQ(VoiceLead({5, 9, 0}, {60, 64, 67}, 55, 76), (std::vector<int>{60, 65, 69}));
  // Through a whole progression no voice leaps more than a fourth.
  auto key = *ParseKey("A minor");
  std::vector<int> prev;
  for (const char* numeral : {"i", "VI", "III", "VII", "iv", "v", "i"}) {
    auto next = VoiceLead(ChordPitchClasses(key, *ParseRoman(numeral)), prev, 55, 74);
    ASSERT_EQ(next.size(), 3u);
    for (int n : next) {
      EXPECT_GE(n, 55);
      EXPECT_LE(n, 74);
    }
    if (!prev.empty()) {
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LE(std::abs(next[i] - prev[i]), 5) << numeral;
      }
    }
    prev = next;
  }
}

TEST(SongForm, FitsAnyLengthExactly) {
  const std::vector<SectionPlan> form = {{SectionKind::Intro, 8}, {SectionKind::Verse, 16}, {SectionKind::Build, 4},
                                         {SectionKind::Drop, 16}, {SectionKind::Outro, 8}};
  for (int total : {21, 40, 52, 53, 63, 90, 121}) {
    auto fitted = FitForm(form, total);
    int sum = 0;
    for (const auto& s : fitted) sum += s.bars;
    EXPECT_EQ(sum, total);
    ASSERT_EQ(fitted.size(), form.size());
    for (std::size_t i = 0; i + 1 < fitted.size(); ++i) {
      EXPECT_GE(fitted[i].bars, 4) << total;
      EXPECT_EQ(fitted[i].bars % 4, 0) << total;
    }
  }
}

// Every pitched note of every song stays in its key, and every song has a
// melody, a bass line and harmony.
TEST(SongScore, NotesStayInTheKey) {
  for (const SongRecipe& r : ShippedRecipes()) {
    SCOPED_TRACE(r.title);
    const Key key = *ParseKey(r.key);
    const Score score = Compose(r, *FindStyle(r.style));
    std::set<int> scale;
    for (int offset : key.scale) scale.insert((key.root + offset) % 12);
    for (Part part : {Part::Bass, Part::Chords, Part::Pad, Part::Arp, Part::Lead}) {
      for (const NoteEvent& note : score.Of(part)) {
        int pc = static_cast<int>(std::lround(note.pitch)) % 12;
        ASSERT_TRUE(scale.count(pc)) << "part " << static_cast<int>(part) << " pitch " << note.pitch;
        ASSERT_LE(note.start + note.length, r.seconds);
      }
    }
    EXPECT_GT(score.Of(Part::Lead).size(), 50u);
    EXPECT_GT(score.Of(Part::Bass).size(), 50u);
    EXPECT_FALSE(score.Of(Part::Pad).empty());
  }
}

// A pattern shorter than its bar would be read past its end; a longer one
// hides steps that never play.
TEST(SongStyles, PatternsSpanExactlyOneBar) {
  for (const Style& st : AllStyles()) {
    SCOPED_TRACE(std::string(st.name));
    ASSERT_TRUE(st.stepsPerBar == 16 || st.stepsPerBar == 12);
    for (const char* pattern : {st.kick, st.verseKick, st.snare, st.clap, st.hat, st.openHat, st.bass})
      EXPECT_EQ(std::string_view(pattern).size(), static_cast<std::size_t>(st.stepsPerBar)) << pattern;
  }
}

const SongRecipe& RecipeOfStyle(const std::vector<SongRecipe>& songs, const std::string& style) {
  auto it = std::find_if(songs.begin(), songs.end(), [&](const SongRecipe& r) { return r.style == style; });
  EXPECT_NE(it, songs.end()) << "no song in the style " << style;
  return it != songs.end() ? *it : songs.front();
}

// Where a note falls inside its beat, in 16ths (0 up to 4).
double StepInBeat(const NoteEvent& note, const Score& score) {
  const double beat = score.stepSeconds * 4.0;
  return std::fmod(note.start + 1e-9, beat) / score.stepSeconds;
}

// A waltz counts three: its bars last three beats, the bass and the big drum
// take the downbeat and the chords answer on two and three, never on one.
TEST(SongStyles, TheWaltzIsInThree) {
  const auto songs = ShippedRecipes();
  const SongRecipe& r = RecipeOfStyle(songs, "waltz");
  const Score score = Compose(r, *FindStyle(r.style));
  EXPECT_NEAR(score.barSeconds, 3.0 * 60.0 / r.bpm, 1e-9);
  const double tolerance = 0.012;  // the players' human timing
  auto inBar = [&](const NoteEvent& n) { return std::fmod(n.start + tolerance, score.barSeconds) - tolerance; };
  ASSERT_FALSE(score.Of(Part::Kick).empty());
  for (const NoteEvent& n : score.Of(Part::Kick)) EXPECT_NEAR(inBar(n), 0.0, tolerance) << n.start;
  int offDownbeat = 0;
  for (const Section& sec : score.sections) {
    if (sec.kind != SectionKind::Verse && sec.kind != SectionKind::Drop) continue;
    for (const NoteEvent& n : score.Of(Part::Chords)) {
      if (n.start < sec.start || n.start >= sec.end) continue;
      EXPECT_GT(inBar(n), score.barSeconds / 3.0 - tolerance) << n.start;
      ++offDownbeat;
    }
  }
  EXPECT_GT(offDownbeat, 100);
}

// A pentatonic tune leaves out the scale's fourth and seventh: the flute of
// the koto style never plays them, over any chord of its song.
TEST(SongStyles, ThePentatonicTuneSkipsTheFourthAndSeventh) {
  const auto songs = ShippedRecipes();
  const SongRecipe& r = RecipeOfStyle(songs, "koto");
  const Key key = *ParseKey(r.key);
  const int fourth = (key.root + key.scale[3]) % 12, seventh = (key.root + key.scale[6]) % 12;
  const Score score = Compose(r, *FindStyle(r.style));
  ASSERT_GT(score.Of(Part::Lead).size(), 50u);
  for (Part part : {Part::Lead, Part::Bass, Part::Chords, Part::Arp}) {
    for (const NoteEvent& n : score.Of(part)) {
      const int pc = static_cast<int>(std::lround(n.pitch)) % 12;
      ASSERT_NE(pc, fourth) << "part " << static_cast<int>(part) << " at " << n.start;
      ASSERT_NE(pc, seventh) << "part " << static_cast<int>(part) << " at " << n.start;
    }
  }
}

// A shuffle splits each beat long-short on the triplet: the blues rock's hats,
// bass and guitar fall on the beat or two thirds into it, never on the even 16ths.
TEST(SongStyles, TheBluesShuffleFallsOnTheTriplet) {
  const auto songs = ShippedRecipes();
  const SongRecipe& r = RecipeOfStyle(songs, "bluesrock");
  const Score score = Compose(r, *FindStyle(r.style));
  const double tolerance = 0.06;  // in 16ths, the human timing included
  for (Part part : {Part::Hat, Part::Chords}) {
    int triplets = 0;
    for (const Section& sec : score.sections) {
      if (sec.kind != SectionKind::Verse && sec.kind != SectionKind::Drop) continue;
      for (const NoteEvent& n : score.Of(part)) {
        if (n.start < sec.start || n.start >= sec.end) continue;
        const double at = StepInBeat(n, score);
        const bool onBeat = at < tolerance || at > 4.0 - tolerance;
        const bool onTriplet = std::abs(at - 8.0 / 3.0) < tolerance;
        EXPECT_TRUE(onBeat || onTriplet) << "part " << static_cast<int>(part) << " at " << n.start << " step " << at;
        triplets += onTriplet;
      }
    }
    EXPECT_GT(triplets, 100) << "part " << static_cast<int>(part);
  }
}

// Each genre, ten seconds from the end of its intro: safe peaks, sane level,
// never silent, and the same samples for the same seed.
TEST(SongRender, ExcerptsOfEveryGenre) {
  for (const SongRecipe& r : ShippedRecipes()) {
    SCOPED_TRACE(r.title);
    const Score score = Compose(r, *FindStyle(r.style));
    ASSERT_GT(score.introEnd, 0.0);
    EXPECT_LE(score.sections.back().end, r.seconds);
    RenderedSong song = RenderSong(r, score.introEnd, 10.0);
    ASSERT_EQ(song.interleaved.size(), static_cast<std::size_t>(std::llround(10.0 * 44100.0)) * 2);
    LevelStats levels = MeasureLevels(song.interleaved);
    EXPECT_LT(levels.peakDb, -1.0f);
    EXPECT_GT(levels.rmsDb, -24.0f);
    EXPECT_LT(levels.rmsDb, -7.0f);
    for (float windowDb : WindowRmsDb(song.interleaved, 2.0)) EXPECT_GT(windowDb, -40.0f);
    for (float v : song.interleaved) ASSERT_TRUE(std::isfinite(v));

    RenderedSong again = RenderSong(r, score.introEnd, 10.0);
    EXPECT_TRUE(again.interleaved == song.interleaved) << "same seed, same song";
    SongRecipe other = r;
    other.seed += 1;
    std::vector<float> head(song.interleaved.begin(), song.interleaved.begin() + 2 * 44100 * 3);
    EXPECT_FALSE(RenderSong(other, score.introEnd, 3.0).interleaved == head) << "the seed matters";
  }
}

}  // namespace
}  // namespace vt::composer
