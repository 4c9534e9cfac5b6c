"""Damages the game's own tables, one fault at a time, and checks that the baker names it."""

import copy
import shutil
import sys
import tempfile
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
    ("Level", 2, "speedGroup", [102.0], "speedGroup has 1 entry; it needs one for each of the 2 in stageIDs"),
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

    def test_every_fault_of_a_run_is_said_at_once(self):
        damaged = tables.read(FOLDER)
        new_level = dict(damaged["Level"][-1], id=len(damaged["Level"]) + 1)
        for column in ("keyNum", "passRewards", "gpCardRewards"):
            del new_level[column]
        new_level["stageIDs"] = [*new_level["stageIDs"][:-1], 99999]
        damaged["Level"].append(new_level)
        damaged["Stage"][0]["nifeCount"] = None
        with self.assertRaises(BakeError) as caught:
            tables.check(FOLDER, damaged, PICTURES)
        where = f"{FOLDER / 'Level.json'}: table Level, row 101 (id 101): "
        self.assertEqual(
            str(caught.exception).splitlines(),
            [
                f"{where}keyNum is missing; it must be a whole number",
                f"{where}passRewards is missing; it must be a whole number",
                f"{where}gpCardRewards is missing; it must be true or false",
                f"{where}stageIDs names row 99999 of table Stage, which is missing",
                f"{FOLDER / 'Stage.json'}: table Stage, row 1 (id 1): nifeCount must be a whole number",
            ],
        )

    def test_every_table_that_cannot_be_read_is_named_at_once(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "tables"
        shutil.copytree(FOLDER, folder)
        (folder / "Level.json").write_text("{}")
        (folder / "Stage.json").write_text('[{"id": 1,')
        (folder / "Levels.json").write_text("[]")
        with self.assertRaises(BakeError) as caught:
            tables.read(folder)
        self.assertEqual(
            [f"{file.name}: {problem.split(':')[0]}" for file, problem in caught.exception.problems],
            ["Levels.json: the game has no such table", "Level.json: table Level must be a list of 1 or more rows",
             "Stage.json: table Stage cannot be read"],
        )

    def test_a_shifted_table_says_its_first_faults_and_counts_the_rest(self):
        damaged = tables.read(FOLDER)
        damaged["Stage"].insert(0, dict(damaged["Stage"][0]))
        with self.assertRaises(BakeError) as caught:
            tables.check(FOLDER, damaged, PICTURES)
        lines = str(caught.exception).splitlines()
        self.assertEqual(len(lines), tables.MAX_PROBLEMS_SAID)
        self.assertIn("table Stage, row 2 (id 1): expected id 2", lines[0])
        self.assertRegex(lines[-1], rf"and {len(damaged['Stage']) - tables.MAX_PROBLEMS_SAID} more faults")


if __name__ == "__main__":
    unittest.main()
