"""A portrait picture of the city at dusk: the sky, rows of buildings, and a street that leads into them."""

import random

from svg import Drawing, Gradient, lighter, mix

WIDTH, HEIGHT = 720, 1559
MIDDLE = WIDTH / 2
HORIZON = 1040
NIGHT = "#0B0E24"


class Skyline(Drawing):
    """`sky` runs from the zenith to the horizon; `lights` are the colours of the windows."""

    def __init__(self, seed, sky, lights):
        super().__init__(WIDTH, HEIGHT)
        self.random = random.Random(seed)
        self.sky, self.lights = sky, lights
        self.far, self.mid, self.near = (mix(mix(sky[2], sky[1], depth), NIGHT, depth) for depth in (0.2, 0.5, 0.78))
        self.body = mix(self.mid, NIGHT, 0.25)  # What landmarks are made of.
        self.rim = mix(self.mid, sky[-1], 0.35)

    def glow(self, x, y, radius, colour, strength="70", squash=1):
        self.circle(0, 0, radius, Gradient((colour + strength, colour + "18", colour + "00"), "out"),
                    transform=f"translate({x:.1f} {y:.1f}) scale(1 {squash})")

    def lamp(self, x, y, radius, colour):
        self.glow(x, y, radius * 5, colour)
        self.circle(x, y, radius, lighter(colour, 0.5))

    def heavens(self, sun):
        """`sun` is (x, y, radius)."""
        self.rect(-4, -4, WIDTH + 8, HORIZON + 6, Gradient(self.sky))
        for _ in range(70):
            y = self.random.uniform(0, 1) ** 1.5 * 560
            self.circle(self.random.uniform(0, WIDTH), y, self.random.uniform(1, 2.4), "#FFFFFF", opacity=0.85 - y / 700)
        x, y, radius = sun
        self.glow(x, y, radius * 3.2, lighter(self.sky[-1]), "C0")
        self.circle(x, y, radius, Gradient((lighter(self.sky[-1], 0.8), lighter(self.sky[-1], 0.25))))
        for i in range(7):
            y = 400 + 62 * i + self.random.uniform(-14, 14)
            x, width = (i * 263 + self.random.uniform(0, 120)) % 800 - 160, self.random.uniform(170, 300)
            colour = mix(self.sky[2], self.sky[3], 0.25 + i / 10)
            self.rect(x, y, width, 20, colour, 10, opacity=0.55)
            self.rect(x + width * 0.25, y - 16, width * 0.45, 16, colour, 8, opacity=0.55)

    def windows(self, x, y, width, height, pane, share):
        columns = max(1, int((width - pane) // (pane * 2)))
        left = x + (width - (2 * columns - 1) * pane) / 2
        for row in range(int((height - pane * 2) // (pane * 2.6))):
            for column in range(columns):
                if self.random.random() < share:
                    self.rect(left + 2 * pane * column, y + pane * (1.6 + 2.6 * row), pane, pane * 1.4,
                              self.random.choice(self.lights), opacity=self.random.choice((0.55, 0.8, 1)))

    def building(self, x, width, height, colour, roof, pane=0, snow=False):
        top = HORIZON - height
        self.rect(x, top, width + 1, height + 1, colour)
        self.rect(x, top, 3, height, mix(colour, self.sky[-1], 0.16))
        if roof == "gable":
            peak = top - width * 0.45
            self.polygon([(x - 5, top + 1), (x + width / 2, peak), (x + width + 5, top + 1)], colour)
            if snow:
                self.line(f"M{x - 5} {top} L{x + width / 2} {peak} L{x + width + 5} {top}", "#E4EEFA", 8)
        elif roof == "saw":
            for tooth in range(3):
                left = x + tooth * width / 3
                self.polygon([(left, top + 1), (left, top - 20), (left + width / 3, top + 1)], colour)
        elif roof == "eaves":
            self.eaves(x + width / 2, top + 2, width * 0.68, 26, colour)
        else:
            self.rect(x + width * 0.2, top - 14, width * self.random.uniform(0.3, 0.6), 15, colour)
            if self.random.random() < 0.4:
                self.rect(x + width * 0.4, top - 56, 3, 44, colour)
        if pane:
            self.windows(x, top, width, height, pane, 0.42)

    def eaves(self, x, y, reach, height, colour):
        """A roof with upturned corners."""
        self.path(f"M{x - reach} {y - height * 0.45} Q{x - reach * 0.5} {y - height * 0.2} {x - reach * 0.35} {y - height} "
                  f"H{x + reach * 0.35} Q{x + reach * 0.5} {y - height * 0.2} {x + reach} {y - height * 0.45} "
                  f"L{x + reach * 0.8} {y} H{x - reach * 0.8} Z", colour)

    def row(self, colour, low, high, roof="flat", pane=0, gap=0, snow=False):
        """Buildings across the picture, taller towards its edges, leaving `gap` on both sides of the middle."""
        for side in (-1, 1):
            edge = gap
            while edge < MIDDLE:
                width = self.random.uniform(46, 74) + pane * 3
                height = low + (high - low) * (0.55 * edge / MIDDLE + self.random.uniform(0, 0.45))
                self.building(MIDDLE + (edge if side > 0 else -edge - width), width, height, colour, roof, pane, snow)
                edge += width

    def haze(self):
        self.rect(0, HORIZON - 200, WIDTH, 200, Gradient((self.sky[-1] + "00", self.sky[-1] + "70")))

    def tree(self, x, y, size, colour):
        self.rect(x - size * 0.07, y - size, size * 0.14, size, self.near)
        for dx, dy, radius, light in ((-0.36, -0.95, 0.42, 0), (0.38, -1, 0.44, 0), (0, -1.35, 0.52, 0.1)):
            self.circle(x + dx * size, y + dy * size, radius * size, mix(colour, self.sky[-1], light))

    def fir(self, x, y, size, colour):
        for tier in range(3):
            base, reach = y - size * 0.42 * tier, size * (0.55 - 0.13 * tier)
            tip = (x, base - size * 0.7)
            self.polygon([(x - reach, base), tip, (x + reach, base)], colour)
            self.polygon([tip, (x + reach * 0.55, base - size * 0.31), (x, base - size * 0.4),
                          (x - reach * 0.55, base - size * 0.31)], "#DCE8FA")

    @staticmethod
    def spot(across, depth):
        """Where a point of the ground is seen: `across` is ±1 at the kerbs, `depth` 0 at the horizon and 1 at the foot."""
        return MIDDLE + across * (26 + 400 * depth), HORIZON + (HEIGHT - HORIZON) * depth

    def strip(self, left, right, fill, start=0, end=1, **style):
        self.polygon([self.spot(left, start), self.spot(right, start), self.spot(right, end), self.spot(left, end)],
                     fill, **style)

    def ground(self, colour):
        fill = Gradient((mix(colour, self.sky[2], 0.3), colour, mix(colour, NIGHT, 0.6)))
        self.rect(-4, HORIZON, WIDTH + 8, HEIGHT - HORIZON + 4, fill)

    def street(self, verge=None, paint="#FFE2A8"):
        self.ground(verge or self.near)
        self.strip(-1.45, 1.45, Gradient((mix(self.mid, self.sky[-1], 0.3), self.mid, self.near)))
        self.strip(-1, 1, Gradient((mix(self.mid, self.sky[-1], 0.6), mix(self.near, self.mid, 0.4), NIGHT)))
        for side in (-1, 1):
            self.strip(side, side * 1.05, Gradient((lighter(self.sky[-1]), self.rim, self.mid)))
        for depth in (0.02, 0.06, 0.125, 0.24):
            self.strip(-0.025, 0.025, paint, depth, depth * 1.38, opacity=0.85 - depth)

    def street_lamps(self, colour):
        for depth in (0.04, 0.13, 0.29, 0.55):
            for side in (-1, 1):
                x, y = self.spot(side * 1.25, depth)
                size = 30 + 640 * depth
                head = (x - side * size * 0.2, y - size)
                self.glow(head[0], y, size * 0.42, colour, "50", 0.28)
                self.line(f"M{x} {y} V{y - size * 0.9} Q{x} {y - size * 1.06} {head[0]} {head[1] - size * 0.03}", NIGHT, 1.5 + size / 45)
                self.lamp(*head, 2 + size / 34, colour)
