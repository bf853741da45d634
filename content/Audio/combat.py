"""Weapons, blows, enemies, traps and cars. What sounds many times a second is short and trimmed down."""

from sounds import effect
from synth import bell, frames, noise, run, scatter, tone


def thump(top, seconds):
    return tone("sine", (top, top / 2.5, top / 3.5), seconds).decay()


def crack(seconds, top, bottom, seed=1):
    return noise(seconds, seed).lowpass((top, bottom)).decay()


def swish(seconds, *sweep):
    return noise(seconds).bandpass(sweep, 3).swell(0.4)


def boom(seconds):
    return (crack(seconds, 3000, 120) * 2 + thump(160, seconds * 0.7)).drive(1.5)


def zap(seconds, *sweep):
    return (tone("saw", sweep, seconds) + noise(seconds).highpass(2500) * 0.7).tremolo(70, 0.8).lowpass(6000)


def growl(seconds, *sweep):
    throat = (tone("saw", sweep, seconds, 0.6) + noise(seconds) * 0.5).tremolo(32, 0.6).drive(3)
    return (throat.bandpass((450, 800, 380), 2) + throat.lowpass(300)).swell(0.2)


def wings(seconds):
    return noise(seconds).bandpass(900, 1).tremolo(17).swell(0.3)


@effect(1004, trim_db=-6)
def shot():
    return tone("square", (1100, 220), 0.12).lowpass(3000).decay() * 0.6 + crack(0.06, 5000, 1200)


@effect(1005, trim_db=-3)
def melee():
    return swish(0.16, 600, 2400) + (thump(260, 0.12) + crack(0.06, 3000, 600)).at(0.11)


@effect(1008)
def hero_death():
    lament = run(lambda f: tone("triangle", (f, f * 0.95), 0.4, 0.3).decay(0.01, 3), "E5 C5 A4 E4", 0.2)
    return thump(200, 0.3) + crack(0.15, 2000, 300) + lament.at(0.12) * 0.7


@effect(1009, trim_db=-6)
def gun_shot():
    return (crack(0.14, 6500, 600) * 1.4 + thump(340, 0.1)).drive(1.5)


@effect(1010, trim_db=-8, loop=True)
def footsteps():
    steps = (thump(170 + 20 * (i % 2), 0.07) + crack(0.07, 2200, 500, seed=i) * 0.8 for i in range(4))
    return scatter((0.06 + 0.28 * i, step) for i, step in enumerate(steps)).looped(frames(4 * 0.28))


@effect(1023, trim_db=-6)
def lightning_shot():
    return zap(0.22, 1900, 500, 900).decay(0.002, 4)


@effect(1025, trim_db=-6)
def boomerang_shot():
    return (swish(0.34, 700, 1800, 900) + tone("sine", (380, 620, 420), 0.34).swell(0.3) * 0.2).tremolo(18, 0.85)


@effect(3011)
def vampire_opener():
    chord = run(lambda f: tone("organ", f, 1.1, 0.1).swell(0.25), "D3 A3 D4 F4 C#5", 0.04)
    return wings(1) + chord * 0.2 + run(lambda f: tone("sine", (f, f * 1.4), 0.06).swell(), "D7 F7 E7", 0.17) * 0.1


@effect(3012, trim_db=-1)
def vampire_closer():
    return wings(0.7) + run(lambda f: tone("organ", f, 0.35).decay(0.01, 3), "C#5 A4 F4 D4", 0.1) * 0.4


@effect(3013)
def fashion_opener():
    return swish(0.4, 300, 2500) + (boom(0.6) * 0.6 + bell(196, 1.5, 1.41, 2.5) * 0.7).at(0.3)


@effect(3014, trim_db=-2)
def spin_gun():
    return scatter((0.07 * i, gun_shot()) for i in range(10)) + swish(0.8, 400, 1600, 500)


@effect(3016, trim_db=-2)
def spin_boomerang():
    return swish(0.9, 500, 2200, 700).tremolo((10, 26), 0.9)


@effect(3017, trim_db=-2)
def spin_lightning():
    return zap(0.9, 300, 1400, 600, 1800, 400).swell(0.2) + crack(0.7, 2500, 150)


@effect(4001, trim_db=-10)
def hit():
    return thump(420, 0.07) + crack(0.05, 4000, 1000)


@effect(4002, trim_db=-4)
def heavy_hit():
    return (thump(260, 0.18) + crack(0.12, 5000, 500)).drive(2) + bell(900, 0.12, 1.41, 2) * 0.25


@effect(4003, trim_db=-2)
def hero_hurt():
    return thump(220, 0.14) + tone("saw", (330, 170), 0.2).bandpass((900, 550), 3).decay(0.01, 3)


