"""Runs the content build on small source trees."""

import hashlib
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

BUILD = Path(__file__).parents[2] / "tools/content/build.py"
LANGUAGE = {"ConfigTable/Language.table": "Key | Chinese | ChineseTraditional | English"}


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = self.root / "content", self.root / "out"

    def run_build(self, sources, *options):
        for name, text in sources.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, "utf-8")
        command = [sys.executable, BUILD, "--source", self.source, "--output", self.output, *options]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, capture_output=True, encoding="utf-8", env=environment)

    def build(self, sources, *options):
        result = self.run_build(sources, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def read(self, name):
        return (self.output / name).read_text("utf-8")

    def test_catalog_gives_addresses_labels_and_packs(self):
        rules = "label Ui UI/*  # one folder only\nlabel All **\npack Near Map/Special/*\npack Far Map/**"
        files = ["UI/a.yaml", "UI/deep/b.svg", "Map/c.jpg.svg", "Map/Special/d.txt", "notes.md", "_helper.py"]
        self.build({"x.rules": rules} | dict.fromkeys(files, ""))
        self.assertEqual(
            [line.split("\t") for line in self.read("catalog.tsv").splitlines()],
            [
                ["Map/Special/d.txt", "Map/Special/d.txt", "All,Near", "Near"],
                ["Map/c.jpg", "Map/c.jpg.svg", "All,Far", "Far"],
                ["UI/a", "UI/a.yaml", "All,Ui", ""],
                ["UI/deep/b.png", "UI/deep/b.svg", "All", ""],
            ],
        )

    def test_fragments_and_recipes_join_one_table(self):
        self.build({
            "T.table": "# comment\nId | a | b\n1 | x|y | \\sz\n\n",
            "T.d/more.table": '2 | | "quoted"\n3\ta | b',
            "r.py": "from recipe import rows\nrows('T.txt', [[4, 0.1 + 0.2, True]])",
        })
        self.assertEqual(self.read("T.txt"), 'Id\ta\tb\n1\tx|y\t z\n2\t\t"""quoted"""\n3\ta | b\t\n4\t0.3\tTrue\n')

    def test_pool_rule_lists_templates(self):
        self.build({
            "ConfigTable/PrefabShotp.table": "name | path\nListed | Fx/Listed",
            "x.rules": "pool Fx/**",
            **dict.fromkeys(["Fx/Listed.yaml", "Fx/a/Spark.yaml", "Fx/glow.svg", "Other.yaml"], ""),
        })
        self.assertEqual(self.read("ConfigTable/PrefabShotp.txt"), "name\tpath\nListed\tFx/Listed\nSpark\tFx/a/Spark\n")

    def test_mistakes_are_named_with_their_place(self):
        one, two = "ConfigTable/Language.d/one.table", "ConfigTable/Language.d/two.table"
        cases = [
            ({one: "7 | a | b | c", two: "\n7 | d | e | f"}, r"two.table:2: key 7 is already at .*one.table:1"),
            ({one: "7 | a | | c"}, "one.table:1: text 7 has no ChineseTraditional"),
            ({one: "7 | a | b"}, "has no English"),
            ({one: "7 | {0} | {0} | {1}"}, "different placeholders"),
            ({one: "07 | a | b | c"}, "not a plain integer"),
            ({one: "7 | a | b | c | d"}, "5 cells under 4 columns"),
            ({"Typo.d/x.table": "1"}, "x.table:1: no .* header"),
            ({"x.rules": "\nlabel Lonely"}, "x.rules:2"),
            ({"a.yaml": "", "b.py": "import recipe\nrecipe.asset('a', {})"}, "b.py:2: the address a is already taken"),
            ({"b.py": "import recipe\nrecipe.asset('../a', {})"}, "not a path inside"),
            ({"b.py": "1 / 0"}, "b.py: the recipe failed"),
        ]
        for number, (sources, message) in enumerate(cases):
            with self.subTest(message):
                self.source = self.root / f"case{number}"
                for _ in range(2):  # A failed build must not count as up to date.
                    result = self.run_build({} if self.source.exists() else LANGUAGE | sources)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertRegex(result.stderr, message)

    def test_recipes_use_their_own_helpers_and_quote_their_yaml(self):
        recipe = "import _names, recipe\nrecipe.asset(_names.NAME, {'to': '@/A.b', 'n': [1.50, '1', 'no', None]})"
        self.build({"a/r.py": recipe, "a/_names.py": "NAME = 'A'", "b/r.py": recipe, "b/_names.py": "NAME = 'B'"})
        for name in ("A.yaml", "B.yaml"):
            self.assertEqual(self.read(name), 'to: "@/A.b"\nn: [1.5, "1", "no", null]\n')

    def test_rebuild_touches_only_what_changed(self):
        self.build({"kept.txt": "1", "edited.txt": "1", "removed.txt": "1"})
        self.assertEqual(self.build({}), "")
        kept = (self.output / "kept.txt").stat()
        (self.source / "removed.txt").unlink()
        self.build({"edited.txt": "2"})
        self.assertEqual(self.read("edited.txt"), "2")
        self.assertFalse((self.output / "removed.txt").exists())
        self.assertEqual((self.output / "kept.txt").stat().st_ino, kept.st_ino)
        (self.output / "kept.txt").unlink()
        self.build({})
        self.assertEqual(self.read("kept.txt"), "1")

    def test_a_folder_of_other_files_is_never_cleared(self):
        self.output.mkdir()
        (self.output / "precious").write_text("")
        self.assertNotEqual(self.run_build({"a.txt": ""}).returncode, 0)
        self.assertTrue((self.output / "precious").exists())

    def test_slow_products_are_made_once_per_recipe(self):
        recipe = "import cache, os, recipe\nrecipe.file('s.bin', cache.Slow(lambda: os.urandom(8).hex().encode(), '{}'))"
        made = []
        for self.output, ingredient in ((self.root / "a", 1), (self.root / "b", 1), (self.root / "c", 2)):
            self.build({"r.py": recipe.format(ingredient)})
            made.append(self.read("s.bin"))
        self.assertEqual(made[0], made[1])
        self.assertNotEqual(made[0], made[2])

    def test_packs_match_their_list_and_keep_their_hash(self):
        self.build({"x.rules": "pack Two Map/*", "Map/a.yaml": "a: 1", "b.txt": ""})
        listed = self.read("packs/packs.tsv")
        data = (self.output / "packs/Two.zip").read_bytes()
        self.assertEqual(listed.split(), ["Two", "Two.zip", str(len(data)), hashlib.sha256(data).hexdigest()])
        with zipfile.ZipFile(self.output / "packs/Two.zip") as pack:
            self.assertEqual(pack.namelist(), ["Map/a.yaml", "catalog.tsv"])
        self.build({"Map/a.yaml": "a: 1", "b.txt": "changed"})
        self.assertEqual(self.read("packs/packs.tsv"), listed)

    def test_bundle_holds_the_chosen_tables_at_their_update_addresses(self):
        bundle = self.root / "update.zip"
        self.build(LANGUAGE | {"ConfigTable/A.table": "Id\n1"}, "--bundle", bundle, "--tables", "ConfigTable/A.txt")
        with zipfile.ZipFile(bundle) as zipped:
            self.assertEqual(zipped.namelist(), ["ConfigTableHotUpdate/A.txt", "catalog.tsv"])
            self.assertEqual(zipped.read("ConfigTableHotUpdate/A.txt"), b"Id\n1\n")
