"""Sound recipes to mono 16-bit WAV files, through a small synthesiser.

A recipe is {"voices": [...]} and, optionally,
  peak      the level of the loudest sample, 0 to 1
  loop      a length in seconds; whatever rings past it wraps to the start, so the join is silent
  echo      {"delay": seconds, "feedback": 0 to 1}
A voice is one sound, or the same sound on a run of notes. `Voice` lists its members. A "sweep" is a number, or
[from, to] for a glide over the voice's length.
"""

import io
import json
import math
import random
import re
import sys
import wave
from array import array
from dataclasses import dataclass

from job import Job, resource, write

RATE = 44100
FADE_OUT_SECONDS = 0.008
SILENCE = 0.004
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE = re.compile(r"([A-G])([#b]?)(\d)")

# Each takes a phase in turns.
WAVES = {
    "sine": lambda phase: math.sin(math.tau * phase),
    "triangle": lambda phase: 4 * abs((phase - 0.25) % 1 - 0.5) - 1,
    "square": lambda phase: math.tanh(6 * math.sin(math.tau * phase)),
    "saw": lambda phase: 2 * ((phase + 0.5) % 1) - 1,
}


@dataclass
class Voice:
    length: float  # Seconds of each sound.
    name: str = ""  # For the reader only.
    wave: str = "sine"  # One of WAVES, or "noise".
    start: float = 0
    gain: float = 1
    pitch: object = 440  # A sweep in hertz.
    notes: object = None  # In place of pitch: "C5 . E5+G5" (a rest, a chord), or a list of such bars.
    step: float = 0.25  # Seconds from one note to the next.
    repeat: int = 1  # Times the notes, or the single sound, are played.
    partials: object = ((1, 1),)  # [ratio to the pitch, gain]; the higher ones die away sooner.
    attack: float = 0.002
    decay: float = 0  # Seconds to fall to about a third; 0 holds the level.
    release: float = FADE_OUT_SECONDS
    lowpass: object = None  # A sweep in hertz.
    highpass: object = None


def plan(context):
    for file, path in context.sources("sounds", "*.json"):
        yield sound(file, path)


def sound(file, path):
    def make(folder):
        name = f"sounds/{path}.wav"
        write(folder, name, encode(synthesise(**json.loads(file.read_text()))))
        return [resource(path, "sound", name)]

    return Job(file, [file, path], make)


def synthesise(voices, peak=0.8, loop=None, echo=None):
    mix = []
    for seed, members in enumerate(voices):
        play(mix, Voice(**members), random.Random(seed))
    if echo:
        add_echo(mix, **echo)
    if loop:
        count = round(loop * RATE)
        mix = [sum(mix[index::count]) for index in range(count)]
    scale = peak / max(map(abs, mix))
    return [sample * scale for sample in mix]


def play(mix, voice, noise):
    rendered = {}
    for slot, pitches in enumerate(score(voice) * voice.repeat):
        for pitch in pitches:
            if repr(pitch) not in rendered:
                rendered[repr(pitch)] = render(voice, pitch, noise)
            add(mix, rendered[repr(pitch)], round((voice.start + slot * voice.step) * RATE))


def score(voice):
    """The pitches that sound on each step."""
    if voice.notes is None:
        return [[voice.pitch]]
    text = voice.notes if isinstance(voice.notes, str) else " ".join(voice.notes)
    return [[] if word == "." else [hertz(note) for note in word.split("+")] for word in text.split()]


def hertz(note):
    match = NOTE.fullmatch(note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    letter, accidental, octave = match.groups()
    from_a4 = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4) - 9
    return 440 * 2 ** (from_a4 / 12)


def sweep(value, count):
    first, last = value if isinstance(value, list) else (value, value)
    return [first * (last / first) ** (index / count) for index in range(count)]


def render(voice, pitch, noise):
    count = round(voice.length * RATE)
    if voice.wave == "noise":
        samples = fade([noise.uniform(-1, 1) for _ in range(count)], voice.decay)
    else:
        samples = tone(voice, sweep(pitch, count))
    if voice.lowpass:
        samples = lowpass(lowpass(samples, voice.lowpass), voice.lowpass)
    if voice.highpass:
        samples = [sample - low for sample, low in zip(samples, lowpass(samples, voice.highpass))]
    attack, release = max(1, voice.attack * RATE), max(1, voice.release * RATE)
    return [
        sample * voice.gain * min(1, index / attack, (count - index) / release) for index, sample in enumerate(samples)
    ]


def tone(voice, pitches):
    shape = WAVES[voice.wave]
    phases, phase = [], 0
    for pitch in pitches:
        phases.append(phase)
        phase += pitch / RATE
    samples = []
    for ratio, gain in voice.partials:
        if ratio * max(pitches) < RATE / 2:
            add(samples, fade([gain * shape(phase * ratio) for phase in phases], voice.decay / math.sqrt(ratio)), 0)
    return samples


def fade(samples, decay):
    if not decay:
        return samples
    return [sample * math.exp(-index / (decay * RATE)) for index, sample in enumerate(samples)]


def lowpass(samples, cutoff):
    filtered, level = [], 0
    for sample, frequency in zip(samples, sweep(cutoff, len(samples))):
        level += (sample - level) * (1 - math.exp(-math.tau * frequency / RATE))
        filtered.append(level)
    return filtered


def add(mix, samples, offset):
    end = offset + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[offset:end] = [old + new for old, new in zip(mix[offset:end], samples)]


def add_echo(mix, delay, feedback):
    gap = round(delay * RATE)
    mix.extend([0] * (gap * math.floor(math.log(SILENCE, feedback))))
    for index in range(gap, len(mix)):
        mix[index] += mix[index - gap] * feedback


def encode(samples):
    pcm = array("h", (round(sample * 32767) for sample in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(pcm.tobytes())
    return data.getvalue()
