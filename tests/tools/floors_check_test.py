#!/usr/bin/env python3
"""tools/floors/check on small source trees: what counts as an upward arrow,
what the ceiling does, and a folder that stands on no floor."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "floors", "check")


def run(files, *args):
    """Writes files ({path under src/: text}) to a fresh tree and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, "src")
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, "--src", src, *args], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr


BASE = {
    "platform/Log.h": "#pragma once\n",
    "core/Hub.h": '#include "platform/Log.h"\n',
    "ui/Panel.h": '#include "core/Hub.h"\n',
}


class FloorCheck(unittest.TestCase):
    def test_arrows_by_case(self):
        cases = [
            # name, extra files, upward count, line expected in the listing
            ("downward only", {}, 0, "   ui -> core: 1"),
            ("an upward include", {"core/Manager.cpp": '#include "ui/Panel.h"\n'}, 1, "UP core -> ui: 1"),
            ("two from one file count twice",
             {"core/Manager.cpp": '#include "ui/Panel.h"\n#include "ui/Panel.h"\n'}, 2, "UP core -> ui: 2"),
            ("a commented-out include is no arrow", {"core/Manager.cpp": '// #include "ui/Panel.h"\n'}, 0, None),
            ("an include beside the file stays in its folder",
             {"ui/Texts.inc": "", "ui/Dictionary.cpp": '#include "Texts.inc"\n'}, 0, None),
            ("a relative path is followed to its folder", {"core/Manager.cpp": '#include "../ui/Panel.h"\n'}, 1,
             "UP core -> ui: 1"),
            ("a subfolder belongs to its top folder",
             {"platform/engine/Task.h": '#include "ui/Panel.h"\n'}, 1, "UP platform -> ui: 1"),
        ]
        for name, extra, upward, line in cases:
            with self.subTest(name):
                code, out, err = run({**BASE, **extra})
                self.assertEqual(code, 0, err)
                self.assertIn(f"upward includes: {upward} ", out)
                if line:
                    self.assertIn(line, out.splitlines())

    def test_the_ceiling_fails_only_when_exceeded(self):
        files = {**BASE, "core/Manager.cpp": '#include "ui/Panel.h"\n'}
        self.assertEqual(run(files, "--max", "1")[0], 0)
        code, _, err = run(files, "--max", "0")
        self.assertEqual(code, 1)
        self.assertIn("1 includes run upwards, more than the 0 allowed", err)

    def test_a_folder_on_no_floor_fails(self):
        code, _, err = run({**BASE, "modes/Versus.h": '#include "core/Hub.h"\n'})
        self.assertEqual(code, 2)
        self.assertIn("src/modes stands on no floor", err)


if __name__ == "__main__":
    unittest.main()
