"""Arranges a tune, its chords and a groove into a looping track."""

import functools
from dataclasses import dataclass

from synth import Signal, bell, frames, hertz, noise, tone

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
}
_STEPS = 16  # In a bar.
_FILL = "........o.x.xoxx"


def _detuned(frequency, seconds):
    return (tone("saw", frequency * 0.996, seconds) + tone("saw", frequency * 1.004, seconds)) * 0.6


# Each takes a frequency and the note's length.
INSTRUMENTS = {
    "round bass": lambda f, t: (tone("sine", f, t) + tone("triangle", 2 * f, t) * 0.5).decay(0.004, 1) * 0.9,
    "synth bass": lambda f, t: (tone("saw", f, t).lowpass((1800, 350), 1.4) + tone("sine", f, t) * 0.4).fade(0.003),
    "fuzz bass": lambda f, t: (tone("saw", f, t) + tone("sine", f, t)).drive(2).lowpass((2200, 700)).fade(0.003) * 0.55,
    "keys": lambda f, t: bell(f, t + 0.5, 1, 1.3) * 1.3,
    "bells": lambda f, t: bell(f, t + 0.8, 4, 0.7) * 1.2,
    "marimba": lambda f, t: (tone("sine", f, 0.5).decay() + tone("sine", 4 * f, 0.1).decay() * 0.35) * 1.6,
    "pluck": lambda f, t: tone("pulse", f, t + 0.3).lowpass((5000, 900, 500)).decay(0.002, 4) * 1.7,
    "flute": lambda f, t: (tone("triangle", f, t, 0.15) + noise(t).bandpass(2 * f, 6) * 0.2).fade(0.03, 0.05) * 0.9,
    "reed": lambda f, t: tone("pulse", f, t, 0.12).lowpass(2600).fade(0.02, 0.04) * 0.9,
    "brass": lambda f, t: _detuned(f, t).lowpass((1200, 3600, 2400, 1800)).fade(0.015, 0.04),
    "organ": lambda f, t: tone("organ", f, t, 0.08).fade(0.006, 0.03) * 0.85,
    "chip": lambda f, t: tone("square", f, t, 0.1).lowpass(3500).decay(0.004, 1) * 0.8,
    "saw": lambda f, t: _detuned(f, t).lowpass((4500, 2200), 1.1).decay(0.005, 0.8) * 1.3,
    "guitar": lambda f, t: _detuned(f, t).drive(4).lowpass(2600).decay(0.004, 1) * 0.75,
    "pad": lambda f, t: _detuned(f, t + 0.3).lowpass(1200).fade(0.2, 0.4) * 0.7,
}

DRUMS = {
    "kick": lambda: (tone("sine", (190, 60, 48, 44), 0.22).decay(0.002, 4) + noise(0.02).lowpass(2500).decay() * 0.3),
    "snare": lambda: noise(0.2).bandpass(2600, 0.7).decay() * 0.6 + tone("triangle", (230, 160), 0.1).decay() * 0.45,
    "clap": lambda: noise(0.15).bandpass(1400, 1.5).decay(0.001, 7).echo(0.011, 0.7, 2) * 0.75,
    "rim": lambda: bell(820, 0.06, 1.47, 1.2) * 0.35,
    "hat": lambda: noise(0.05).highpass(7000).decay() * 0.2,
    "open hat": lambda: noise(0.22).highpass(6500).decay(0.002, 4) * 0.13,
    "shaker": lambda: noise(0.08).bandpass(6000, 1.5).swell(0.3) * 0.13,
    "tom": lambda: tone("sine", (170, 95), 0.25).decay() * 0.7,
    "anvil": lambda: bell(1150, 0.25, 1.41, 2.5) * 0.16,
    "crash": lambda: noise(1.4).highpass(4500).decay(0.003) * 0.22,
}


@dataclass(frozen=True)
class Phrase:
    """Four bars. `chords` has a scale degree per bar. `tune` has eight marks per bar: a degree (' an octave up,
    a comma down), - to hold or . to rest."""

    chords: str
    tune: str


