"""The evaluation set's ground truth from a Standard MIDI File, read with mido.

read_midi(data) reads a format 0 or 1 file (ticks-per-quarter timing) and
returns a Truth: every note-on (velocity > 0, all channels, drums included) in
seconds through the tempo map, the beat times and the bar (downbeat) times
from the tempo and time-signature events, and the end of the last note.

Beats follow the time signature: the beat is the denominator's note, except in
compound metres (6/8, 9/8, 12/8, ...) where it is the dotted note that a
listener taps. A file without a time signature is 4/4; without a tempo, 120 bpm.
"""

import io
from dataclasses import dataclass, field

import mido


class MidiError(ValueError):
    pass


@dataclass
class Truth:
    notes: list = field(default_factory=list)   # note-on seconds, sorted, duplicates kept
    beats: list = field(default_factory=list)
    bars: list = field(default_factory=list)
    end: float = 0.0                           # seconds of the last note-off (or note-on)
    tempi: list = field(default_factory=list)   # (seconds, bpm) at each tempo change


def _track_events(track):
    """Yields (tick, kind, payload) with kind 'on', 'off', 'tempo', 'meter' from a mido track."""
    tick = 0
    for message in track:
        tick += message.time
        if message.type == "set_tempo":
            yield tick, "tempo", message.tempo
        elif message.type == "time_signature":
            yield tick, "meter", (message.numerator, message.denominator)
        elif message.type == "note_on" and message.velocity > 0:
            yield tick, "on", message.note
        elif message.type in ("note_on", "note_off"):
            yield tick, "off", message.note


class _TempoMap:
    def __init__(self, division, changes):
        self.division = division
        self.points = [(0, 0.0, 500000)]  # (tick, seconds, microseconds per quarter)
        for tick, tempo in sorted(changes, key=lambda c: c[0]):
            last_tick, last_sec, last_tempo = self.points[-1]
            sec = last_sec + (tick - last_tick) * last_tempo / 1e6 / division
            if tick == last_tick:
                self.points[-1] = (tick, sec, tempo)
            else:
                self.points.append((tick, sec, tempo))

    def seconds(self, tick):
        lo, hi = 0, len(self.points) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.points[mid][0] <= tick:
                lo = mid
            else:
                hi = mid - 1
        base_tick, base_sec, tempo = self.points[lo]
        return base_sec + (tick - base_tick) * tempo / 1e6 / self.division


def _beat_ticks(numerator, denominator, division):
    """Ticks per beat and beats per bar of a time signature."""
    note = division * 4 // denominator
    if denominator >= 8 and numerator % 3 == 0 and numerator > 3:
        return note * 3, numerator // 3
    return note, numerator


def read_midi(data):
    try:
        song = mido.MidiFile(file=io.BytesIO(data))
    except (OSError, EOFError, ValueError, KeyError, IndexError) as error:
        raise MidiError("not a readable Standard MIDI File: %s" % error) from error
    if song.type == 2:
        raise MidiError("format 2 (independent tracks) is not supported")
    division = song.ticks_per_beat
    if not division or division <= 0:
        raise MidiError("SMPTE time division is not supported")
    events = []
    for track in song.tracks:
        events.extend(_track_events(track))
    tempo_map = _TempoMap(division, [(t, v) for t, k, v in events if k == "tempo"])
    truth = Truth()
    truth.tempi = [(sec, 60e6 / tempo) for _, sec, tempo in tempo_map.points]
    on_ticks = sorted(t for t, k, _ in events if k == "on")
    if not on_ticks:
        return truth
    truth.notes = [tempo_map.seconds(t) for t in on_ticks]
    last_tick = max(t for t, k, _ in events if k in ("on", "off"))
    truth.end = tempo_map.seconds(last_tick)

    meters = {}
    for tick, kind, value in events:
        if kind == "meter":
            meters[tick] = value  # a later track's meter at the same tick wins
    meter_changes = sorted(meters.items()) or [(0, (4, 4))]
    if meter_changes[0][0] > 0:
        meter_changes.insert(0, (0, (4, 4)))
    for index, (start, (numerator, denominator)) in enumerate(meter_changes):
        stop = meter_changes[index + 1][0] if index + 1 < len(meter_changes) else last_tick + 1
        per_beat, per_bar = _beat_ticks(numerator, denominator, division)
        beat, tick = 0, start
        while tick < stop:
            sec = tempo_map.seconds(tick)
            truth.beats.append(sec)
            if beat % per_bar == 0:
                truth.bars.append(sec)
            beat += 1
            tick = start + beat * per_beat
    return truth
