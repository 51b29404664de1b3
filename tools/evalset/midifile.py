"""A small Standard MIDI File reader for the evaluation set's ground truth.

read_midi(data) parses a format 0 or 1 file (ticks-per-quarter timing) and
returns a Truth: every note-on (velocity > 0, all channels, drums included) in
seconds through the tempo map, the beat times and the bar (downbeat) times
from the tempo and time-signature events, and the end of the last note.

Beats follow the time signature: the beat is the denominator's note, except in
compound metres (6/8, 9/8, 12/8, ...) where it is the dotted note that a
listener taps. A file without a time signature is 4/4; without a tempo, 120 bpm.
"""

import struct
from dataclasses import dataclass, field


class MidiError(ValueError):
    pass


@dataclass
class Truth:
    notes: list = field(default_factory=list)   # note-on seconds, sorted, duplicates kept
    beats: list = field(default_factory=list)
    bars: list = field(default_factory=list)
    end: float = 0.0                           # seconds of the last note-off (or note-on)
    tempi: list = field(default_factory=list)   # (seconds, bpm) at each tempo change


def _var_len(data, pos):
    value = 0
    for _ in range(4):
        if pos >= len(data):
            raise MidiError("variable-length number runs past the track")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos
    raise MidiError("variable-length number longer than four bytes")


def _chunks(data):
    pos = 0
    while pos + 8 <= len(data):
        kind, length = struct.unpack(">4sI", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 8 + length


def _track_events(track):
    """Yields (tick, kind, payload) with kind 'on', 'off', 'tempo', 'meter'."""
    pos, tick, status = 0, 0, None
    while pos < len(track):
        delta, pos = _var_len(track, pos)
        tick += delta
        if pos >= len(track):
            raise MidiError("event missing after its delta time")
        byte = track[pos]
        if byte == 0xFF:
            kind = track[pos + 1]
            length, pos = _var_len(track, pos + 2)
            body = track[pos:pos + length]
            pos += length
            if kind == 0x51 and length == 3:
                yield tick, "tempo", (body[0] << 16) | (body[1] << 8) | body[2]
            elif kind == 0x58 and length >= 2:
                yield tick, "meter", (body[0], 1 << body[1])
            elif kind == 0x2F:
                return
            continue
        if byte in (0xF0, 0xF7):
            length, pos = _var_len(track, pos + 1)
            pos += length
            continue
        if byte & 0x80:
            status = byte
            pos += 1
        elif status is None:
            raise MidiError("running status before any status byte")
        high = status & 0xF0
        size = 1 if high in (0xC0, 0xD0) else 2
        args = track[pos:pos + size]
        pos += size
        if high == 0x90 and len(args) == 2 and args[1] > 0:
            yield tick, "on", args[0]
        elif high == 0x80 or (high == 0x90 and len(args) == 2):
            yield tick, "off", args[0]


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
    chunks = list(_chunks(data))
    if not chunks or chunks[0][0] != b"MThd" or len(chunks[0][1]) < 6:
        raise MidiError("not a Standard MIDI File")
    _, _, division = struct.unpack(">HHH", chunks[0][1][:6])
    if division & 0x8000 or division == 0:
        raise MidiError("SMPTE time division is not supported")
    events = []
    for kind, body in chunks[1:]:
        if kind == b"MTrk":
            events.extend(_track_events(body))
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
