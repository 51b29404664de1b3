#!/usr/bin/env python3
"""packaging/clean-help, which turns a command's --help into man page text:
the option parser's notation becomes what a player types, the build
machine's home becomes ~, and plain text passes untouched."""

import os
import subprocess
import unittest

CLEAN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "clean-help")


def clean(text, home="/nonexistent-home"):
    env = dict(os.environ, HOME=home)
    return subprocess.run([CLEAN], input=text, capture_output=True, text=True, env=env, check=True).stdout


class CleanHelpTest(unittest.TestCase):
    def test_parser_notation_becomes_what_a_player_types(self):
        cases = [
            ("  --no-vsync{false}           Do not wait", "  --no-vsync           Do not wait"),
            ("  --mode INT:INT in [0 - 3]   Difficulty", "  --mode 0..3   Difficulty"),
            ("  --skill FLOAT:FLOAT in [0 - 1]", "  --skill 0..1"),
            ("  --revive ENUM:value in {gold->1,none->0,video->2} OR {1,0,2}", "  --revive gold|none|video"),
            ("  --offers ENUM:value in {refuse->0,take->1}", "  --offers refuse|take"),
            ("  --level TEXT:{easy,normal,hard,legend}", "  --level easy|normal|hard|legend"),
            ("  --stake INT:POSITIVE REQUIRED", "  --stake N REQUIRED"),
            ("  --after FLOAT:NONNEGATIVE   Seconds", "  --after SECONDS   Seconds"),
            ("  --seed UINT                 Seed", "  --seed N                 Seed"),
            ("  --timeout FLOAT             Seconds", "  --timeout NUMBER             Seconds"),
            ("  --gold Excludes: --video    Pay 300 gold", "  --gold    Pay 300 gold"),
            ("  --song INT Excludes: --file --level", "  --song N"),
            ("  --level TEXT:{easy,hard} Needs: --file Excludes: --song --mode", "  --level easy|hard"),
            ("  --data-dir TEXT=/nonexistent-home/.local/share/vantorel", "  --data-dir TEXT=~/.local/share/vantorel"),
        ]
        for raw, expected in cases:
            with self.subTest(raw=raw):
                self.assertEqual(clean(raw + "\n"), expected + "\n")

    def test_plain_text_passes_untouched(self):
        for text in ["Play a song headless (INTERNATIONAL, UINTAH)\n",
                     "Read or change the settings store (DATA_DIR/settings.db)\n",
                     "Print {key: {type, value}} as JSON\n",
                     "  --data-dir TEXT=/srv/games/vantorel\n"]:
            with self.subTest(text=text):
                self.assertEqual(clean(text), text)


if __name__ == "__main__":
    unittest.main()
