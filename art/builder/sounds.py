"""Mixes the layers of each tune and effect under sounds/ into an MP3."""

import io
import subprocess
import tomllib
import wave

import numpy as np

from . import score
from .paths import ART, output
from .score import RATE


def sources():
    return sorted((ART / "sounds").rglob("*.toml"))


def build(source):
    sound = tomllib.loads(source.read_text())
    length = round(sound["seconds"] * RATE)
    mix = np.zeros((2 * length, 2))  # the second half takes what rings on past the end
    for layer in sound["layer"]:
        if "notes" in layer:
            samples = score.play(layer, sound["seconds"], sound.get("bars", 1))
        else:
            samples = synthesise(layer)
        start = round(layer.get("start", 0) * RATE)
        samples = samples[: len(mix) - start]
        mix[start : start + len(samples)] += samples / loudness(samples) * 10 ** (layer["level"] / 20)

    mix, tail = mix[:length], mix[length:]
    if "fade" in sound:
        mix *= np.minimum(1, np.arange(length)[::-1] / (sound["fade"] * RATE))[:, None] ** 2
    else:
        mix += tail
    if "drive" in sound:
        mix = np.tanh(mix / abs(mix).max() * sound["drive"])
    encode(mix / abs(mix).max() * sound["peak"], output("audio", f"{source.stem}.mp3"))


def loudness(samples):
    """The root mean square of the loudest twentieth of a second."""
    window = RATE // 20
    energy = np.cumsum(np.pad((samples**2).mean(axis=1), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def synthesise(layer):
    """A burst of noise or tone that glides through its pitches while it swells and dies away."""
    time = np.arange(round(layer["length"] * RATE)) / RATE
    progress = time / layer["length"]
    glide = layer.get("noise") or layer["tone"]
    pitch = np.exp(np.interp(progress, np.linspace(0, 1, len(glide)), np.log(glide)))
    if "noise" in layer:
        burst = band_pass(np.random.RandomState(glide).standard_normal(len(time)), pitch, layer.get("resonance", 1))
    else:
        burst = np.tanh(2 * np.sin(2 * np.pi * np.cumsum(pitch) / RATE))
    burst *= np.minimum(1, time / layer.get("attack", 0.001)) * (1 - progress) ** 3
    if "flutter" in layer:
        burst *= 0.6 + 0.4 * np.cos(2 * np.pi * layer["flutter"] * time)
    return np.column_stack([burst, burst])


def band_pass(samples, pitch, resonance):
    """A state-variable filter, whose centre may move with every sample."""
    low = band = 0
    filtered = []
    for sample, step in zip(samples, 2 * np.sin(np.pi * pitch / RATE)):
        low += step * band
        band += step * (sample - low - band / resonance)
        filtered.append(band)
    return np.array(filtered)


def encode(samples, path):
    wav = io.BytesIO()
    with wave.open(wav, "wb") as file:
        file.setparams((2, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(np.round(samples * 32767).astype(np.int16).tobytes())
    # The encoder notes its own padding in the file's header, which is what lets a tune loop without a gap.
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", "128", "-", path], input=wav.getvalue(), check=True)
