"""Event matching and tempo figures shared by the evaluation tools.

The scores come from mir_eval (Debian's python3-mir-eval), so they compare
with published ones: match() pairs found events with true ones one to one
within a tolerance (mir_eval's maximum matching, no event counts twice);
beat_measures() gives mir_eval's beat F-measure, CMLt, AMLt and information
gain; segment_measures() its boundary F at 0.5 and 3 s and the pairwise F of
the section labels.
"""

import bisect
import statistics
import warnings
from dataclasses import dataclass

import mir_eval
import numpy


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
    if not truth or not found:
        return Score(0, len(found), len(truth))
    pairs = mir_eval.util.match_events(numpy.array(truth), numpy.array(found), tolerance)
    return Score(len(pairs), len(found), len(truth))


BEAT_WINDOW = 0.070


def beat_measures(truth, found):
    """{'f', 'cmlt', 'amlt', 'info_gain'} of found beats against the true ones.
    F at +-70 ms over the whole song; the continuity measures and information
    gain over the beats from 5 s on, as mir_eval's evaluation trims them."""
    none = {"f": 0.0, "cmlt": 0.0, "amlt": 0.0, "info_gain": 0.0}
    if len(truth) < 2 or len(found) < 2:
        return none
    ref, est = numpy.array(sorted(truth)), numpy.array(sorted(found))
    out = {"f": mir_eval.beat.f_measure(ref, est, f_measure_threshold=BEAT_WINDOW)}
    ref5, est5 = mir_eval.beat.trim_beats(ref), mir_eval.beat.trim_beats(est)
    if len(ref5) < 2 or len(est5) < 2:
        return dict(none, f=out["f"])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        _, out["cmlt"], _, out["amlt"] = mir_eval.beat.continuity(ref5, est5)
        out["info_gain"] = mir_eval.beat.information_gain(ref5, est5)
    return out


def segment_measures(truth, found):
    """{'f05', 'f3', 'pairwise'} of found sections against true ones; each a list
    of (start, end, label) covering the song from 0 s. None when either is empty."""
    if not truth or not found:
        return None
    ref = numpy.array([[a, b] for a, b, _ in truth])
    est = numpy.array([[a, b] for a, b, _ in found])
    # pairwise F needs both to span the same time
    est[-1][1] = ref[-1][1] = max(ref[-1][1], est[-1][1])
    ref_labels = [str(label) for _, _, label in truth]
    est_labels = [str(label) for _, _, label in found]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        _, _, f05 = mir_eval.segment.detection(ref, est, window=0.5, trim=True)
        _, _, f3 = mir_eval.segment.detection(ref, est, window=3.0, trim=True)
        _, _, pairwise = mir_eval.segment.pairwise(ref, ref_labels, est, est_labels)
    return {"f05": f05, "f3": f3, "pairwise": pairwise}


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
