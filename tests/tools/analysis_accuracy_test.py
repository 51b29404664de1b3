"""tools/analysis-accuracy on a one-song evaluation set with stand-ins for the
game and for aubio, so its onset and beat scores stay right."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "analysis-accuracy"

GAME = textwrap.dedent("""\
    #!{python}
    import json, sys
    # 1.6 s is 100 ms off its note; the grid sits on the off-beats; one onset has only a frame (1470 samples).
    print(json.dumps({{"sampleRate": 44100, "onsets": {{"all": [
        {{"frame": 15, "time": 0.51}}, {{"frame": 31, "time": 1.03}}, {{"frame": 48, "time": 1.6}}, {{"frame": 60}}]}},
        "tempo": 120.0, "grid": {{"beats": [0.75, 1.25, 1.75, 2.25, 2.75], "downbeats": [0]}}}}))
    """)
AUBIO_ONSET = "#!/bin/sh\nprintf '0.5\\n1.0\\n'\n"
AUBIO_TRACK = "#!/bin/sh\nprintf '0.5\\n1.5\\n2.5\\n'\n"  # every other beat: half tempo


def write_script(path, text):
    path.write_text(text)
    os.chmod(path, 0o755)


class AnalysisAccuracy(unittest.TestCase):
    def test_scores_onsets_beats_and_bars_per_rate_beside_aubio(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            midi = tmp / "set" / "midi"
            midi.mkdir(parents=True)
            for name, text in {"song.onsets": "0.5\n1.0\n1.5\n2.0\n", "song.beats": "0.5\n1.0\n1.5\n2.0\n2.5\n3.0\n",
                               "song.bars": "0.5\n2.5\n", "song.tempo": "120.0\n", "song.44k.wav": "",
                               "song.22k.wav": ""}.items():
                (midi / name).write_text(text)
            bin_dir = tmp / "bin"
            bin_dir.mkdir()
            write_script(bin_dir / "vantorel", GAME.format(python=sys.executable))
            write_script(bin_dir / "aubioonset", AUBIO_ONSET)
            write_script(bin_dir / "aubiotrack", AUBIO_TRACK)
            env = dict(os.environ, PATH="%s:%s" % (bin_dir, os.environ.get("PATH", "")))
            done = subprocess.run([sys.executable, "-B", str(TOOL), str(tmp / "set"), "--vantorel",
                                   str(bin_dir / "vantorel"), "--jobs", "1"], capture_output=True, text=True, env=env)
            self.assertEqual(done.returncode, 0, done.stderr)
            rows = {tuple(l.split()[:2]): l.replace("|", " ").split()[2:] for l in done.stdout.splitlines()
                    if l.startswith("song ")}
            # true bpm; ours F50 (3 of 4 within 50 ms) F25 (2 of 4) found; aubio F50 F25 found;
            # grid F70 bpm class phase, bar F; aubiotrack F70 bpm class phase
            expected = ["120.0", "0.750", "0.500", "4", "0.667", "0.667", "2", "0.000", "120.0", "right", "off",
                        "0.000", "0.000", "0.000", "0.00", "0.667", "60.0", "half", "on"]
            self.assertEqual(rows.get(("song", "44k")), expected)
            self.assertEqual(rows.get(("song", "22k")), expected)
            self.assertIn("beats at 44k, aubiotrack: F70 0.667; tempo half 1; off-beat 0", done.stdout)
            self.assertIn("beats at 44k, ours grid : F70 0.000; tempo right 1; off-beat 1", done.stdout)
            self.assertIn("ours at least as good as aubioonset on 1 of 1 songs at 50 ms, 0 at 25 ms", done.stdout)

    def test_a_set_without_midi_songs_is_an_error(self):
        with tempfile.TemporaryDirectory() as tmp:
            done = subprocess.run([sys.executable, "-B", str(TOOL), tmp, "--vantorel", sys.executable, "--no-aubio"],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn("no MIDI songs", done.stderr)


if __name__ == "__main__":
    unittest.main()
