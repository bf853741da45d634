"""The task list of each kind of level, with the finds, placements and prop rows that its tasks use."""

from Levels._streets import EXIT_X

# The captions, in Language.d/levels.table and tasks.table
DEFEAT_ENEMIES, DEFEAT_BOSS, REACH_EXIT, MEET_MERCHANT = 32001, 32002, 32003, 32004
FOLLOW_GUIDE, PLANT_BOMB, TAKE_WEAPON, OVERTAKE = 35001, 35002, 35003, 35004

LEVEL_EXIT = "胜利"  # The find of that name grants the level's experience.
MARKER = "FX_task_marker"
EXIT_LOOK, MEETING_LOOK, BOMB_LOOK = 0, 1, 2  # The marker's stand effects.
MARKER_RADIUS = 6
FULL_BAR = 1  # The seconds of a stay that just fill the marker's bar.
MERCHANT_X = 44


class TaskList:
    """Each method under "Tasks" appends tasks, which are played in that order."""

    def __init__(self, level):
        self.level = level
        self.tasks, self.finds, self.batches, self.events, self.props = [], [], [], [], []
        self.groups = [(level.waves, False)]  # The waves of each kill group, and whether they come at once.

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

    def group(self, waves, at_once=False):
        self.groups.append((waves, at_once))
        return len(self.groups)

    def fields(self):
        """Its share of the LevelInfo."""
        return {"findInfo": {"findObjectInfos": self.finds}, "creatInfo": {"creats": self.batches},
                "listeningInfo": {"behaviors": self.events}, "_taskList": self.tasks}

    # Placements, for `create`. They go when the task with the id `until` starts.

    def thing(self, template, x, z, yaw=0, until=None):
        return _placement(template, "Prop", self.prop(x, z, 0, template, yaw), until)

    def air_wall(self, x, z=0, width=40, yaw=0, until=None):
        """Across the street, unless it is turned."""
        return _placement("AirWall", "AirWall", self.prop(x, z, width, "AirWall", yaw), until)

    # Tasks

    def kill(self, caption=DEFEAT_ENEMIES, waves=None, at_once=False):
        """The level's own waves, or further ones."""
        self.add("KillBoss", 1 if waves is None else self.group(waves, at_once), caption)

    def find(self, name, x, z, caption, seconds=FULL_BAR, look=MEETING_LOOK, kind="Find", once=False, **entry):
        self.finds.append({"name": name, "levelPropConfigId": self.prop(x, z, MARKER_RADIUS), "triggerTime": seconds,
                           "effect": MARKER, "effectType": look, **entry})
        self.add(kind, len(self.finds), caption, once=once)

    def exit(self):
        self.find(LEVEL_EXIT, EXIT_X, 0, REACH_EXIT, look=EXIT_LOOK)

    def bomb(self, x, z):
        self.find("Bomb", x, z, PLANT_BOMB, look=BOMB_LOOK, afterType="Bomb")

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


def boss(tasks):
    tasks.kill(DEFEAT_BOSS)
    tasks.exit()


def finale(tasks):
    tasks.kill(DEFEAT_BOSS)


def overtake(tasks):
    """The level's one enemy is placed, so that no kill is asked for, and it cannot be hurt."""
    tasks.create([{"Name": "Rival", "creatType": "Figure", "killGroupsIndex": 1, "gamePropConfigId": 1,
                   "killObjectIndex": 1, "activateConditionId": tasks.task_id(2), "activeteIsLockHp": True}], OVERTAKE)
    tasks.overtake()


def car_boss(tasks):
    tasks.kill(DEFEAT_BOSS)


def merchant(tasks):
    tasks.meet_merchant(MERCHANT_X)
    tasks.exit()


def tutorial(tasks):
    """The hero cannot move while the guide talks, so no enemy comes until she has finished."""
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.kill()
    tasks.wait_for("GuideEnd", FOLLOW_GUIDE)
    tasks.kill(waves=[[("Punk", 80, 8), ("Punk", 82, -8)]])
    tasks.exit()


TASK_LISTS = {"fight": fight, "boss": boss, "finale": finale, "merchant": merchant, "tutorial": tutorial,
              "overtake": overtake, "car_boss": car_boss}


def task_list(level):
    tasks = TaskList(level)
    TASK_LISTS[level.kind](tasks)
    return tasks
