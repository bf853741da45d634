"""Follows the text keys in the code. TUVRIN_CONTENT names the built content (default: build/content)."""

import os
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
CONTENT = Path(os.environ.get("TUVRIN_CONTENT", ROOT / "build/content"))

TEXT_NAMESPACE = re.compile(r"^namespace (?:game::)?text \{(.*?)^\}  // namespace", re.DOTALL | re.MULTILINE)
# The numbers that complete a key: a function adds them to its first key, and a prefix takes them as its last digit.
ARGUMENTS = {"BuffGrade": range(1, 4), "StarGrade": range(9), "QualityName": range(1, 6), "GiftCondition": range(6),
             "kHostKindPrefix": range(1, 7)}


def keys_in(source):
    """Each (name, key) that a C++ source holds."""
    found = re.findall(r"constexpr int (k\w+Text) = (\d+);", source)
    for block in TEXT_NAMESPACE.findall(source):
        found += re.findall(r"\b(k\w+) = (\d+)", block)
        found += re.findall(r"(case \d+|default): return (\d+);", block)
        for name, first in re.findall(r"(\w+)\(int \w+\) \{ return (\d+) \+ \w+; \}", block):
            found += [(f"{name}({argument})", int(first) + argument) for argument in ARGUMENTS[name]]
        for name, prefix in re.findall(r'(k\w+Prefix) = "(\d+)"', block):
            found += [(name, f"{prefix}{argument}") for argument in ARGUMENTS[name]]
    return {(name, int(key)) for name, key in found}


class TextsTest(unittest.TestCase):
    def test_every_key_in_the_code_has_a_text(self):
        rows = (CONTENT / "ConfigTable/Language.txt").read_text("utf-8").splitlines()[1:]
        texts = {int(row.split("\t")[0]) for row in rows}
        used = [(path.relative_to(ROOT), name, key) for path in (ROOT / "src").rglob("*")
                if path.suffix in (".h", ".cpp") for name, key in keys_in(path.read_text("utf-8"))]
        self.assertTrue(used)
        missing = sorted(f"{path}: {name} = {key}" for path, name, key in used if key not in texts)
        self.assertFalse(missing, "no text for\n" + "\n".join(missing))

    def test_each_way_to_write_a_key_is_found(self):
        source = """
constexpr int kTitleText = 1;
constexpr int kPageSize = 2;
namespace game::text {
inline constexpr int kBuy = 3;
constexpr int BuffGrade(int quality) { return 10 + quality; }
constexpr int Word(int band) {
    switch (band) {
        case 7: return 4;
        default: return 5;
    }
}
}  // namespace game::text
constexpr int kRows = 6;
"""
        self.assertEqual({key for _, key in keys_in(source)}, {1, 3, 4, 5, 11, 12, 13})
