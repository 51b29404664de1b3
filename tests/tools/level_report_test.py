"""tools/level-report over saved level JSON (tests/tools/level-report/) and over
a stand-in game binary, so the report's figures and its error paths stay right."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "level-report"
FIXTURE = Path(__file__).resolve().parent / "level-report"


def run(*args):
    return subprocess.run([sys.executable, "-B", str(TOOL), *map(str, args)], capture_output=True, text=True)


def rows_of(stdout):
    """{(song, level): cells} of the per-song table, {level: cells} of the means."""
    table, means, in_means = {}, {}, False
    for line in stdout.splitlines():
        cells = line.split()
        if line.startswith("means per level"):
            in_means = True
        elif len(cells) > 2 and not line.startswith(("song", "level", "-", " ")):
            if in_means:
                means[cells[0]] = cells[1:]
            else:
                table[(cells[0], cells[1])] = cells[2:]
    return table, means


class ReplayReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.done = run("--replay", FIXTURE)
        cls.table, cls.means = rows_of(cls.done.stdout)

    def test_each_song_and_level_prints_its_figures_and_truth(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)
        cases = {
            # n/s, section min, max, rest, beat, 8th, spacing, repeats, bpm, true bpm, tempo, on true beat, on note,
            # then the travel from the nodes' lanes: lanes a second p50 and p95, quick far jumps, lanes used
            # (groove easy: lanes 1 2 0 3 at .51 1.02 1.75 2.49 s, so 1.96 2.74 4.05 lanes a second),
            # then the level's difficulty figure
            ("groove.44k", "easy"): ["1.50", "0.80", "2.20", "6.25", "0.75", "1.00", "0.510", "0.40", "60.2",
                                     "120.0", "half", "0.75", "0.75", "2.7", "4.1", "0", "4", "2.05"],
            ("groove.44k", "legend"): ["6.00", "6.00", "6.00", "0.80", "0.50", "0.90", "0.100", "0.10", "120.5",
                                       "120.0", "right", "0.50", "1.00", "4.0", "4.0", "0", "2", "7.25"],
            ("ambient", "easy"): ["0.50", "-", "-", "12.00", "0.00", "0.00", "1.500", "0.00", "0.0",
                                  "-", "-", "-", "-", "0.0", "0.0", "0", "1", "-"],
        }
        for key, cells in cases.items():
            with self.subTest(key=key):
                self.assertEqual(self.table.get(key), cells)

    def test_means_per_level_skip_missing_figures_and_compare_with_legend(self):
        # easy: n/s (1.5+0.5)/2; section min only from groove; x legend 1.5/6 (ambient has no legend);
        # pool/s (400/20 + 100/100)/2; true-beat and note shares only where truth exists; no level below
        # Easy to rise from; the difficulty only where the level gives one. Legend's rise is over Hard, which
        # the fixture does not have.
        self.assertEqual(self.means.get("easy"), ["2", "1.00", "0.80", "2.20", "9.12", "0.38", "0.50", "1.005",
                                                  "0.20", "0.25", "10.50", "0.75", "0.75", "1.4", "2.0", "0", "2",
                                                  "-", "2.05"])
        self.assertEqual(self.means.get("legend")[:2], ["1", "6.00"])
        self.assertEqual(self.means.get("legend")[-2:], ["-", "7.25"])
        self.assertIn("tempo against the MIDI truth: half 1", self.done.stdout)
        self.assertIn("songs without a beat grid: 1", self.done.stdout)

    def test_a_broken_file_is_named_and_the_rest_still_reported(self):
        self.assertIn("broken.easy.json: not JSON", self.done.stderr)
        self.assertNotIn(("broken", "easy"), self.table)

    def test_a_level_subset_reports_only_those_levels(self):
        table, means = rows_of(run("--replay", FIXTURE, "--levels", "legend").stdout)
        self.assertEqual(set(table), {("groove.44k", "legend")})
        self.assertEqual(set(means), {"legend"})


STAND_IN = textwrap.dedent("""\
    #!{python}
    import json, sys
    from pathlib import Path
    if sys.argv[1] == "analyze":  # one onset without a time: its frame's start, 45 * 1470 / 44100 = 1.5 s
        print(json.dumps({{"sampleRate": 44100, "seconds": 10.0, "onsets": {{"all": [
            {{"frame": 30, "time": 1.0}}, {{"frame": 45}}, {{"frame": 90, "time": 3.0}}]}},
            "grid": {{"tempo": 60.0, "beats": [1.0, 2.0, 3.0]}}}}))
        sys.exit(0)
    if sys.argv[1] == "autoplay":  # the human player model dies on legend, gets through easy
        level = sys.argv[sys.argv.index("--level") + 1]
        assert sys.argv[sys.argv.index("--player") + 1] == "human" and "--reaction" in sys.argv
        died = level == "legend"
        print(json.dumps({{"secondsAlive": 4.5 if died else 20.0, "hits": 3 if died else 10, "nodes": 12 if died else 10,
                          "misses": 3 if died else 0, "died": died}}))
        sys.exit(0)
    _, command, path, _, level, _ = sys.argv
    if level == "hard":
        sys.exit("vantorel level: the hard level broke")
    ran = Path(path + ".ran")  # a second run finds another tempo, as a lossy cache would give
    tempo = 91.0 if ran.exists() else 90.0
    ran.write_text("")
    print(json.dumps({{"file": path, "level": level, "duration": 10.0, "tempo": tempo,
                      "nodes": [{{"time": 1.0, "frame": 30, "lane": 0}}],
                      "figures": {{"nodes_per_second": 0.1, "sections": [], "longest_rest": 0.0}}}}))
    """)


class RunReport(unittest.TestCase):
    def test_runs_the_game_per_song_and_level_saves_json_and_names_failures(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            binary = tmp / "vantorel"
            binary.write_text(STAND_IN.format(python=sys.executable))
            os.chmod(binary, 0o755)
            songs = tmp / "songs"
            songs.mkdir()
            for name in ("tune.44k.wav", "tune.22k.wav", "notes.txt"):
                (songs / name).write_bytes(b"")
            (songs / "tune.tempo").write_text("180.0\n")
            done = run(songs, "--vantorel", binary, "--levels", "easy,hard", "--exclude", "*.22k.wav",
                       "--save", tmp / "saved")
            table, _ = rows_of(done.stdout)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(set(table), {("tune.44k", "easy")})
            self.assertEqual(table[("tune.44k", "easy")][8:11], ["90.0", "180.0", "half"])
            self.assertIn("tune.44k.wav hard: vantorel level: the hard level broke", done.stderr)
            self.assertEqual(sorted(p.name for p in (tmp / "saved").iterdir()), ["tune.44k.easy.json"])
            self.assertIn("easy, a second run (a level reads the analysis cache the first filled): "
                          "the same tempo and nodes on 0 of 1 songs\n  differ: tune.44k", done.stdout)

            # The analysis's own stream, every onset a node, for comparing the levels with it.
            done = run(songs / "tune.44k.wav", "--vantorel", binary, "--levels", "stream")
            table, _ = rows_of(done.stdout)
            self.assertEqual(table.get(("tune.44k", "stream")),
                             ["0.30", "-", "-", "1.50", "0.67", "1.00", "0.500", "-", "60.0", "180.0", "third",
                              "-", "-", "-", "-", "-", "-", "-"])  # the stream has no lanes, so no travel
            self.assertIn("the same tempo and nodes on 1 of 1 songs", done.stdout)

    def test_the_human_player_model_plays_each_level_and_the_means_count_first_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            binary = tmp / "vantorel"
            binary.write_text(STAND_IN.format(python=sys.executable))
            os.chmod(binary, 0o755)
            song = tmp / "tune.wav"
            song.write_bytes(b"")
            done = run(song, "--vantorel", binary, "--levels", "easy,legend", "--player", "human",
                       "--hand", "--reaction 0.3", "--no-repeat-check")
            self.assertEqual(done.returncode, 0, done.stderr)
            table, _ = rows_of(done.stdout)
            # alive seconds, hit share, first pass survived
            self.assertEqual(table[("tune", "easy")][-4:-1], ["20.0", "1.00", "1"])
            self.assertEqual(table[("tune", "legend")][-4:-1], ["4.5", "0.25", "0"])
            self.assertIn("human player model: first pass survived on 1 of 1 songs", done.stdout)
            self.assertIn("human player model: first pass survived on 0 of 1 songs", done.stdout)

    def test_no_audio_is_an_error(self):
        with tempfile.TemporaryDirectory() as tmp:
            done = run(tmp, "--vantorel", sys.executable)
            self.assertEqual(done.returncode, 1)
            self.assertIn("no audio files", done.stderr)


if __name__ == "__main__":
    unittest.main()
