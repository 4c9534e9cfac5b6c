"""Damages the game's own tables, one fault at a time, and checks that the baker names it."""

import copy
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools" / "baker"))

import tables
from job import BakeError

FOLDER = ROOT / "assets" / "tables"
ART = ROOT / "assets" / "art"
PICTURES = {file.relative_to(ART).with_suffix("").as_posix() for file in ART.rglob("*.svg")}

# Table, row (from 1), column, the bad cell, and what the message must say.
FAULTS = [
    ("Level", 3, "id", 4, "expected id 3"),
    ("Level", 2, "stageIDs", [1, 99999], "row 99999 of table Stage"),
    ("Level", 2, "stageIDs", [], "stageIDs must be"),
    ("Stage", 1, "knifeCount", 5, "no column knifeCount"),
    ("Stage", 1, "nifeCount", "5", "nifeCount must be a whole number"),
    ("Knife", 2, "spritePath", "Sprite/None", "picture Sprite/None"),
    ("SpinBoard", 1, "colour", "#ff4348", "without #"),
    ("SingleMotion", 1, "rule", "1,1,0", "four numbers"),
    ("Task", 1, "taskKey", "Unknown", "key Unknown of table Language"),
    ("Common", 29, "staticValue", 1, "row 1 of table Knife"),
]


class TablesTest(unittest.TestCase):
    def test_a_fault_is_refused_with_its_table_and_row(self):
        sound = tables.read(FOLDER)
        tables.check(FOLDER, sound, PICTURES)
        for name, row, column, cell, complaint in FAULTS:
            with self.subTest(complaint):
                damaged = copy.deepcopy(sound)
                damaged[name][row - 1][column] = cell
                with self.assertRaisesRegex(BakeError, f"table {name}, row {row} .*{complaint}"):
                    tables.check(FOLDER, damaged, PICTURES)


if __name__ == "__main__":
    unittest.main()
