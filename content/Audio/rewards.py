"""Buttons, rewards and upgrades: bright, pitched, and all in one key."""

from sounds import effect
from synth import bell, noise, run, scatter, tone


def chime(frequency):
    return bell(frequency, 0.5)


def coin(frequency):
    return bell(frequency, 0.16, 3, 0.9)


def horn(seconds):
    return lambda frequency: tone("saw", frequency, seconds, 0.1).lowpass((1500, 3200, 1200)).decay(0.015, 2)


def whoosh(seconds, *sweep):
    return noise(seconds).bandpass(sweep).swell(0.6)


def clink(frequency):
    return bell(frequency, 0.2, 1.41, 2) + noise(0.03).bandpass(3000).decay()


@effect(1001, trim_db=-6)
def click():
    return tone("sine", (620, 980), 0.07).decay() + tone("triangle", 1570, 0.03).decay() * 0.3


@effect(1033)
def chest_open():
    creak = tone("saw", (70, 130), 0.22).bandpass((700, 1300), 5).swell()
    return clink(420) * 0.6 + creak.at(0.05) + run(chime, "G5 C6 E6 G6", 0.06).at(0.24) * 0.6


@effect(1034)
def buff_gained():
    return tone("triangle", (260, 1046), 0.22).swell(0.8) * 0.6 + run(chime, "C6 G6", 0.08).at(0.18).echo(0.12)


@effect(1035, trim_db=-2)
def loot_sweep():
    return whoosh(0.5, 500, 4000) + run(coin, "C6 D6 E6 G6 A6 C7", 0.055).at(0.2) * 0.7


@effect(1036)
def level_up():
    return run(horn(0.16), "C5 E5 G5", 0.09) + (run(horn(0.6), "E5 G5 C6", 0) * 0.6 + chime(2093) * 0.4).at(0.27)


@effect(1037, trim_db=-10)
def loot_drop():
    return run(coin, "E6 A6", 0.045)


@effect(3001)
def star_up():
    return whoosh(0.25, 1000, 6000) * 0.6 + run(chime, "G5 D6 G6 B6 D7", 0.05).at(0.12).echo(0.14, 0.35)


@effect(3004, trim_db=-1)
def power_change():
    rise = tone("saw", (130, 523), 0.35).lowpass((400, 3500), 2).tremolo(28, 0.6).swell(0.85)
    return rise + run(chime, "C5 G5 C6", 0).at(0.32) * 0.5


@effect(3005, trim_db=-2)
def equip():
    buckle = clink(700) * 0.6 + tone("sine", (220, 110), 0.1).decay()
    return noise(0.09).bandpass((900, 2400)).swell() + buckle.at(0.08)


@effect(3006, trim_db=-1)
def enhance():
    return clink(1046) + run(chime, "E6 A6", 0.07).at(0.09) * 0.6


@effect(3007, trim_db=-1)
def reroll():
    return run(lambda f: tone("triangle", f, 0.05).decay(), "C5 G5 E5 A5 D5 G5 E5", 0.05) + chime(1046).at(0.38)


@effect(3008, trim_db=-2)
def coins_fly():
    return run(coin, "E6 A6 G6 C7 E6 D7 A6 G6 C7 A6 D7 E7", 0.06).decay(0.001, 1)


@effect(3009)
def settlement():
    call = scatter((seconds, horn(0.14)(392)) for seconds in (0, 0.13, 0.26))
    chords = run(horn(0.3), "F4 A4 C5", 0).at(0.4) + run(horn(0.9), "C4 G4 C5 E5", 0).at(0.7)
    return call + chords * 0.55 + run(chime, "G6 C7", 0.1).at(0.7) * 0.25


@effect(3010)
def combine():
    meeting = tone("sine", (330, 784), 0.45) + tone("sine", (1760, 784), 0.45)
    crystal = run(lambda f: bell(f, 0.8, 3.5, 0.8), "G5 D6 G6", 0.02)
    return meeting.tremolo((10, 30), 0.7).swell(0.8) * 0.5 + crystal.at(0.42) * 0.6


@effect(3018, trim_db=-3)
def card_deal():
    return whoosh(0.35, 400, 3000) + tone("sine", (260, 520), 0.3).swell(0.7) * 0.2


@effect(3019)
def card_reveal():
    return noise(0.05).bandpass(2500).decay() + run(chime, "C5 G5 C6 E6", 0.04).echo(0.16, 0.35)


@effect(3020, trim_db=-7)
def ten_cards_deal():
    return whoosh(0.14, 900, 3500)


@effect(3021, trim_db=-5)
def ten_cards_reveal():
    return noise(0.04).bandpass(2500).decay() + bell(1318, 0.25)


@effect(4019, trim_db=-3)
def heal():
    return run(lambda f: tone("sine", f, 0.35, 0.2).swell(0.2), "E5 G5 C6", 0.09)


@effect(4025, trim_db=-4)
def pickup():
    return run(lambda f: tone("triangle", f, 0.14).decay(), "G5 D6", 0.06)
