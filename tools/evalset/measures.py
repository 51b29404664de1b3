"""Event matching and tempo figures shared by the evaluation tools.

match() pairs found events with true ones one to one within a tolerance,
nearest pairs first (no event counts twice), the usual way onset and beat
trackers are scored.
"""

import bisect
import statistics
from dataclasses import dataclass


@dataclass
class Score:
    hits: int = 0
    found: int = 0
    truth: int = 0

    def add(self, other):
        self.hits += other.hits
        self.found += other.found
        self.truth += other.truth

    @property
    def precision(self):
        return self.hits / self.found if self.found else 0.0

    @property
    def recall(self):
        return self.hits / self.truth if self.truth else 0.0

    @property
    def f(self):
        p, r = self.precision, self.recall
        return 2 * p * r / (p + r) if p + r else 0.0


def read_times(path):
    with open(path) as f:
        return sorted(float(x) for x in f.read().split())


def match(truth, found, tolerance):
    truth, found = sorted(truth), sorted(found)
    pairs = []
    for j, t in enumerate(found):
        i = bisect.bisect_left(truth, t - tolerance)
        while i < len(truth) and truth[i] <= t + tolerance:
            pairs.append((abs(truth[i] - t), i, j))
            i += 1
    pairs.sort()
    used_truth, used_found = set(), set()
    for _, i, j in pairs:
        if i not in used_truth and j not in used_found:
            used_truth.add(i)
            used_found.add(j)
    return Score(len(used_truth), len(found), len(truth))


def share_near(times, grid, tolerance):
    """Share of times within tolerance of some grid time (many may share one)."""
    if not times:
        return 0.0
    grid = sorted(grid)
    near = 0
    for t in times:
        i = bisect.bisect_left(grid, t)
        if any(0 <= k < len(grid) and abs(grid[k] - t) <= tolerance for k in (i - 1, i)):
            near += 1
    return near / len(times)


def tempo_of(beats):
    """bpm from the median spacing of beat times, 0 with fewer than two beats."""
    if len(beats) < 2:
        return 0.0
    steps = [b - a for a, b in zip(beats, beats[1:]) if b > a]
    return 60.0 / statistics.median(steps) if steps else 0.0


TEMPO_TOLERANCE = 0.04
_RATIOS = (("right", 1.0), ("half", 0.5), ("double", 2.0), ("third", 1 / 3), ("triple", 3.0),
           ("2:3", 2 / 3), ("3:2", 1.5))


def tempo_class(found, true):
    """'right', 'half', 'double', ... when found/true is within 4 % of that ratio, else 'wrong'."""
    if found <= 0:
        return "none"
    if true <= 0:
        return "?"
    ratio = found / true
    for name, r in _RATIOS:
        if abs(ratio / r - 1) <= TEMPO_TOLERANCE:
            return name
    return "wrong"


def off_beats(beats):
    return [(a + b) / 2 for a, b in zip(beats, beats[1:])]
