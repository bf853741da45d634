"""Makes a chapter from its description: its scene, its map chunks, an asset for each level, and its tables."""

import dataclasses
import random

from Levels import _entrances, _layouts, _life, _runway, _streets, _tables, _tasks
from Levels._description import Level
from recipe import asset

STREET_MUSIC, BOSS_MUSIC = 2000, 2100  # Plus the chapter.
CHUNK_FOLDERS = 6  # The chapters after these keep their chunks in the folders of the first ones.
KINDS_IN_A_WAVE = 3
OPENING_LEVELS = 2  # Of a chapter. They have two waves, and the later ones three.
FACING_THE_START = [0, 270, 0]


def build(chapter):
    levels = [_plan(chapter, number) for number in sorted({*range(1, chapter.length + 1), *chapter.special})]
    chunks = _chunks(chapter, levels)
    _scene(chapter)
    if any(map(_runway.is_chase, levels)):
        _runway.pieces(chapter, _random(chapter, "runway"))
        _scene(chapter, is_chase=True)
    for level in levels:
        if level.entrance:
            _entrances.emit(level.entrance)
        tasks = _tasks.task_list(level, _spot_finder(chapter, level))
        _check_footing(chapter, level, tasks)
        _level_asset(chapter, level, tasks, chunks)
        _tables.prop_table(chapter, level, tasks.props)
    _tables.chapter_tables(chapter, levels)


def _random(chapter, *purpose):
    return random.Random(repr((chapter.prefix, *purpose)))


def _plan(chapter, number):
    """The level as the chapter describes it, with the gaps filled."""
    level = dataclasses.replace(chapter.special.get(number, Level()), number=number)
    if level.kind is None:
        level.kind = "merchant" if number in chapter.merchants else chapter.kinds.get(number, "fight")
        if number in chapter.bosses:
            level.kind = "finale" if number == chapter.length and not chapter.is_show else "boss"
    if level.kind == "finale":
        level.entrance = level.entrance or chapter.bosses[number]
    if _runway.is_chase(level):
        level = _runway.plan(chapter, level, _random(chapter, "schedule", number))
    if level.layouts is None:
        level.layouts = _usual_layouts(chapter, level)
    if level.waves is None:
        level.waves = _usual_waves(chapter, level)
    if level.xp is None:
        level.xp = _tables.LEVEL_XP if level.kind in ("fight", "boss", *_tasks.STAGED) else 0
    return level


