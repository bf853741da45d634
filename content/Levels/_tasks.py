"""The task list of each kind of level, with the finds, placements and prop rows that its tasks use."""

from typing import NamedTuple

from Levels import _entrances
from Levels._streets import EXIT_X

# The captions, in Language.d/levels.table and tasks.table
DEFEAT_ENEMIES, DEFEAT_BOSS, REACH_EXIT, MEET_MERCHANT = 32001, 32002, 32003, 32004
FOLLOW_SIGNAL, SURVIVE_AMBUSH, CUT_SIGNAL, CLEAR_THE_WAY = 32005, 32006, 32007, 32008
FOLLOW_GUIDE, PLANT_BOMB, TAKE_WEAPON, OVERTAKE = 35001, 35002, 35003, 35004

LEVEL_EXIT = "胜利"  # The find of that name grants the level's experience.
MARKER = "FX_task_marker"
EXIT_LOOK, MEETING_LOOK, BOMB_LOOK = 0, 1, 2  # The marker's stand effects.
MARKER_RADIUS = 6
MARKER_FOOTING = 2  # At least, from its middle to the nearest trap: room for the hero to stand while its bar fills.
THING_FOOTING = 2  # Half the width of a beacon, and a little more.
BEACON_BEHIND = 3  # Along x from the middle of its marker.
AIR_WALL = "AirWall"
FULL_BAR = 1  # The seconds of a stay that just fill the marker's bar.
MERCHANT_X = 44
ELBOW_ROOM = 15  # No enemy appears nearer than this to a marker that the hero has just stood on.


class Group(NamedTuple):
    """The waves of one kill task."""

    waves: list
    at_once: bool = False
    x_range: tuple = (38, 86)  # Where its enemies appear, unless they name their places.
    keep_clear: tuple = ()  # (x, z, radius) where they do not.
    is_sudden: bool = False  # They are simply there, without the appearance effect.


class TaskList:
    """Each method under "Tasks" appends tasks, which are played in that order."""

    def __init__(self, level, free_spot):
        self.level = level
        self.free_spot = free_spot  # Gives an (x, z) in a range of x.
        self.tasks, self.finds, self.batches, self.events, self.props, self.groups = [], [], [], [], [], []

    def task_id(self, ahead=1):
        """Of the task that many places after the last one."""
        return f"Task{len(self.tasks) + ahead}"

    def add(self, kind, index, caption, target=1, once=False, **condition):
        """Appends a task with one condition. One that is played only `once` is skipped on later visits."""
        self.tasks.append({
            "taskId": self.task_id(), "taskName": kind, "caption": str(caption), "isFirstActivate": once,
            "taskConditions": [{"taskType": kind, "index": index, "conditionTargetAmount": target, **condition}]})

    def prop(self, x, z, distance=0, template="null", yaw=0):
        """Appends a row to the level's prop table, and gives its id."""
        place = f"{x},0,{z}"
        self.props.append([len(self.props) + 1, template, place, f"0,{yaw},0", distance, 0, 0, place, self.level.number])
        return len(self.props)

    def group(self, waves, **how):
        self.groups.append(Group(waves, **how))
        return len(self.groups)

    def fields(self):
        """Its share of the LevelInfo."""
        return {"findInfo": {"findObjectInfos": self.finds}, "creatInfo": {"creats": self.batches},
                "listeningInfo": {"behaviors": self.events}, "_taskList": self.tasks}

    # Placements, for `create`. They go when the task with the id `until` starts.

    def thing(self, template, x, z, yaw=0, until=None):
        return _placement(template, "Prop", self.prop(x, z, 0, template, yaw), until)

    def air_wall(self, x, z=0, width=None, yaw=0, until=None):
        """Across the street, unless it is turned."""
        width = width or 2 * self.level.layouts[0].half_width - 8
        return _placement(AIR_WALL, AIR_WALL, self.prop(x, z, width, AIR_WALL, yaw), until)

    # Tasks

    def kill(self, caption=DEFEAT_ENEMIES, waves=None, **how):
        """All the level's waves, unless it is given others. `how` is the rest of their `Group`."""
        self.add("KillBoss", self.group(waves or self.level.waves, **how), caption)

    def find(self, name, x, z, caption, seconds=FULL_BAR, look=MEETING_LOOK, kind="Find", once=False, **entry):
        self.finds.append({"name": name, "levelPropConfigId": self.prop(x, z, MARKER_RADIUS), "triggerTime": seconds,
                           "effect": MARKER, "effectType": look, **entry})
        self.add(kind, len(self.finds), caption, once=once)

    def exit(self):
        self.find(LEVEL_EXIT, EXIT_X, 0, REACH_EXIT, look=EXIT_LOOK)

    def bomb(self, x, z):
        self.find("Bomb", x, z, PLANT_BOMB, look=BOMB_LOOK, afterType="Bomb")

    def beacon(self, x, z, caption, seconds=FULL_BAR):
        """It stands at the far side of its marker, until the hero has stayed there."""
        self.create([self.thing("Beacon", x + BEACON_BEHIND, z, until=self.task_id(3))], caption)
        self.find("Beacon", x, z, caption, seconds, BOMB_LOOK)

    def weapon(self, x, z):
        """A fine gun for the bag, on the first visit only."""
        self.find("Weapon", x, z, TAKE_WEAPON, kind="Find_Weapon", once=True, effect="null",
                  prefab="GameProp/Prop_Weapon")

    def create(self, placements, caption=DEFEAT_ENEMIES):
        self.batches.append({"creats": placements})
        self.add("Create", len(self.batches), caption, len(placements))

    def place_enemy(self, name, x, z, wakes):
        """It lies dormant until the task with the id `wakes` starts. Gives what `kill_placed` takes."""
        self.create([{"Name": name, "creatType": "Figure", "killGroupsIndex": self.group([[(name, x, z)]]),
                      "gamePropConfigId": 1, "killObjectIndex": 1, "activateConditionId": wakes}])
        return len(self.batches)

    def kill_placed(self, batch, caption=DEFEAT_BOSS):
        self.add("KillBoss", batch, caption, isCreat=False)

    def wait_for(self, event, caption, **window):
        """An event without a payload, or UIPanels with `uIDialogType` and `isShow`."""
        self.events.append({"eventType": event, **window})
        self.add("Listening", len(self.events), caption)

    def cutscene(self, template, caption, camera=None, once=False):
        """The template has a TimelineDirector. With a timeline for the `camera` the player only watches."""
        self.add("Animation", 1, caption, once=once, taskID="Animation", animationPrefab=template,
                 **({"playable": camera} if camera else {}))

    def purchase(self, caption):
        self.add("Purchase", 1, caption)

    def overtake(self):
        """Pass the first living enemy before the level's `gameTime` is up."""
        self.add("Surpass", 1, OVERTAKE)

    def meet_merchant(self, x):
        cue = {"executeId": f"{self.task_id(3)}_1"}
        self.create([{"Name": "Merchant", "creatType": "FigureNpc", "gamePropConfigId": self.prop(x, 0, yaw=270),
                      "executeBehaviors": [cue]}], MEET_MERCHANT)
        self.find("Merchant", x - 12, 0, MEET_MERCHANT, seconds=0)
        self.add("Behavior", 1, MEET_MERCHANT)
        self.wait_for("NpcShopTalkComplete", MEET_MERCHANT)


