"""A small synthesiser: sources, shaping, and mastering to WAV.

Times are in seconds and pitches in hertz. A tuple given as a pitch or a cut-off glides through its values.
"""

import array
import functools
import io
import itertools
import math
import operator
import random
import sys
import wave

RATE = 32000

_TABLE_SIZE = 2048
_MAX_HARMONICS = 48
_HARMONICS = {
    "sine": lambda k: k == 1,
    "triangle": lambda k: (k % 2) * (-1) ** (k // 2) / k**2,
    "square": lambda k: (k % 2) / k,
    "saw": lambda k: 1 / k,
    "pulse": lambda k: math.sin(math.pi * k / 4) / k,
    "organ": lambda k: {1: 1, 2: 0.7, 3: 0.5, 4: 0.25, 6: 0.15, 8: 0.1}.get(k, 0),
}

_CEILING = 0.7  # Leaves room for a few sounds at once.
_EFFECT_DB = -17  # Of an effect's loudest tenth of a second.
_MUSIC_DB = -25


def frames(seconds):
    return round(seconds * RATE)


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def pitch(name):
    """The frequency of a note such as "A4" or "F#5"."""
    return hertz("C D EF G A B".index(name[0]) + name.count("#") + 12 * (int(name[-1]) + 1))


class Signal:
    """Mono samples. `a + b` mixes and `a * 0.5` scales; every method gives a new signal."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        mixed = Signal(self.samples)
        mixed.mix_in(other, 0)
        return mixed

    def __mul__(self, gain):
        return Signal([sample * gain for sample in self.samples])

    def mix_in(self, other, start):
        """Adds `other` at frame `start`, in place."""
        end = start + len(other)
        self.samples += [0.0] * (end - len(self))
        self.samples[start:end] = map(operator.add, self.samples[start:end], other.samples)

    def at(self, seconds):
        return Signal([0.0] * frames(seconds) + self.samples)

    def shaped(self, gains):
        return Signal(map(operator.mul, self.samples, gains))

    def fade(self, attack=0.002, release=0.02):
        samples = self.samples[:]
        rise, fall = (min(frames(seconds), len(samples)) for seconds in (attack, release))
        for i in range(rise):
            samples[i] *= i / rise
        for i in range(fall):
            samples[-1 - i] *= i / fall
        return Signal(samples)

    def decay(self, attack=0.002, steepness=5):
        """Struck: dies away over its length."""
        step = math.exp(-steepness / len(self))
        return self.shaped(itertools.accumulate(itertools.repeat(step), operator.mul)).fade(attack)

    def swell(self, peak=0.5):
        """Rises until that share of its length, then falls."""
        seconds = len(self) / RATE
        return self.fade(seconds * peak, seconds * (1 - peak))

    def tremolo(self, rate, depth=1):
        wobble = tone("sine", rate, len(self) / RATE)
        return self.shaped(1 - depth * (0.5 + 0.5 * value) for value in wobble.samples)

    def drive(self, amount):
        return Signal([math.tanh(sample * amount) for sample in self.samples])

    def lowpass(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, 1, 0, 0)

    def bandpass(self, centre, resonance=2):
        return self._filtered(centre, resonance, 0, 1 / math.sqrt(resonance), 0)

    def highpass(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, 0, 0, 1)

    def echo(self, delay, feedback=0.3, repeats=3):
        wet = Signal(self.samples)
        for i in range(1, repeats + 1):
            wet.mix_in(self * feedback**i, frames(delay * i))
        return wet

    def looped(self, length):
        """Cut to `length` frames, with what rings on past the end folded onto the start."""
        loop = Signal([0.0] * length)
        for start in range(0, len(self), length):
            loop.mix_in(Signal(self.samples[start : start + length]), 0)
        return loop

    def _filtered(self, cutoff, resonance, low_gain, band_gain, high_gain):
        # A trapezoidal state-variable filter, which stays stable under any sweep.
        damping, first, second, out = 1 / resonance, 0.0, 0.0, []
        for sample, frequency in zip(self.samples, _glide(cutoff, len(self))):
            g = math.tan(math.pi * min(frequency / RATE, 0.45))
            high = (sample - (damping + g) * first - second) / (1 + g * (damping + g))
            band = g * high + first
            low = g * band + second
            first, second = band + g * high, low + g * band
            out.append(low * low_gain + band * band_gain + high * high_gain)
        return Signal(out)


def tone(shape, frequency, seconds, vibrato=0):
    """A sine, triangle, square, saw, pulse or organ wave; `vibrato` is in semitones."""
    frequencies = _glide(frequency, frames(seconds))
    table = _wavetable(shape, max(1, min(_MAX_HARMONICS, int(0.45 * RATE / max(frequencies)))))
    if vibrato:
        wobble = tone("sine", 5.5, seconds).samples
        frequencies = [f * (1 + 0.06 * vibrato * w) for f, w in zip(frequencies, wobble)]
    scale = _TABLE_SIZE / RATE
    return Signal([table[int(phase * scale) % _TABLE_SIZE] for phase in itertools.accumulate(frequencies)])


def noise(seconds, seed=1):
    uniform = random.Random(seed).random
    return Signal([2 * uniform() - 1 for _ in range(frames(seconds))])


def bell(frequency, seconds, ratio=2, brightness=1.5):
    """A struck tone whose overtones die first. A whole `ratio` sounds sweet, any other like metal."""
    overtone = tone("sine", frequency * ratio, seconds).decay(0, 8).samples
    step = 2 * math.pi * frequency / RATE
    return Signal([math.sin(step * i + brightness * value) for i, value in enumerate(overtone)]).decay()


def run(voice, notes, gap):
    """The named notes ("C5 E5 G5") one after another; `voice` turns a frequency into a signal."""
    return scatter((i * gap, voice(pitch(name))) for i, name in enumerate(notes.split()))


def scatter(events):
    """The mix of (seconds, signal) pairs."""
    mixed = Signal()
    for seconds, signal in events:
        mixed.mix_in(signal, frames(seconds))
    return mixed


def master_effect(signal, trim_db=0):
    """WAV bytes with soft edges, as loud as every other effect but for `trim_db`."""
    signal = signal.highpass(35).lowpass(9000).fade(0.001, 0.01)
    window = frames(0.1)
    loudest = max(_rms(signal.samples[i : i + window], window) for i in range(0, len(signal), window // 4))
    return _wav(signal * (_gain(_EFFECT_DB + trim_db) / loudest))


def master_loop(signal, trim_db=0):
    """WAV bytes as loud as all music. The edges are left alone, so that the end runs into the start."""
    offset = sum(signal.samples) / len(signal)
    centred = Signal([sample - offset for sample in signal.samples])
    return _wav(centred * (_gain(_MUSIC_DB + trim_db) / _rms(centred.samples, len(centred))))


def _gain(decibels):
    return 10 ** (decibels / 20)


def _rms(samples, count):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / count)


def _wav(signal):
    pcm = array.array("h", [round(32767 * _CEILING * math.tanh(sample / _CEILING)) for sample in signal.samples])
    if sys.byteorder == "big":
        pcm.byteswap()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, len(pcm), "NONE", ""))
        file.writeframes(pcm.tobytes())
    return buffer.getvalue()


def _glide(value, count):
    if not isinstance(value, tuple):
        return [value] * count
    leg = -(-count // (len(value) - 1))
    return [start * (end / start) ** (i / leg) for start, end in itertools.pairwise(value) for i in range(leg)][:count]


@functools.cache
def _wavetable(shape, harmonics):
    weights = [(k, weight) for k in range(1, harmonics + 1) if (weight := _HARMONICS[shape](k))]
    table = [sum(w * math.sin(2 * math.pi * k * i / _TABLE_SIZE) for k, w in weights) for i in range(_TABLE_SIZE)]
    peak = max(table)
    return [value / peak for value in table]