@dataclass(frozen=True)
class Groove:
    """One bar of accompaniment, sixteen marks per part; - holds and . rests.

    Drums: x hard, o soft. Bass and chords: 1, 3, 5 or 8 is that note of the chord, x the whole chord.
    """

    drums: dict
    bass: tuple  # (instrument, marks)
    chords: tuple  # (instrument, marks)
    swing: float = 0  # The share of a step by which every second one is late.


@dataclass(frozen=True)
class Song:
    """Sixteen bars: the verse, the verse with a second voice, the chorus twice."""

    tempo: int
    key: int  # The MIDI note of the tune's first degree.
    mode: str
    verse: Phrase
    chorus: Phrase
    lead: str
    groove: Groove

    def render(self):
        form = ((self.verse, None), (self.verse, -7), (self.chorus, None), (self.chorus, -7))
        backing, tune = Signal(), Signal()
        for section, (phrase, second_voice) in enumerate(form):
            first_bar = 4 * section
            for bar, chord in enumerate(phrase.chords.split(), first_bar):
                self._play_drums(backing, bar)
                self._play_chord(backing, bar, int(chord) - 1, with_pad=phrase is self.chorus)
            self._play_tune(tune, first_bar, phrase, second_voice)
        return (backing + tune.echo(3 * self._step, 0.28, 2)).looped(self._frame(4 * len(form), 0))

    @property
    def _step(self):
        return 60 / self.tempo / 4

    def _frame(self, bar, step):
        return frames((bar * _STEPS + step + step % 2 * self.groove.swing) * self._step)

    def _midi(self, degree):
        octave, index = divmod(degree, 7)
        return self.key + 12 * octave + MODES[self.mode][index]

    def _play(self, track, instrument, midi_note, bar, step, steps, gain):
        track.mix_in(_note(instrument, midi_note, (steps - 0.15) * self._step, gain), self._frame(bar, step))

    def _play_drums(self, track, bar):
        parts = dict(self.groove.drums)
        if bar % 8 == 0:
            parts["crash"] = "o"
        if bar % 8 == 7:
            parts["tom"] = _FILL
        for drum, marks in parts.items():
            for step, mark, _ in _notes(marks):
                track.mix_in(_drum(drum, 1 if mark == "x" else 0.5), self._frame(bar, step))

    def _play_chord(self, track, bar, root, with_pad):
        notes = {"1": root, "3": root + 2, "5": root + 4, "8": root + 7}
        triad = [_within_octave(self._midi(notes[mark]), 55) for mark in "135"]
        for (instrument, marks), lowest, gain in ((self.groove.bass, 36, 0.42), (self.groove.chords, 53, 0.17)):
            shift = _within_octave(self._midi(root), lowest) - self._midi(root)
            for step, mark, steps in _notes(marks):
                chord = triad if mark == "x" else [self._midi(notes[mark]) + shift]
                for midi_note in chord:
                    self._play(track, instrument, midi_note, bar, step, steps, gain / len(chord) ** 0.5)
        if with_pad:
            for midi_note in triad:
                self._play(track, "pad", midi_note, bar, 0, _STEPS, 0.1)

    def _play_tune(self, track, first_bar, phrase, second_voice):
        marks = phrase.tune.replace("|", " ").split()
        if len(marks) != 32:
            raise ValueError(f"a phrase has 32 marks, not {len(marks)}: {phrase.tune}")
        for eighth, mark, eighths in _notes(marks):
            degree = int(mark[0]) - 1 + 7 * (mark.count("'") - mark.count(","))
            self._play(track, self.lead, self._midi(degree), first_bar, 2 * eighth, 2 * eighths, 0.34)
            if second_voice:
                self._play(track, "keys", self._midi(degree + second_voice), first_bar, 2 * eighth, 2 * eighths, 0.15)


def _within_octave(midi_note, lowest):
    return lowest + (midi_note - lowest) % 12


def _notes(marks):
    """(position, mark, length) of each mark that starts a note."""
    for position, mark in enumerate(marks):
        if mark not in ("-", "."):
            end = next((i for i in range(position + 1, len(marks)) if marks[i] != "-"), len(marks))
            yield position, mark, end - position


@functools.lru_cache(256)
def _note(instrument, midi_note, seconds, gain):
    return INSTRUMENTS[instrument](hertz(midi_note), seconds) * gain


@functools.cache
def _drum(name, gain):
    return DRUMS[name]() * gain