def _usual_layouts(chapter, level):
    if level.kind == "merchant":
        return [chapter.district.rest_stop or _layouts.REST_STOP] * 2  # One for each merchant.
    if level.number in chapter.bosses:
        return [chapter.district.arena or _layouts.ARENA]
    if level.kind in _tasks.STAGED:
        calm = [layout for layout in chapter.layouts if not _life.has_traffic(layout)]
        return [calm[level.number % len(calm)]]
    count = len(chapter.layouts)
    return [chapter.layouts[(level.number - 1 + step) % count] for step in (0, count // 2)]


def _usual_waves(chapter, level):
    """More and larger waves as the chapter goes on. An enemy that is new leads every wave of its first level."""
    if level.kind == "merchant":
        return []
    if level.number in chapter.bosses:
        return [[(chapter.bosses[level.number], *_entrances.BOSS_PLACE)]]
    rng = _random(chapter, "waves", level.number)
    known = [name for name, first in chapter.enemies.items() if first < level.number]
    new = [name for name, first in chapter.enemies.items() if first == level.number]
    waves = []
    for index in range(2 if level.number <= OPENING_LEVELS or chapter.is_show else 3):
        kinds = new + rng.sample(known, min(max(KINDS_IN_A_WAVE - len(new), 0), len(known)))
        size = chapter.crowd + level.number // 8 + (index > 0 and level.number > 2)
        waves.append([kinds[place % len(kinds)] for place in range(size)])
    return waves


def _spot_finder(chapter, level):
    """Gives free ground for a marker, as near to the middle of the street as it can be had in a range of x, and out
    of the reach of traps: wholly, where there is room for that. With `beside`, the ground that far along x is free
    as well, for a thing that stands there."""
    def find(x_range, beside=0):
        rng = _random(chapter, "marker", level.number, x_range)
        layout = _with_room_beside(level.layouts[0], beside)

        def is_safe(x, z, room):
            if _hazard_at(level, x, z, room):
                return False
            return not beside or not _hazard_at(level, x + beside, z, _tasks.THING_FOOTING)

        for room in (_tasks.MARKER_RADIUS, _tasks.MARKER_FOOTING):
            free = _streets.free_places(layout, chapter.district, x_range, lambda x, z: is_safe(x, z, room))
            if free:
                break
        else:
            raise ValueError(f"{chapter.prefix}_{level.number}: no room for a marker between x {x_range}")
        return min((rng.choice(free) for _ in range(12)), key=lambda spot: abs(spot[1]))

    return find


def _with_room_beside(layout, beside):
    """The layout with its cover and clearings repeated `beside` nearer along x: a place free in it is free in the
    original, and so is the place that far beyond it."""
    if not beside:
        return layout
    return dataclasses.replace(
        layout, cover=[*layout.cover, *((name, x - beside, *rest) for name, x, *rest in layout.cover)],
        keep_clear=[*layout.keep_clear, *((x - beside, z, radius) for x, z, radius in layout.keep_clear)])


def _hazard_at(level, x, z, room):
    return next(filter(None, (_life.within_reach(layout, x, z, room) for layout in level.layouts)), None)


def _check_footing(chapter, level, tasks):
    """Fails the build if a marker or a placed thing stands where a trap or a car can hurt the hero."""
    for _, template, place, *_ in tasks.props:
        if template == _tasks.AIR_WALL:
            continue
        x, _, z = map(float, place.split(","))
        is_marker = template == "null"
        hazard = _hazard_at(level, x, z, _tasks.MARKER_FOOTING if is_marker else _tasks.THING_FOOTING)
        if hazard:
            what = "a marker" if is_marker else template
            raise ValueError(f"{chapter.prefix}_{level.number}: {what} at ({x:g}, {z:g}) is in reach of {hazard}")


def _chunks(chapter, levels):
    """Emits a chunk for each layout in use, and gives their names by the layouts' ids. The tutorial's is number 0."""
    if chapter.is_show:
        folder, stem = "FashionShow", "MC_Show"
    else:
        folder, stem = f"Chapter_{(chapter.number - 1) % CHUNK_FOLDERS + 1}", f"MC_{chapter.number}"
    names = {}
    for layout in (layout for level in levels for layout in level.layouts):
        if id(layout) not in names:
            name = names[id(layout)] = f"{stem}_{len(names) + levels[0].number}"
            maker = _runway if layout is _runway.START_LINE else _streets
            asset(f"MapAssets/{folder}/MC/{name}", maker.chunk(layout, chapter.district, _random(chapter, name)))
    return names


def _scene_name(chapter, is_chase):
    return ("FashionShow" if chapter.is_show else chapter.district.name) + ("Runway" if is_chase else "")


def _scene(chapter, is_chase=False):
    scene = {"use": "Levels/RunwayScene" if is_chase else "Levels/Scene", "with": {"district": chapter.district.name}}
    if chapter.district.weather is not None:
        scene["children"] = [{"name": "Main Camera", "components": {"RainEffect": chapter.district.weather}}]
    asset(f"MapAssets/Chapter_{chapter.number}/Scence/{_scene_name(chapter, is_chase)}", scene)


def _level_asset(chapter, level, tasks, chunks):
    is_merchant = level.kind == "merchant"
    asset(f"Config/LevelConfigs/LevelConfig/{chapter.folder}/LevelConfig_{chapter.prefix}_Level_{level.number}", {
        "class": "LevelInfo",
        "levelName": f"{chapter.prefix}_{level.number}",
        "levelType": "Buff" if is_merchant else "Battle",
        "bgmID": (BOSS_MUSIC if level.number in chapter.bosses else STREET_MUSIC) + chapter.number,
        "xp": level.xp,
        "isDropHamburger": level.number > 0 and not is_merchant,
        "mapGroupsInfo": {
            "mapFrameworkName": _scene_name(chapter, _runway.is_chase(level)), "isBuffLevel": is_merchant,
            "mapKillInfos": [_kill_info(chapter, level, tasks, layout, chunks[id(layout)])
                             for layout in level.layouts]},
        **tasks.fields(),
        **level.info})


def _kill_info(chapter, level, tasks, layout, chunk_name):
    rng = _random(chapter, "places", level.number, chunk_name)
    groups = [{"name": f"Fight{number}", "isAllCreate": group.at_once,
               "killObjects": _runway.waves(group.waves) if _runway.is_chase(level) else _waves(chapter, layout, group, rng)}
              for number, group in enumerate(tasks.groups, 1)]
    return {"name": chunk_name, "mapChunkName": chunk_name, "killGroups": groups}


def _waves(chapter, layout, group, rng):
    layout = dataclasses.replace(layout, keep_clear=[*layout.keep_clear, *group.keep_clear])
    waves = []
    for number, wave in enumerate(group.waves, 1):
        places = _streets.spawn_points(layout, chapter.district, len(wave), rng, group.x_range)
        placed = [(enemy, *place) if isinstance(enemy, str) else enemy for enemy, place in zip(wave, places)]
        waves.append({"name": f"Wave{number}", "isPlayCrateFX": not group.is_sudden, "killObjects": [
            {"bossPrefabPath": name, "position": [x, 0, z], "rotation": FACING_THE_START} for name, x, z in placed]})
    return waves
