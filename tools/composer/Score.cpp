/*
 * Writes a song as timed note events per part. Compose runs a Composer once: the style's form is
 * fitted to the bars available, chords are planned for the bars, melody cells are drawn, and each
 * section then turns these plans into notes. The plans must exist before any section is composed,
 * since the bar and melody writers read them, and planning the melodies also seeds the timing and
 * drum streams. Notes enter the score through Add, which enforces the song's end, and the parts
 * are sorted by start time last.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Rng.h"
#include "Theory.h"

namespace vt::composer {

namespace {

using K = SectionKind;

// Harmony of one bar; `bars_` holds these by bar number counted from the start of the song. The
// bass notes are MIDI pitches too.
struct BarHarmony {
  Chord chord;
  std::vector<int> voicing;  // sorted MIDI notes
  int bassRoot = 36;
  int bassFifth = 43;
};

// One note of a one-bar melodic cell: grid step, length in steps, scale-step move.
struct MotifNote {
  int step;
  int length;
  int move;
};
using Motif = std::vector<MotifNote>;

Motif MakeMotif(Rng& rng, float density, int steps) {
  // Half of the entries move by a single scale step, so lines mostly walk and seldom leap.
  static const int kMoves[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 2, -3, 3};
  Motif m;
  for (int s = 0; s < steps; ++s) {
    // Beats are likeliest, then eighths, then the sixteenths between. At density 0.6 the chances
    // are 0.78, about 0.59 and about 0.23. Step 0 gets a note without a draw.
    float w = s % 4 == 0 ? 1.0f : s % 2 == 0 ? 0.75f : 0.3f;
    float p = std::min(0.95f, density * w * 1.3f);
    if (s == 0 || rng.Chance(p)) m.push_back({s, 1, kMoves[rng.Int(0, 12)]});
  }
  // A cell this sparse is replaced by a fixed one. Its last note starts at step 8, so it fits a
  // 12-step bar, and the loop below sets its lengths anew.
  if (m.size() < 3) m = {{0, 2, 0}, {4, 2, 1}, {8, 4, -1}};
  for (std::size_t i = 0; i < m.size(); ++i) {
    int next = i + 1 < m.size() ? m[i + 1].step : steps;
    int gap = next - m[i].step;
    // Short gaps are filled completely. Longer ones get a note of two to four steps, cut to the
    // gap, so notes cannot overlap: a gap of 6 leaves at least two steps of rest.
    m[i].length = gap <= 2 ? gap : std::min(gap, rng.Int(2, 5));
  }
  // The cell begins on the pitch the melody has already reached; PlayMelody carries it over from
  // the cell before.
  m[0].move = 0;
  return m;
}

// Same rhythm, the ending changed: the last note(s) take new moves.
Motif Vary(Motif m, Rng& rng) {
  static const int kMoves[] = {-2, -1, 1, 2, 3};
  // Needs a cell with at least one note. The cell is passed by value, so the caller's original
  // keeps its ending.
  std::size_t n = m.size();
  m[n - 1].move = kMoves[rng.Int(0, 5)];
  if (n > 3 && rng.Chance(0.5)) m[n - 2].move = -m[n - 2].move;
  return m;
}

// The first two beats of a cell, then a note held to the bar's end to close the phrase.
Motif Cadence(const Motif& a, int steps) {
  Motif m;
  for (const MotifNote& n : a)
    if (n.step < 8) m.push_back({n.step, std::min(n.length, 8 - n.step), n.move});
  // The closing note lasts 7 steps in a 16-step bar and 3 in a 12-step bar, leaving one step free
  // before the next cell.
  m.push_back({8, steps - 9, -1});
  return m;
}

bool IsChordDegree(int degree, const Chord& chord) {
  // The second modulo folds negative degrees into the octave: -1 becomes 6.
  int d = ((degree % 7) + 7) % 7;
  for (int c : chord.Degrees())
    if (((c % 7) + 7) % 7 == d) return true;
  return false;
}

int NearestChordDegree(int degree, const Chord& chord) {
  // Tries nearer degrees first and the lower of two equally near ones: against chord degrees 0, 2
  // and 4, degree 3 becomes 2. With no match the degree is returned as it came.
  for (int off : {0, -1, 1, -2, 2, -3, 3})
    if (IsChordDegree(degree + off, chord)) return degree + off;
  return degree;
}

class Composer {
 public:
  Composer(const SongRecipe& recipe, const Style& style)
      : r_(recipe), st_(style), key_(*ParseKey(recipe.key)), rng_(recipe.seed), steps_(style.stepsPerBar) {}

  Score Run() {
    // A step is a sixteenth: 0.125 s at 120 bpm.
    score_.stepSeconds = 60.0 / r_.bpm / 4.0;
    score_.barSeconds = score_.stepSeconds * steps_;
    score_.seconds = r_.seconds;
    // Aims to end the bars two seconds early, leaving room for the final chord. Rounding up or the
    // minimum of 12 can overshoot, so the loop below takes bars off again: 60 s at 60 bpm in 4/4
    // gives 14.5, rounded to 15 bars, which would end at 60 s, so 14 remain.
    int totalBars = std::max(12, static_cast<int>(std::lround((r_.seconds - 2.0) / score_.barSeconds)));
    while (totalBars * score_.barSeconds > r_.seconds - 0.5) --totalBars;
    int bar = 0;
    for (const SectionPlan& plan : FitForm(st_.form, totalBars)) {
      score_.sections.push_back({plan.kind, bar, plan.bars, bar * score_.barSeconds, (bar + plan.bars) * score_.barSeconds});
      bar += plan.bars;
    }
    score_.introEnd = score_.sections.size() > 1 ? score_.sections[1].start : 0.0;
    PlanHarmony(totalBars);
    PlanMelodies();
    for (std::size_t i = 0; i < score_.sections.size(); ++i) ComposeSection(i);
    // Jitter and octave doubling add notes out of time order. The sort is stable so that equal
    // starts keep a fixed order, since the renderer derives seeds and drum variants from a note's
    // index.
    for (auto& part : score_.parts)
      std::stable_sort(part.begin(), part.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    // Moves the score out, so a Composer can run once.
    return std::move(score_);
  }

 private:
  double Time(int bar, double step) {
    // Swing delays the odd sixteenths by a fraction of a step. At 120 bpm in 4/4 with swing 0.2,
    // step 5 of bar 2 falls at (32 + 5 + 0.2) * 0.125 = 4.65 s.
    double swing = (static_cast<int>(step) % 2 == 1) ? st_.swing : 0.0;
    return (bar * static_cast<double>(steps_) + step + swing) * score_.stepSeconds;
  }
  // In seconds, early or late. Every draw advances the shared stream, so changing the order of
  // calls changes the timing of later notes.
  double Jitter() { return st_.humanize > 0.0f ? humanRng_.Range(-st_.humanize, st_.humanize) : 0.0; }

  // Notes are cut to end 0.8 s before the file does, leaving room for their release.
  void Add(Part p, double start, double length, float pitch, float velocity, float bright) {
    length = std::min(length, score_.seconds - 0.8 - start);
    // Also catches notes starting after the cut-off, whose length is now negative. In a 60 s song
    // a one-second note at 58.9 s is cut to 0.3 s, and one at 59.3 s is dropped.
    if (length < 0.03) return;
    // Jitter can pull a note on the first beat before zero, hence the clamp on the start.
    score_.Of(p).push_back({std::max(0.0, start), length, pitch, std::clamp(velocity, 0.05f, 1.0f), bright});
  }

  void PlanHarmony(int totalBars) {
    // Places the key's root in the octave around the style's bass tonic, from 5 semitones below to
    // 6 above. With bassTonic 36 and root 9 this gives 45, which the next line lowers to 33.
    int tonicBass = st_.bassTonic + ((key_.root - st_.bassTonic) % 12 + 12) % 12;
    if (tonicBass - st_.bassTonic > 6) tonicBass -= 12;
    std::vector<int> previous;
    bars_.resize(static_cast<std::size_t>(totalBars));
    for (const Section& sec : score_.sections) {
      const auto& prog = (sec.kind == K::Drop || sec.kind == K::Build) ? r_.chorus : r_.verse;
      for (int b = 0; b < sec.bars; ++b) {
        // The progression restarts with each section. With two bars per chord and four chords,
        // bars 0 and 1 take the first chord and bar 8 comes back to it.
        std::size_t idx = static_cast<std::size_t>(b / st_.barsPerChord) % prog.size();
        BarHarmony h;
        h.chord = *ParseRoman(prog[idx]);
        if (st_.name == "lofi" && !h.chord.sus4) h.chord.seventh = true;
        // A held chord keeps its voicing. `previous` lives outside the section loop, so voices
        // also lead smoothly from one section into the next.
        if (b % st_.barsPerChord == 0 || previous.empty())
          previous = VoiceLead(ChordPitchClasses(key_, h.chord), previous, st_.chordLow, st_.chordHigh);
        h.voicing = previous;
        int degree = h.chord.degree;
        // Chords on the two highest scale degrees are rooted below the tonic to keep the bass low:
        // in a major key with tonic 36, degree 5 is 45 and becomes 33.
        h.bassRoot = key_.DegreeToMidi(degree, tonicBass) - (degree >= 5 ? 12 : 0);
        // Measures the fifth in the scale before the octave drop, then stacks it on the final
        // root, so it stays above the root.
        h.bassFifth = h.bassRoot + (key_.DegreeToMidi(degree + 4, tonicBass) - key_.DegreeToMidi(degree, tonicBass));
        bars_[static_cast<std::size_t>(sec.firstBar + b)] = h;
      }
    }
  }

  void PlanMelodies() {
    // Fork also advances `rng_`, so the order of the three forks matters as well as their salts.
    // Separate streams let drum or timing draws change without altering the melody.
    Rng mel = rng_.Fork(1);
    Motif a = MakeMotif(mel, st_.leadDensity, steps_);
    Motif b = MakeMotif(mel, st_.leadDensity, steps_);
    Motif a2 = Vary(a, mel);
    Motif b2 = Vary(b, mel);
    // Two phrases of four cells, each closed by a cadence. PlayMelody relies on this layout: it
    // restarts the pitch at cells 0 and 4.
    hook_ = {a, a2, b, Cadence(a, steps_), a, a2, b2, Cadence(a2, steps_)};
    Motif c = MakeMotif(mel, st_.leadDensity * 0.6f, steps_);
    Motif d = MakeMotif(mel, st_.leadDensity * 0.6f, steps_);
    // Sparser than the hook, with an empty cell second in each phrase as a rest.
    verse_ = {c, Motif{}, d, Cadence(c, steps_), c, Motif{}, Vary(d, mel), Cadence(c, steps_)};
    humanRng_ = rng_.Fork(2);
    drumRng_ = rng_.Fork(3);
  }

  // A pentatonic style's melody steps past the scale's fourth and seventh, on
  // in the direction it was moving.
  int Singable(int degree, int move) const {
    if (!st_.pentatonic) return degree;
    int d = ((degree % 7) + 7) % 7;
    // One step is enough, because 3 and 6 are not neighbours: 3 becomes 4 going up and 2 going
    // down. A move of zero counts as up.
    if (d == 3 || d == 6) return degree + (move < 0 ? -1 : 1);
    return degree;
  }

  // Plays eight cells of melody over the section's bars from `fromBar`.
  void PlayMelody(const Section& sec, const std::vector<Motif>& cells, int fromBar, int toBar, float velocity,
                  float bright, bool octaveDouble) {
    const int stretch = st_.leadStretch;
    // The highest root of the key at or below the middle of the lead range: for a range of 60 to
    // 84 and root 9, the middle is 72 and the tonic 69.
    const int tonic = (st_.leadLow + st_.leadHigh) / 2 - (((st_.leadLow + st_.leadHigh) / 2 - key_.root) % 12 + 12) % 12;
    int degree = 0;
    for (int bar = fromBar; bar < toBar; bar += stretch) {
      // Counted from the section's first bar, so the melody starts at cell 0 there, and each cell
      // spans `stretch` bars.
      int cellIndex = ((bar - sec.firstBar) / stretch) % 8;
      const Motif& cell = cells[static_cast<std::size_t>(cellIndex)];
      bool phraseStart = cellIndex % 4 == 0;
      for (std::size_t i = 0; i < cell.size(); ++i) {
        const MotifNote& n = cell[i];
        int absStep = n.step * stretch;
        // A stretched cell crosses bar lines: with stretch 2 and 16 steps, cell step 10 becomes
        // step 20, which is step 4 of the next bar. The chord is looked up for that bar, and notes
        // past `toBar` are dropped.
        int noteBar = bar + absStep / steps_;
        if (noteBar >= toBar) break;
        const Chord& chord = bars_[static_cast<std::size_t>(noteBar)].chord;
        if (i == 0 && phraseStart) {
          // Each phrase starts afresh on the chord note nearest the fifth above the tonic, so the
          // line cannot drift over a long section.
          degree = NearestChordDegree(key_.MidiToDegree(tonic + 7, tonic) , chord);
        } else {
          degree += n.move;
        }
        // Notes on the half bar or held for four steps or more must fit the chord; shorter ones
        // may pass between chord notes.
        bool strong = n.step % 8 == 0 || n.length * stretch >= 4;
        if (strong) degree = NearestChordDegree(degree, chord);
        if (cellIndex % 4 == 3 && n.step == 8) {  // cadence note: root or third
          degree = NearestChordDegree(degree, chord);
        }
        // Runs after the chord snap and so has the last word: in a pentatonic style it can move a
        // note off the chord.
        degree = Singable(degree, n.move);
        int midi = key_.DegreeToMidi(degree, tonic);
        // Folds the line back three degrees at a time instead of a full octave. `degree` itself
        // changes, so the following moves continue from the new place. The loop below does the
        // same from the other side.
        while (midi > st_.leadHigh) {
          degree -= 3;
          if (strong) degree = NearestChordDegree(degree, chord);
          degree = Singable(degree, -1);
          midi = key_.DegreeToMidi(degree, tonic);
        }
        while (midi < st_.leadLow) {
          degree += 3;
          if (strong) degree = NearestChordDegree(degree, chord);
          degree = Singable(degree, 1);
          midi = key_.DegreeToMidi(degree, tonic);
        }
        double start = Time(noteBar, absStep % steps_) + Jitter();
        double length = n.length * stretch * score_.stepSeconds * 0.92;
        float vel = velocity * (n.step % 4 == 0 ? 1.0f : 0.85f);
        Add(Part::Lead, start, length, static_cast<float>(midi), vel, bright);
        // The upper octave may go above `leadHigh`, since the range check covers the main note.
        if (octaveDouble) Add(Part::Lead, start, length, static_cast<float>(midi + 12), vel * 0.45f, bright);
      }
    }
  }

  void DrumBar(int bar, const char* pattern, Part part, float velocity, float bright) {
    for (int s = 0; s < steps_; ++s) {
      // 'x' is a full stroke, 'g' a ghost stroke, and other characters are silent. The pattern
      // needs at least `steps_` characters; longer ones are cut, so 16-step patterns also serve a
      // 12-step bar.
      char c = pattern[s];
      if (c != 'x' && c != 'g') continue;
      float v = c == 'g' ? 0.35f : 1.0f;
      if (part == Part::Hat) v *= s % 2 == 0 ? (s % 4 == 0 ? 0.85f : 0.7f) : 0.5f;
      v *= velocity * (1.0f + static_cast<float>(drumRng_.Range(-0.07, 0.07)));
      // The kick gets no random timing, so it stays steady under the other parts, and the ducking
      // derived from it does too.
      double jitter = part == Part::Kick ? 0.0 : Jitter();
      Add(part, Time(bar, s) + jitter, score_.stepSeconds, 60.0f, v, bright);
    }
  }

  // Fills and build-up rolls go to the snare when the style plays one, even
  // only in ghost strokes, else to the clap.
  bool HasSnare() const { return std::string_view(st_.snare).find_first_of("xg") != std::string_view::npos; }

  void Fill(int bar, float velocity) {
    Part p = HasSnare() ? Part::Snare : Part::Clap;
    // Four rising strokes on the last beat: 0.55, 0.67, 0.79 and 0.91 of the given velocity.
    for (int s = steps_ - 4; s < steps_; ++s)
      Add(p, Time(bar, s), score_.stepSeconds, 60.0f, velocity * (0.55f + 0.12f * (s - steps_ + 4)), 1.0f);
  }

  void BassBar(int bar, float velocity, float bright, const char* pattern) {
    const BarHarmony& h = bars_[static_cast<std::size_t>(bar)];
    for (int s = 0; s < steps_; ++s) {
      char c = pattern[s];
      // A '-' belongs to the note before it, whose length is counted below. "R--." is thus one
      // note of three steps.
      if (c == '.' || c == '-') continue;
      int len = 1;
      while (s + len < steps_ && pattern[s + len] == '-') ++len;
      // 'O' is the root an octave up, 'L' an octave down and 'F' the fifth; other letters play the
      // root.
      int pitch = h.bassRoot + (c == 'O' ? 12 : c == 'L' ? -12 : 0);
      if (c == 'F') pitch = h.bassFifth;
      float v = velocity * (s % 4 == 0 ? 1.0f : 0.85f);
      Add(Part::Bass, Time(bar, s), len * score_.stepSeconds * 0.85, static_cast<float>(pitch), v, bright);
    }
  }

  void ChordBar(int bar, int barInSection, ChordRhythm rhythm, float velocity, float bright) {
    const BarHarmony& h = bars_[static_cast<std::size_t>(bar)];
    const double step = score_.stepSeconds;
    // Each chord note draws its own jitter, so the notes do not start at exactly the same moment.
    auto hit = [&](Part part, double s, double len, float v) {
      for (int n : h.voicing) Add(part, Time(bar, s) + Jitter(), len * step, static_cast<float>(n), v, bright);
    };
    switch (rhythm) {
      case ChordRhythm::Sustained:
        // Played once per chord and held across its bars: two 16-step bars give 31.5 steps, with
        // the half step separating it from the next chord. This rhythm goes to the pad part, the
        // others to the chord part.
        if (barInSection % st_.barsPerChord == 0) hit(Part::Pad, 0, static_cast<double>(steps_) * st_.barsPerChord - 0.5, velocity * 0.8f);
        break;
      case ChordRhythm::Offbeat:
        for (int s : {2, 6, 10, 14})
          if (s < steps_) hit(Part::Chords, s, 1.5, velocity * (s == 14 ? 0.8f : 0.9f));
        if (barInSection % 2 == 1 && steps_ > 13) hit(Part::Chords, 13, 0.8, velocity * 0.6f);
        break;
      case ChordRhythm::Waltz:  // the bass takes the downbeat, the chord every other beat
        for (int s = 4; s < steps_; s += 4) hit(Part::Chords, s, 2.5, velocity * (s == 4 ? 0.85f : 0.7f));
        break;
      case ChordRhythm::Shuffle: {  // the blues boogie: root and fifth, root and sixth, long-short each beat
        const int degree = h.chord.degree;
        // Both intervals are measured in the key, so they follow the scale on whichever degree the
        // chord sits.
        const int fifth = key_.DegreeToMidi(degree + 4, 0) - key_.DegreeToMidi(degree, 0);
        const int sixth = key_.DegreeToMidi(degree + 5, 0) - key_.DegreeToMidi(degree, 0);
        int root = h.bassRoot + 12;
        while (root < st_.chordLow) root += 12;
        const float mute = bright < 0.8f ? 0.7f : 1.0f;
        for (int beat = 0; beat * 4 < steps_; ++beat) {
          const int upper = root + (beat % 2 == 0 ? fifth : sixth);
          for (int s : {beat * 4, beat * 4 + 3}) {
            const bool onBeat = s % 4 == 0;
            const double len = onBeat ? 2.2 * mute : 0.9;
            const float v = velocity * (onBeat ? 0.95f : 0.7f);
            for (int n : {root, upper}) Add(Part::Chords, Time(bar, s) + Jitter(), len * step, static_cast<float>(n), v, bright);
          }
        }
        break;
      }
      case ChordRhythm::Stride:  // the bass takes beats one and three, the chord two and four
        for (int s = 4; s < steps_; s += 8) hit(Part::Chords, s, 2.0, velocity * 0.85f);
        break;
      case ChordRhythm::Pulse8:
        for (int s = 0; s < steps_; s += 2) hit(Part::Chords, s, 1.5, velocity * (s % 4 == 0 ? 0.9f : 0.7f));
        break;
      case ChordRhythm::Strum: {
        // The voicing is sorted, so this strums from low to high with 18 ms between notes; the
        // fourth note comes about 54 ms after the first.
        for (std::size_t i = 0; i < h.voicing.size(); ++i)
          Add(Part::Chords, Time(bar, 0) + 0.018 * static_cast<double>(i) + Jitter(), 10.0 * step,
              static_cast<float>(h.voicing[i]), velocity * 0.8f, bright);
        if (barInSection % 2 == 1)
          for (std::size_t i = 0; i < h.voicing.size(); ++i)
            Add(Part::Chords, Time(bar, 10) + 0.015 * static_cast<double>(i) + Jitter(), 5.0 * step,
                static_cast<float>(h.voicing[i]), velocity * 0.6f, bright);
        break;
      }
      case ChordRhythm::Arpeggio: {
        static const int kOrder[] = {0, 1, 2, 3, 4, 3, 2, 1};
        std::vector<int> notes = h.voicing;
        // Adds the two lowest notes an octave up, so the voicing needs at least two notes. A triad
        // gives five, just enough for the order table, and the modulo covers smaller voicings.
        notes.push_back(h.voicing.front() + 12);
        notes.push_back(h.voicing[1] + 12);
        for (int s = 0; s < steps_; ++s) {
          int idx = kOrder[s % 8] % static_cast<int>(notes.size());
          Add(Part::Chords, Time(bar, s), step * 0.9, static_cast<float>(notes[static_cast<std::size_t>(idx)]),
              velocity * (s % 4 == 0 ? 0.9f : 0.7f), bright);
        }
        break;
      }
      case ChordRhythm::PowerChords: {
        int root = h.bassRoot + 12;
        while (root < st_.chordLow) root += 12;
        float mute = bright < 0.8f ? 0.6f : 1.7f;  // palm-muted in verses, ringing in choruses
        for (int s = 0; s < steps_; s += 2) {
          float v = velocity * (s % 4 == 0 ? 0.95f : 0.8f);
          // Root, fifth and octave without a third, so the same shape suits major and minor
          // chords.
          for (int n : {root, root + 7, root + 12}) Add(Part::Chords, Time(bar, s) + Jitter(), mute * step, static_cast<float>(n), v, bright);
        }
        break;
      }
    }
  }

  void ArpBar(int bar, float velocity, float bright) {
    const BarHarmony& h = bars_[static_cast<std::size_t>(bar)];
    std::vector<int> notes = h.voicing;
    for (int n : h.voicing) notes.push_back(n + 12);
    for (int s = 0; s < steps_; ++s) {
      // Skips through the voicing and its octave copy. For a triad (six notes) the first half bar
      // runs 0, 1, 3, 4 twice; from step 8 the pattern shifts up by one to 1, 2, 4, 5.
      int idx = (s * 3 / 2 + s / 8) % static_cast<int>(notes.size());
      Add(Part::Arp, Time(bar, s), score_.stepSeconds * 0.8, static_cast<float>(notes[static_cast<std::size_t>(idx)]),
          velocity * (s % 4 == 0 ? 1.0f : 0.75f), bright);
    }
  }

  void ComposeSection(std::size_t index) {
    const Section& sec = score_.sections[index];
    int drops = 0;
    for (std::size_t i = 0; i < index; ++i) drops += score_.sections[i].kind == K::Drop;
    bool lastDrop = true;
    for (std::size_t i = index + 1; i < score_.sections.size(); ++i) lastDrop &= score_.sections[i].kind != K::Drop;
    const bool hasSnare = HasSnare();
    const char* kickVerse = st_.verseKick;
    const double step = score_.stepSeconds;

    for (int b = 0; b < sec.bars; ++b) {
      int bar = sec.firstBar + b;
      float progress = static_cast<float>(b) / static_cast<float>(sec.bars);
      // Fills land on every eighth bar and the last one: bars 7 and 11 of a 12-bar section,
      // counted from 0.
      bool phraseEnd = (b % 8 == 7) || b == sec.bars - 1;
      switch (sec.kind) {
        case K::Intro: {
          // The intro layers in: harmony first, then the groove's lighter half.
          float bright = 0.5f + 0.4f * progress;
          bool second = progress >= 0.5f;
          ChordBar(bar, b, ChordRhythm::Sustained, 0.95f, bright);
          if (st_.verseChords != ChordRhythm::Sustained && (second || !st_.introKick))
            ChordBar(bar, b, st_.verseChords, second ? 0.75f : 0.55f, bright * 0.8f);
          if (st_.introKick) DrumBar(bar, st_.kick, Part::Kick, 0.9f, 1.0f);
          if (second) DrumBar(bar, st_.hat, Part::Hat, 0.75f, bright);
          if (st_.arp && second) ArpBar(bar, 0.7f, bright * 0.8f);
          // The full bass line waits for the second half and a style with an intro kick; otherwise
          // one long root marks each chord change.
          if (st_.introKick && second) BassBar(bar, 0.75f, bright, st_.bass);
          else if (b % st_.barsPerChord == 0) BassBar(bar, second ? 0.7f : 0.5f, 0.4f, "R---------------");
          if (!st_.introKick && b == sec.bars - 1) Fill(bar, 0.6f);
          break;
        }
        case K::Verse: {
          DrumBar(bar, kickVerse, Part::Kick, 0.95f, 1.0f);
          DrumBar(bar, st_.snare, Part::Snare, 0.85f, 1.0f);
          DrumBar(bar, st_.clap, Part::Clap, 0.85f, 1.0f);
          DrumBar(bar, st_.hat, Part::Hat, 0.8f, 1.0f);
          if (b == 0) Add(Part::Crash, Time(bar, 0), 2.0, 60.0f, 0.6f, 1.0f);
          BassBar(bar, 0.9f, 0.7f, st_.bass);
          ChordBar(bar, b, st_.verseChords, 0.75f, st_.guitar ? 0.6f : 0.75f);
          if (phraseEnd) Fill(bar, 0.7f);
          break;
        }
        case K::Build: {
          float bright = 0.4f + 0.6f * progress;
          ChordBar(bar, b, ChordRhythm::Sustained, 0.75f, bright);
          if (b == 0 && st_.riser) Add(Part::Riser, sec.start, sec.end - sec.start, 60.0f, 0.8f, 1.0f);
          // The roll doubles its rate twice. In a four-bar build, bars 0 and 1 play quarters, bar
          // 2 eighths and bar 3 sixteenths.
          int every = progress < 0.5f ? 4 : progress < 0.75f ? 2 : 1;
          Part roll = hasSnare ? Part::Snare : Part::Clap;
          for (int s = 0; s < steps_; s += every) {
            // Adds the position inside the bar, so the roll swells without a jump at bar lines:
            // step 8 of bar 2 in a four-bar build gets about 0.71.
            float v = 0.3f + 0.65f * (progress + static_cast<float>(s) / static_cast<float>(steps_) / static_cast<float>(sec.bars));
            Add(roll, Time(bar, s), step, 60.0f, v, 0.5f + 0.5f * progress);
          }
          if (st_.introKick && progress < 0.5f) DrumBar(bar, st_.kick, Part::Kick, 0.85f, 1.0f);
          DrumBar(bar, st_.hat, Part::Hat, 0.5f + 0.4f * progress, bright);
          // The last bar has no bass, which makes its return in the next section stronger.
          if (b < sec.bars - 1) BassBar(bar, 0.6f, bright * 0.6f, "R-------R-------");
          if (st_.arp) ArpBar(bar, 0.5f + 0.4f * progress, bright);
          break;
        }
        case K::Drop: {
          DrumBar(bar, st_.kick, Part::Kick, 1.0f, 1.0f);
          DrumBar(bar, st_.snare, Part::Snare, 1.0f, 1.0f);
          DrumBar(bar, st_.clap, Part::Clap, 1.0f, 1.0f);
          DrumBar(bar, st_.hat, Part::Hat, 0.9f, 1.0f);
          DrumBar(bar, st_.openHat, Part::OpenHat, 0.7f, 1.0f);
          if (b % 8 == 0) Add(Part::Crash, Time(bar, 0), 2.5, 60.0f, b == 0 ? 0.9f : 0.6f, 1.0f);
          BassBar(bar, 1.0f, 1.0f, st_.bass);
          ChordBar(bar, b, st_.dropChords, 0.85f, 1.0f);
          if (st_.arp) ArpBar(bar, 0.8f, 1.0f);
          if (phraseEnd) Fill(bar, 0.85f);
          break;
        }
        case K::Break: {
          ChordBar(bar, b, ChordRhythm::Sustained, 0.75f, 0.45f + 0.2f * progress);
          if (st_.halfTimeBreak) {
            DrumBar(bar, "x...............", Part::Kick, 0.7f, 1.0f);
            DrumBar(bar, "........x.......", Part::Snare, 0.6f, 1.0f);
          }
          if (progress >= 0.5f) DrumBar(bar, st_.hat, Part::Hat, 0.45f, 0.7f);
          if (b % st_.barsPerChord == 0) BassBar(bar, 0.55f, 0.4f, "R---------------");
          break;
        }
        case K::Outro: {
          float fade = 1.0f - 0.5f * progress;
          ChordBar(bar, b, ChordRhythm::Sustained, 0.75f * fade, 0.8f - 0.5f * progress);
          // The arrangement thins out in stages: kick, snare, clap and bass stop halfway, the hat
          // at three quarters, and the pad remains.
          if (progress < 0.5f) {
            DrumBar(bar, kickVerse, Part::Kick, 0.9f * fade, 1.0f);
            DrumBar(bar, st_.snare, Part::Snare, 0.7f * fade, 1.0f);
            DrumBar(bar, st_.clap, Part::Clap, 0.7f * fade, 1.0f);
            BassBar(bar, 0.8f * fade, 0.6f, st_.bass);
          }
          if (progress < 0.75f) DrumBar(bar, st_.hat, Part::Hat, 0.7f * fade, 0.8f);
          break;
        }
      }
    }

    // Melodies over whole sections.
    if (sec.kind == K::Drop) {
      // The octave doubling is saved for the final drop, and used when an earlier drop has already
      // played the hook without it.
      PlayMelody(sec, hook_, sec.firstBar, sec.firstBar + sec.bars, 0.95f, 1.0f, lastDrop && drops > 0);
    } else if (sec.kind == K::Verse) {
      PlayMelody(sec, verse_, sec.firstBar, sec.firstBar + sec.bars, 0.7f, 0.6f, false);
    } else if (sec.kind == K::Break && sec.bars >= 8) {
      Section half = sec;
      // Moving the first bar makes PlayMelody count cells from the middle of the break, so the
      // hook enters at its beginning.
      half.firstBar = sec.firstBar + sec.bars / 2;
      PlayMelody(half, hook_, half.firstBar, sec.firstBar + sec.bars, 0.55f, 0.35f, false);
    }
    // The last section ends on the tonic chord, held.
    if (index + 1 == score_.sections.size()) {
      int last = sec.firstBar + sec.bars;
      std::vector<int> voicing = VoiceLead(ChordPitchClasses(key_, Chord{}), bars_.back().voicing, st_.chordLow, st_.chordHigh);
      // Starts where the bars end, in the time Run left free. With 58 s of bars in a 60 s song it
      // lasts 0.8 s; the half-second minimum covers tighter endings.
      for (int n : voicing) Add(Part::Pad, Time(last, 0), std::max(0.5, score_.seconds - Time(last, 0) - 1.2), static_cast<float>(n), 0.5f, 0.4f);
    }
  }

  // Recipe and style are held by reference and must outlive the composer; Compose builds and runs
  // it in a single expression.
  const SongRecipe& r_;
  const Style& st_;
  Key key_;
  Rng rng_;
  // The zero seeds are placeholders until PlanMelodies forks the real streams.
  Rng humanRng_{0};
  Rng drumRng_{0};
  const int steps_;  // 16ths per bar: 16 in 4/4, 12 in 3/4
  Score score_;
  std::vector<BarHarmony> bars_;
  std::vector<Motif> hook_, verse_;
};

}  // namespace

std::vector<SectionPlan> FitForm(const std::vector<SectionPlan>& form, int totalBars) {
  std::vector<SectionPlan> out = form;
  auto sum = [&] {
    int s = 0;
    for (const auto& p : out) s += p.bars;
    return s;
  };
  // Trim the longest sections first (builds last), four bars at a time.
  while (sum() > totalBars) {
    SectionPlan* longest = nullptr;
    // Sections of four bars or fewer are left alone. Among equally long ones the first is taken,
    // unless it is a build, which gives way to a later section.
    for (auto& p : out)
      if (p.bars > 4 && (!longest || p.bars > longest->bars || (p.bars == longest->bars && longest->kind == K::Build)))
        longest = &p;
    if (!longest) break;
    longest->bars = std::max(4, longest->bars - 4);  // phrases stay whole; the outro absorbs the rest
  }
  // Grow drops and verses in turn.
  for (std::size_t turn = 0; totalBars - sum() >= 4; ++turn) {
    bool grown = false;
    for (std::size_t i = 0; i < out.size() && totalBars - sum() >= 4; ++i) {
      // Each pass starts one section further on, so the same section does not get the first share
      // every time.
      std::size_t idx = (i + turn) % out.size();
      if (out[idx].kind == K::Drop || out[idx].kind == K::Verse) {
        out[idx].bars += 4;
        grown = true;
      }
    }
    if (!grown) out.back().bars += 4;
  }
  int rest = totalBars - sum();
  // The last section takes what is left over. A form of 8, 16, 16 and 8 bars fitted to 42 becomes
  // 8, 12, 12 and 8, and the missing two bars make the last one 10. If trimming stopped early the
  // rest is negative, and one bar is kept.
  if (!out.empty()) out.back().bars = std::max(1, out.back().bars + rest);
  return out;
}

Score Compose(const SongRecipe& recipe, const Style& style) { return Composer(recipe, style).Run(); }

}  // namespace vt::composer
