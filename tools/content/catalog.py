"""The catalog: which file answers to which address, with its labels and its pack."""

import re
from dataclasses import dataclass, field

from errors import ContentError

FILE = "catalog.tsv"

# (ending of the file, ending of its address); the first that fits holds.
_ENDINGS = ((".jpg.svg", ".jpg"), (".svg", ".png"), (".yaml", ""), (".wav", ""))
_WILDCARDS = {"**": ".*", "*": "[^/]*", "?": "[^/]"}


def address_of(file):
    for ending, replacement in _ENDINGS:
        if file.endswith(ending):
            return file.removesuffix(ending) + replacement
    return file


@dataclass
class Entry:
    """One product of the build. `data` is bytes, or a cache.Slow until that has been made."""

    file: str
    data: object
    origin: str
    labels: set = field(default_factory=set)
    pack: str = ""

    @property
    def address(self):
        return address_of(self.file)


class Rule:
    """Gives a label, a pack or a row in the template table to every address that fits a pattern."""

    def __init__(self, kind, name, pattern):
        self.kind, self.name, self.pattern = kind, name, pattern
        parts = re.split(r"(\*\*|\*|\?)", pattern)
        self.fits = re.compile("".join(_WILDCARDS.get(part) or re.escape(part) for part in parts)).fullmatch


def parse_rules(text, path):
    rules = []
    for line_number, line in enumerate(text.splitlines(), 1):
        match line.partition("#")[0].split():
            case []:
                pass
            case ["label" | "pack" as kind, name, *patterns] if patterns:
                rules += [Rule(kind, name, pattern) for pattern in patterns]
            case ["pool", *patterns] if patterns:
                rules += [Rule("pool", "", pattern) for pattern in patterns]
            case _:
                raise ContentError(
                    f"{path}:{line_number}: expected 'label NAME PATTERN', 'pack NAME PATTERN' or 'pool PATTERN'"
                )
    return rules


def apply_rules(entries, rules):
    """Sets labels and packs. Of several packs the longest pattern wins; a pack's name is a label too."""
    labelling = [rule for rule in rules if rule.kind == "label"]
    packing = sorted((rule for rule in rules if rule.kind == "pack"), key=lambda rule: -len(rule.pattern))
    for entry in entries:
        address = entry.address
        entry.labels = {rule.name for rule in labelling if rule.fits(address)}
        entry.pack = next((rule.name for rule in packing if rule.fits(address)), "")
        if entry.pack:
            entry.labels.add(entry.pack)


def render(entries):
    """One line per entry, by address: address, file, labels, pack."""
    lines = (f"{e.address}\t{e.file}\t{','.join(sorted(e.labels))}\t{e.pack}\n" for e in entries)
    return "".join(sorted(lines))
