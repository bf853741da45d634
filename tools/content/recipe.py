"""What a recipe (any content/**/*.py whose name does not start with "_") calls to emit its family."""

import contextlib
import sys

import catalog
import tables
import yamltext

_collection = None
_path = None


def asset(address, value):
    """A template, scene, model or data asset, from nested dicts and lists or from YAML text."""
    file(address + ".yaml", value if isinstance(value, str) else yamltext.dump(value))


def picture(address, drawing):
    """A picture at an address that ends in .png or .jpg, from an svg.Drawing or from SVG text."""
    if not address.endswith((".png", ".jpg")):
        raise ValueError(f"the address of a picture ends in .png or .jpg: {address}")
    file(address.removesuffix(".png") + ".svg", str(drawing))


def table(address, header, body):
    """A whole table. `header` is a list of names or one string of them; a row is a list, or a dict by column."""
    columns = header.split() if isinstance(header, str) else list(header)
    _table(address).define(_row(columns), [_row(_in_order(row, columns)) for row in body])


def rows(address, body):
    """Adds rows to a table that is defined elsewhere."""
    _table(address).added_rows += [_row(row) for row in body]


def text(key, simplified, traditional, english):
    """A row of the localisation table."""
    rows(tables.TEXTS, [[key, *(t.replace("\n", "\\n") for t in (simplified, traditional, english))]])


def label(name, *patterns):
    _collection.rules += [catalog.Rule("label", name, pattern) for pattern in patterns]


def pack(name, *patterns):
    _collection.rules += [catalog.Rule("pack", name, pattern) for pattern in patterns]


def pool(*patterns):
    """Lists the templates that fit in the template table, each under the last part of its address."""
    _collection.rules += [catalog.Rule("pool", "", pattern) for pattern in patterns]


def file(path, data):
    """Any file, as if it lay at that path under content/: text, bytes or a cache.Slow."""
    _collection.add(path, data.encode() if isinstance(data, str) else data, _origin())


def source():
    """The text of the running recipe, as an ingredient of a cache.Slow."""
    return _path.read_text("utf-8")


@contextlib.contextmanager
def collecting(collection, path):
    """For the build: sends what the recipe at `path` emits to `collection`."""
    global _collection, _path
    _collection, _path = collection, path
    try:
        yield
    finally:
        _collection = _path = None


def _table(address):
    return _collection.table(address.removesuffix(".txt") + ".txt")


def _row(cells):
    return tables.Row([tables.cell_text(cell) for cell in cells], _origin())


def _in_order(row, columns):
    if not isinstance(row, dict):
        return row
    if unknown := row.keys() - set(columns):
        raise KeyError(f"no such column: {', '.join(sorted(unknown))}")
    return [row.get(column) for column in columns]


def _origin():
    frame, name = sys._getframe(), str(_path)
    while frame and frame.f_code.co_filename != name:
        frame = frame.f_back
    return f"{name}:{frame.f_lineno}" if frame else name
