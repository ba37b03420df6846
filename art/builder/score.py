"""Reads the note notation of sounds/ and plays it on sampled instruments."""

import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_SECOND = 1920  # of a MIDI file with 960 to the beat, at the default tempo
RING_OUT = 4  # seconds
DRUM_CHANNEL = 9

INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "xylophone": 13, "tubular bells": 14, "cello": 42,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49, "choir": 52, "trumpet": 56,
    "trombone": 57, "tuba": 58, "horn": 60, "clarinet": 71, "bassoon": 70, "flute": 73, "taiko": 116,
}
DRUMS = {"kick": 36, "stick": 37, "snare": 38, "tom": 41, "crash": 49, "block": 77, "triangle": 81, "sleigh": 83}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
VELOCITIES = {"?": 60, "": 84, "!": 104}


def key_of(name):
    if name in DRUMS:
        return DRUMS[name]
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not note:
        raise ValueError(f"{name} is neither a note nor a drum")
    return SEMITONES[note[1]] + SEMITONES[note[2]] + 12 * (int(note[3]) + 1)


def read(text, bar_count):
    """The notes as (start, end, key, velocity), timed in bars. A short text repeats to fill the count."""
    bars = [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]
    if bar_count % len(bars):
        raise ValueError(f"{len(bars)} bars do not fill {bar_count}")
    notes, sounding = [], []
    for bar in range(bar_count):
        steps = bars[bar % len(bars)]
        for index, step in enumerate(steps):
            start, end = bar + index / len(steps), bar + (index + 1) / len(steps)
            if step == "-":
                for note in sounding:
                    note[1] = end
            elif step == ".":
                sounding = []
            else:
                chord, accent = re.fullmatch(r"(.+?)([?!]?)", step).groups()
                sounding = [[start, end, key_of(name), VELOCITIES[accent]] for name in chord.split("+")]
                notes += sounding
    return notes


def play(layer, seconds, bar_count):
    """The layer's notes and their ringing out, as stereo samples."""
    drums = layer["instrument"] == "drums"
    channel = DRUM_CHANNEL if drums else 0
    ticks_per_bar = TICKS_PER_SECOND * seconds / bar_count
    events = [
        (0, mido.Message("program_change", channel=channel, program=0 if drums else INSTRUMENTS[layer["instrument"]])),
        (0, mido.Message("control_change", channel=channel, control=10, value=round(64 + 63 * layer.get("pan", 0)))),
        (0, mido.Message("control_change", channel=channel, control=91, value=round(127 * layer.get("reverb", 0)))),
    ]
    for start, end, key, velocity in read(layer["notes"], bar_count):
        note = mido.Message("note_on", channel=channel, note=key, velocity=velocity)
        events.append((round(start * ticks_per_bar), note))
        events.append((round(end * ticks_per_bar) - 1, note.copy(velocity=0)))
    events.append((round((seconds + RING_OUT) * TICKS_PER_SECOND), mido.MetaMessage("end_of_track")))

    track, now = mido.MidiTrack(), 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track.append(message.copy(time=tick - now))
        now = tick
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "layer.mid"), Path(folder, "layer.raw")
        mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track]).save(midi)
        settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.7", "reverb.damp=0.4"]
        command = ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        command += [f"-osynth.{setting}" for setting in settings]
        subprocess.run([*command, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
