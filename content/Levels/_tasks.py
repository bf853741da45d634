"""The task list of each kind of level, with the finds, placements and prop rows that its tasks use."""

from Levels._streets import EXIT_X

# The captions, in Language.d/levels.table
DEFEAT_ENEMIES, DEFEAT_BOSS, REACH_EXIT, MEET_MERCHANT = 32001, 32002, 32003, 32004

LEVEL_EXIT = "胜利"  # The find of that name grants the level's experience.
MARKER = "null"
MERCHANT_X = 44
NPC_SHOP_TALK_COMPLETE = 44


class TaskList:
    def __init__(self, level):
        self.level = level
        self.tasks, self.finds, self.batches, self.events, self.props = [], [], [], [], []

    def add(self, kind, index, caption, target=1):
        """Appends a task with one condition, and gives its id."""
        task_id = f"Task{len(self.tasks) + 1}"
        self.tasks.append({"taskId": task_id, "taskName": kind, "caption": str(caption), "taskConditions": [
            {"taskType": kind, "index": index, "conditionTargetAmount": target}]})
        return task_id

    def prop(self, x, z, distance, template="null", yaw=0):
        """Appends a row to the level's prop table, and gives its id."""
        place = f"{x},0,{z}"
        self.props.append([len(self.props) + 1, template, place, f"0,{yaw},0", distance, 0, 0, place, self.level.number])
        return len(self.props)

    def kill(self, caption=DEFEAT_ENEMIES):
        self.add("KillBoss", 1, caption)

    def find(self, name, prop, caption, seconds=0.5):
        self.finds.append({"name": name, "levelPropConfigId": prop, "triggerTime": seconds, "effect": MARKER})
        self.add("Find", len(self.finds), caption)

    def create(self, placements, caption):
        self.batches.append({"creats": placements})
        self.add("Create", len(self.batches), caption, len(placements))

    def wait_for(self, event, caption):
        self.events.append({"eventType": event})
        self.add("Listening", len(self.events), caption)

    def exit(self):
        self.find(LEVEL_EXIT, self.prop(EXIT_X, 0, 6), REACH_EXIT)

    def fields(self):
        """Its share of the LevelInfo."""
        return {"findInfo": {"findObjectInfos": self.finds}, "creatInfo": {"creats": self.batches},
                "listeningInfo": {"behaviors": self.events}, "_taskList": self.tasks}


def fight(tasks):
    tasks.kill()
    tasks.exit()


def boss(tasks):
    tasks.kill(DEFEAT_BOSS)
    tasks.exit()


def finale(tasks):
    tasks.kill(DEFEAT_BOSS)


def merchant(tasks):
    stand = tasks.prop(MERCHANT_X, 0, 10, yaw=270)
    tasks.create([{"Name": "Merchant", "creatType": "FigureNpc", "gamePropConfigId": stand,
                   "executeBehaviors": [{"executeId": "Task3_1"}]}], MEET_MERCHANT)
    tasks.find("Merchant", stand, MEET_MERCHANT, seconds=0)
    tasks.add("Behavior", 1, MEET_MERCHANT)
    tasks.wait_for(NPC_SHOP_TALK_COMPLETE, MEET_MERCHANT)
    tasks.exit()


def tutorial(tasks):
    tasks.kill()
    tasks.exit()


TASK_LISTS = {"fight": fight, "boss": boss, "finale": finale, "merchant": merchant, "tutorial": tutorial}


def task_list(level):
    tasks = TaskList(level)
    TASK_LISTS[level.kind](tasks)
    return tasks