def _placement(name, kind, prop, until):
    return {"Name": name, "creatType": kind, "gamePropConfigId": prop,
            **({"isHide": True, "hideConditionId": until} if until else {})}


def fight(tasks):
    tasks.kill()
    tasks.exit()


def ambush(tasks):
    """A signal lures the hero into the middle of an empty street. Walls close, and two waves come from all sides."""
    first, *later = tasks.level.waves
    bait = tasks.free_spot((42, 54), BEACON_BEHIND)
    pen = {"x_range": (22, 78), "keep_clear": [(*bait, ELBOW_ROOM)]}
    tasks.beacon(*bait, FOLLOW_SIGNAL, seconds=0)
    tasks.create([tasks.air_wall(x, until=tasks.task_id(4)) for x in (14, 84)], SURVIVE_AMBUSH)
    half = len(first) // 2
    tasks.kill(SURVIVE_AMBUSH, [first[:half], first[half:] + later[0][:2]], at_once=True, **pen)
    tasks.kill(SURVIVE_AMBUSH, [later[0][2:], *later[1:]], **pen)
    tasks.exit()


def sabotage(tasks):
    """A force field bars the street. Its guards fall, a bomb brings it down, and those behind it come out."""
    *guards, behind = tasks.level.waves
    tasks.create([tasks.air_wall(66, until=tasks.task_id(4))], CLEAR_THE_WAY)
    tasks.kill(CLEAR_THE_WAY, guards, x_range=(30, 62))
    tasks.bomb(*tasks.free_spot((50, 62)))
    tasks.kill(waves=[behind], x_range=(70, 90))
    tasks.exit()


def relay(tasks):
    """Two beacons have to be switched off, and each calls for help as it dies."""
    first, *later = tasks.level.waves
    for x_range, waves, reinforcements in (((22, 36), [first], (44, 80)), ((62, 78), later, (24, 62))):
        spot = tasks.free_spot(x_range, BEACON_BEHIND)
        tasks.beacon(*spot, CUT_SIGNAL)
        tasks.kill(waves=waves, x_range=reinforcements, keep_clear=[(*spot, ELBOW_ROOM)])
    tasks.exit()


def armoury(tasks):
    """The gang guards a gun."""
    tasks.kill()
    tasks.weapon(*tasks.free_spot((62, 80)))
    tasks.exit()


def boss(tasks):
    tasks.kill(DEFEAT_BOSS)
    tasks.exit()


def finale(tasks):
    template, camera = _entrances.addresses(tasks.level.entrance)
    tasks.cutscene(template, DEFEAT_BOSS, camera)
    tasks.kill(DEFEAT_BOSS, is_sudden=True)


def overtake(tasks):
    """The level's one enemy is placed, so that no kill is asked for, and it cannot be hurt."""
    tasks.create([{"Name": "Rival", "creatType": "Figure", "killGroupsIndex": tasks.group(tasks.level.waves),
                   "gamePropConfigId": 1, "killObjectIndex": 1, "activateConditionId": tasks.task_id(2),
                   "activeteIsLockHp": True}], OVERTAKE)
    tasks.overtake()


def car_boss(tasks):
    tasks.kill(DEFEAT_BOSS)


def merchant(tasks):
    tasks.meet_merchant(MERCHANT_X)
    tasks.purchase(MEET_MERCHANT)
    tasks.exit()


def tutorial(tasks):
    """The hero cannot move while the guide talks, so no enemy comes until she has finished."""
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.kill()
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.kill(waves=[[("Punk", 80, 8), ("Punk", 82, -8)]])
    tasks.exit()


# The fights with markers. They have one layout, without traffic, and need three waves.
STAGED = {"ambush": ambush, "sabotage": sabotage, "relay": relay, "armoury": armoury}
TASK_LISTS = {"fight": fight, "boss": boss, "finale": finale, "merchant": merchant, "tutorial": tutorial,
              "overtake": overtake, "car_boss": car_boss, **STAGED}


def task_list(level, free_spot):
    tasks = TaskList(level, free_spot)
    TASK_LISTS[level.kind](tasks)
    return tasks
