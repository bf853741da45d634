"""Tables: the hand-written form, the joining of fragments, and the TAB-separated form that the game reads."""

import re
from typing import NamedTuple

from errors import ContentError
from yamltext import number

TEXTS = "ConfigTable/Language.txt"
TEMPLATES = "ConfigTable/PrefabShotp.txt"
SOUNDS = "ConfigTable/AudioKeyConfig.txt"

_BAR = re.compile(r"(?<!\S)\|(?!\S)")
_PLACEHOLDER = re.compile(r"\{\d+")


class Row(NamedTuple):
    cells: list
    origin: str


def parse(text, path):
    """The rows of a .table file. Cells are parted by a bar that stands alone, or by TABs."""
    rows = []
    for line_number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            cells = line.split("\t") if "\t" in line else _BAR.split(line)
            rows.append(Row([cell.strip(" ").replace("\\s", " ") for cell in cells], f"{path}:{line_number}"))
    return rows


def cell_text(value):
    if value is None:
        return ""
    if isinstance(value, (bool, str)):
        return str(value)
    if isinstance(value, (int, float)):
        return number(value)
    raise TypeError(f"a cell cannot hold a {type(value).__name__}; join it into a string")


class Table:
    """A header with its own rows, and the rows that fragments add."""

    def __init__(self, address):
        self.address = address
        self.header = None
        self.own_rows = []
        self.added_rows = []

    def define(self, header, rows):
        if self.header:
            raise ContentError(f"{header.origin}: {self.address} is already defined at {self.header.origin}")
        self.header, self.own_rows = header, rows

    def rows(self):
        return self.own_rows + self.added_rows

    def render(self):
        """The checked table as the game reads it."""
        self._check()
        width = len(self.header.cells)
        padded = (row.cells + [""] * (width - len(row.cells)) for row in [self.header, *self.rows()])
        return "".join("\t".join(map(_quoted, cells)) + "\n" for cells in padded)

    def _check(self):
        if not self.header:
            origin = self.added_rows[0].origin if self.added_rows else self.address
            raise ContentError(f"{origin}: no .table file or recipe gives {self.address} a header")
        for row in self.rows():
            if len(row.cells) > len(self.header.cells):
                raise ContentError(f"{row.origin}: {len(row.cells)} cells under {len(self.header.cells)} columns")
        if self.added_rows:
            _check_keys(self.rows())
        if self.address == TEXTS:
            for row in self.rows():
                _check_text(row, self.header.cells)


def _quoted(cell):
    if cell.startswith('"') or any(special in cell for special in "\t\r\n"):
        return '"' + cell.replace('"', '""') + '"'
    return cell


def _check_keys(rows):
    first = {}
    for row in rows:
        earlier = first.setdefault(row.cells[0], row)
        if earlier is not row:
            raise ContentError(f"{row.origin}: key {row.cells[0]} is already at {earlier.origin}")


def _check_text(row, columns):
    key, *translations = row.cells + [""] * (len(columns) - len(row.cells))
    if not re.fullmatch(r"0|-?[1-9]\d*", key, re.ASCII):
        raise ContentError(f"{row.origin}: the text key '{key}' is not a plain integer")
    for language, translation in zip(columns[1:], translations):
        if not translation:
            raise ContentError(f"{row.origin}: text {key} has no {language} translation")
    if len({(frozenset(_PLACEHOLDER.findall(text)), text.count("&&")) for text in translations}) > 1:
        raise ContentError(f"{row.origin}: the translations of text {key} have different placeholders")
