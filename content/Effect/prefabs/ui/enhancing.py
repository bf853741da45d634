"""What celebrates a level, a star and a merged jewel."""

from recipe import asset


def effect(name, *parts, scale=1):
    asset(f"Effect/prefabs/ui/{name}", {"layer": "UI", "children": [{"name": "Parts", "scale": scale, "children": list(parts)}]})


def part(name, at=(0, 0), **particles):
    return {"name": name, "position": [*at, 0], "particles": {"glow": 1, **particles}}


def flash(size, colour, at=(0, 0), delay=0):
    return part("Flash", at, burst=1, delay=delay, speed=0, life=0.3, shape="Glow", size=size, color=colour,
                grow={0: 0.4, 0.3: 1}, fade={0: 0.9, 1: 0})


def spray(shape, count, speed, colour, delay=0, **more):
    return part("Spray", burst=count, delay=delay, radius=10, speed=[speed / 3, speed], drag=3, life=[0.25, 0.6], shape=shape,
                size=[24, 48], color=colour, grow={0.5: 1, 1: 0}, **{"from": "Circle"}, **more)


RISING = {"from": "Box", "box": [360, 40, 0], "direction": [0, 1, 0], "duration": 0.45, "fade": {0: 0, 0.15: 1, 1: 0}}

effect("FX_UI_zb_shengji_new",
       flash(640, "#FFE08A", at=(0, 250)),
       part("Streaks", (0, 40), rate=60, speed=[500, 900], life=[0.35, 0.55], shape="Spark", facing="Flight", stretch=5,
            size=[12, 22], color="#FFD45A", **RISING),
       part("Twinkles", (0, 60), rate=40, speed=[250, 550], life=[0.5, 0.8], shape="Twinkle", size=[24, 52],
            color="#FFF3C4", **RISING))
effect("FX_ui_shengxi_xx_tx", flash(360, "#FFE08A"), spray("Star", 16, 800, "#FFD84A", spin=[-300, 300]))
effect("FX_ui_shenxingshibei_posui", flash(120, "#FF4D5E"), spray("Square", 10, 300, "#B4C0DC", gravity=900))
# It is played at a scale of 100, and flashes as the three jewels arrive.
effect("FX_ui_baoshironghe",
       part("Gather", rate=50, duration=0.45, radius=200, speed=-560, life=0.33, shape="Twinkle", size=[24, 44],
            color="#9AF4FF", fade={0: 0, 0.4: 1}, **{"from": "Circle"}),
       flash(560, "#BFF6FF", delay=0.68), spray("Twinkle", 24, 1400, "#FFFFFF", delay=0.68), scale=0.01)
