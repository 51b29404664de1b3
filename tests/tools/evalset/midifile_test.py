"""The evaluation set's MIDI reader and its matching figures: a wrong tempo map or
beat grid would quietly shift every ground truth time of the set."""

import struct
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "evalset"))
from measures import match, share_near, tempo_class  # noqa: E402
from midifile import MidiError, read_midi  # noqa: E402


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def track(events):
    """events: (delta ticks, raw bytes after the delta)."""
    body = b"".join(var_len(d) + e for d, e in events) + b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def midi(*tracks, division=480):
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division) + b"".join(tracks)


def tempo(bpm):
    us = round(60e6 / bpm)
    return b"\xff\x51\x03" + us.to_bytes(3, "big")


def meter(numerator, denominator_power):
    return b"\xff\x58\x04" + bytes([numerator, denominator_power, 24, 8])


# Conductor: 4/4 at 120 bpm, 60 bpm from bar 2 (tick 1920 = 2 s), 6/8 from tick 3840 (6 s).
CONDUCTOR = track([(0, tempo(120)), (0, meter(4, 2)), (1920, tempo(60)), (1920, meter(6, 3))])
# Notes: a piano note at tick 0, running status for a chord partner and a
# velocity-0 note-off, a drum hit on channel 10 at tick 2400, a sysex in
# between, and a last note-off at tick 5280 (6 s + 1440 ticks = 9 s).
NOTES = track([
    (0, b"\x90\x3c\x64"), (0, b"\x40\x64"), (480, b"\x3c\x00"), (0, b"\x40\x00"),
    (0, b"\xf0\x03\x7e\x7f\xf7"),
    (1920, b"\x99\x24\x70"), (240, b"\x89\x24\x00"),
    (1200, b"\x90\x3e\x50"), (1440, b"\x80\x3e\x00"),
])


class ReadMidi(unittest.TestCase):
    def setUp(self):
        self.truth = read_midi(midi(CONDUCTOR, NOTES))

    def test_note_ons_follow_the_tempo_map_on_every_channel(self):
        # 0 and 0 (chord), drum at tick 2400: 2 s + one quarter at 60 bpm; tick 3840: 6 s.
        self.assertEqual([round(t, 6) for t in self.truth.notes], [0.0, 0.0, 3.0, 6.0])
        self.assertAlmostEqual(self.truth.end, 9.0)

    def test_beats_and_bars_follow_tempo_and_time_signature(self):
        # 4/4 at 120: beats every 0.5 s for bar 1; at 60: every 1 s for bar 2;
        # 6/8 at 60: a dotted quarter (1.5 s) beat, two to a bar, up to the last note-off.
        self.assertEqual([round(t, 6) for t in self.truth.beats],
                         [0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 9.0])
        self.assertEqual([round(t, 6) for t in self.truth.bars], [0.0, 2.0, 6.0, 9.0])
        self.assertEqual([(round(s, 6), round(b, 3)) for s, b in self.truth.tempi], [(0.0, 120.0), (2.0, 60.0)])

    def test_a_file_without_tempo_or_meter_is_120_bpm_four_four(self):
        truth = read_midi(midi(track([(0, b"\x90\x3c\x64"), (960 * 4, b"\x80\x3c\x00")]), division=960))
        self.assertEqual([round(t, 6) for t in truth.bars], [0.0, 2.0])
        self.assertEqual(len(truth.beats), 5)

    def test_broken_files_raise_midi_errors(self):
        cases = {
            "not midi": b"RIFF....WAVE",
            "smpte division": b"MThd" + struct.pack(">IHHH", 6, 0, 1, 0xE728) + track([]),
            "running status first": midi(b"MTrk" + struct.pack(">I", 3) + b"\x00\x3c\x64"),
        }
        for name, data in cases.items():
            with self.subTest(name), self.assertRaises(MidiError):
                read_midi(data)


class Measures(unittest.TestCase):
    def test_matching_is_one_to_one_within_the_tolerance(self):
        cases = [
            # truth, found, tolerance, hits
            ([1.0], [0.98, 1.01], 0.05, 1),         # two finds near one truth count once
            ([1.0, 1.06], [1.03], 0.05, 1),         # one find serves one truth
            ([1.0, 1.06], [1.01, 1.05], 0.05, 2),   # nearest pairs first, so both match
            ([1.0], [1.051], 0.05, 0),
            ([], [1.0], 0.05, 0),
        ]
        for truth, found, tolerance, hits in cases:
            with self.subTest(truth=truth, found=found):
                score = match(truth, found, tolerance)
                self.assertEqual((score.hits, score.found, score.truth), (hits, len(found), len(truth)))

    def test_f_measure_of_a_half_right_tracker(self):
        score = match([1, 2, 3, 4], [1, 2, 5, 6], 0.05)
        self.assertAlmostEqual(score.f, 0.5)

    def test_tempo_classes(self):
        cases = [(120, 120, "right"), (61, 120, "half"), (236, 120, "double"), (90, 120, "wrong"),
                 (80, 120, "2:3"), (0, 120, "none"), (120, 0, "?")]
        for found, true, klass in cases:
            with self.subTest(found=found, true=true):
                self.assertEqual(tempo_class(found, true), klass)

    def test_share_near_counts_every_time_close_to_some_grid_time(self):
        self.assertAlmostEqual(share_near([0.99, 1.01, 1.5, 2.04], [1.0, 2.0], 0.05), 0.75)
        self.assertEqual(share_near([], [1.0], 0.05), 0.0)


if __name__ == "__main__":
    unittest.main()