@effect(4004, trim_db=-8)
def enemy_shot():
    return tone("pulse", (620, 150), 0.16).lowpass((2600, 700), 2).decay() + crack(0.04, 2500, 800) * 0.5


@effect(4005, trim_db=-5)
def enemy_death():
    return tone("square", (380, 420, 90), 0.24).lowpass(1400).decay(0.004, 3) * 0.6 + crack(0.25, 2400, 250)


@effect(4006)
def boss_roar():
    return growl(1.1, 70, 115, 100, 60)


@effect(4007, trim_db=1)
def boss_death():
    return growl(1, 130, 45) * 0.7 + boom(0.4).at(0.1) * 0.5 + boom(0.4).at(0.38) * 0.6 + boom(1.2).at(0.7)


@effect(4008, trim_db=1)
def explosion():
    return boom(0.95)


@effect(4009, trim_db=-4)
def blast():
    return boom(0.35)


@effect(4010, trim_db=-5)
def warning():
    return run(lambda f: tone("pulse", f, 0.1).lowpass(2500).fade(0.008), "A#5 A#5", 0.15)


@effect(4011, trim_db=-5)
def laser():
    beam = tone("saw", (1500, 440, 430, 420), 0.55) + tone("saw", (1530, 447, 438, 426), 0.55)
    return beam.lowpass(3000, 2).fade(0.01, 0.25)


@effect(4012, trim_db=-4)
def dash():
    return swish(0.35, 300, 1500, 2600)


@effect(4013)
def slam():
    return (thump(150, 0.5) * 1.5 + crack(0.3, 1400, 150)).drive(2) + crack(0.3, 3500, 900).tremolo(24).at(0.08) * 0.25


@effect(4014, trim_db=-7)
def spawn():
    return tone("triangle", (140, 700), 0.35).tremolo(24, 0.7).swell(0.7) + swish(0.35, 600, 3000) * 0.6


@effect(4015, trim_db=-5)
def block():
    return bell(740, 0.25, 2.76, 1.8) + crack(0.03, 6000, 2000)


@effect(4016, trim_db=-5)
def freeze():
    return run(lambda f: bell(f, 0.2, 1.73, 1), "B6 F6 A6 D#6 G6", 0.04) + swish(0.4, 6000, 3000)


@effect(4017, trim_db=-7)
def poison():
    return run(lambda f: tone("sine", (f, 2.2 * f), 0.08).swell(0.3), "G3 D4 A3 F4 C4", 0.07)


@effect(4018, trim_db=-4)
def fire():
    return noise(0.6).lowpass((400, 1800, 500)).swell(0.2) + noise(0.6, 2).bandpass(3500).tremolo(23).decay() * 0.3


@effect(4020, trim_db=-3)
def crate_break():
    return crack(0.2, 4000, 700) + run(lambda f: bell(f, 0.07, 1.6, 2), "G3 D#4 A3 F#4 C4", 0.04).decay(0.001, 2)


@effect(4021, trim_db=-5)
def spikes():
    return swish(0.1, 2500, 6000) + bell(1900, 0.22, 1.41, 1.2).at(0.05) * 0.4 + thump(240, 0.08).at(0.05) * 0.6


@effect(4022)
def car_crash():
    glass = run(lambda f: bell(f, 0.12, 1.73, 1), "A6 D#7 F6 C7", 0.06)
    return boom(0.45) + bell(170, 0.5, 2.37, 6) * 0.6 + glass.at(0.12) * 0.15


@effect(4023, trim_db=-4)
def car_horn():
    def honk(seconds):
        return (tone("saw", 370, seconds) + tone("saw", 466, seconds)).bandpass(1100, 1).fade(0.01, 0.03)

    return honk(0.12) + honk(0.32).at(0.17)


@effect(4024, trim_db=-2)
def nitro():
    engine = tone("saw", (70, 190, 260), 0.9).drive(2).lowpass((600, 2200))
    return engine.swell(0.3) * 0.5 + swish(0.9, 800, 4500)


@effect(4026, trim_db=-4)
def switch():
    power_down = tone("triangle", (660, 330), 0.25).decay()
    return bell(500, 0.05, 1.6, 2) + thump(260, 0.08).at(0.06) + power_down.at(0.1) * 0.5


@effect(4027, trim_db=-7)
def throw():
    return swish(0.2, 1500, 500) + tone("sine", (300, 620), 0.2).swell(0.3) * 0.15


@effect(4028, trim_db=-4)
def rocket():
    return thump(220, 0.12) + noise(0.6).bandpass((500, 2400), 1.5).decay(0.03, 3) * 1.5
