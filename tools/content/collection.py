"""Gathers everything that the sources and the recipes give."""

import runpy
import sys
import traceback
from pathlib import PurePosixPath

import cache
import catalog
import recipe
import tables
from errors import ContentError


class Collection:
    """The entries, tables and rules of one build."""

    def __init__(self, root):
        self.root = root
        self.rules = []
        self._entries = {}
        self._tables = {}

    def read(self, file):
        """Takes in one source, named by its path under the root."""
        path = self.root / file
        if path.suffix == ".py":
            if not path.name.startswith("_"):
                self._run_recipe(path)
        elif path.suffix == ".table":
            self._read_table(PurePosixPath(file), tables.parse(path.read_text("utf-8"), path))
        elif path.suffix == ".rules":
            self.rules += catalog.parse_rules(path.read_text("utf-8"), path)
        elif path.suffix != ".md":
            self.add(file, path.read_bytes(), str(path))

    def add(self, file, data, origin):
        if {"", ".", ".."} & set(file.split("/")):
            raise ContentError(f"{origin}: '{file}' is not a path inside the content")
        entry = catalog.Entry(file, data, origin)
        earlier = self._entries.setdefault(entry.address, entry)
        if earlier is not entry:
            raise ContentError(f"{origin}: the address {entry.address} is already taken by {earlier.origin}")

    def table(self, address):
        return self._tables.setdefault(address, tables.Table(address))

    def pack_names(self):
        return {rule.name for rule in self.rules if rule.kind == "pack"}

    def finish(self):
        """Joins the tables, makes the slow products, applies the rules, and returns every entry."""
        self._list_pooled_templates()
        for table in self._tables.values():
            self.add(table.address, table.render().encode(), table.header.origin)
        entries = list(self._entries.values())
        slow = [entry for entry in entries if isinstance(entry.data, cache.Slow)]
        for entry, data in zip(slow, cache.fetch([entry.data for entry in slow])):
            entry.data = data
        catalog.apply_rules(entries, self.rules)
        return entries

    def _read_table(self, file, rows):
        if file.parent.suffix == ".d":
            self.table(str(file.parent.with_suffix(".txt"))).added_rows += rows
        elif rows:
            self.table(str(file.with_suffix(".txt"))).define(rows[0], rows[1:])
        else:
            raise ContentError(f"{self.root / file}: a table needs a header")

    def _list_pooled_templates(self):
        pooling = [rule for rule in self.rules if rule.kind == "pool"]
        if not pooling:
            return
        table = self.table(tables.TEMPLATES)
        listed = {tuple(row.cells) for row in table.rows()}
        for address, entry in self._entries.items():
            cells = [address.rpartition("/")[2], address]
            if entry.file.endswith(".yaml") and tuple(cells) not in listed and any(r.fits(address) for r in pooling):
                table.added_rows.append(tables.Row(cells, entry.origin))

    def _run_recipe(self, path):
        search_path, modules = sys.path[:], set(sys.modules)
        sys.path += [str(path.parent), str(self.root)]
        try:
            with recipe.collecting(self, path):
                runpy.run_path(str(path), run_name="__main__")
        except ContentError:
            raise
        except Exception as error:
            raise ContentError(f"{path}: the recipe failed\n{traceback.format_exc()}") from error
        finally:
            # Two folders may each have a helper of the same name.
            for name in set(sys.modules) - modules:
                if name.startswith("_") and str(path.parent) in (getattr(sys.modules[name], "__file__", None) or ""):
                    del sys.modules[name]
            sys.path[:] = search_path
