"""Runs the baker on a handful of tiny sources and checks what it writes."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib
from array import array
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools" / "baker" / "bake.py"
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def svg(width, height, body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


def fill(colour):
    return f'<rect width="2000" height="2000" fill="{colour}"/>'


def read_rgba_png(file):
    """Returns pixel(x, y)."""
    data, packed, offset = file.read_bytes(), b"", 8
    width, height = struct.unpack(">II", data[16:24])
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset : offset + 8])
        packed += data[offset + 8 : offset + 8 + length] if kind == b"IDAT" else b""
        offset += length + 12
    raw, stride = zlib.decompress(packed), width * 4 + 1
    rows = [[0] * (stride + 3)]
    for y in range(height):
        above, row = rows[-1], [0] * 4
        for index, byte in enumerate(raw[y * stride + 1 : (y + 1) * stride]):
            a, b, c = row[index], above[index + 4], above[index]
            paeth = min((a, b, c), key=lambda near: abs(a + b - c - near))
            row.append((byte + (0, a, b, (a + b) // 2, paeth)[raw[y * stride]]) % 256)
        rows.append(row)
    return lambda x, y: tuple(rows[y + 1][4 * x + 4 : 4 * x + 8])


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def source(self, name, text):
        file = self.root / "assets" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def run_baker(self):
        options = ["--source", self.root / "assets", "--out", self.out, "--cache", self.root / "cache"]
        options += ["--aes-key", "0123456789abcdef", "--aes-iv", "0123456789abcdef"]
        return subprocess.run([sys.executable, BAKER, *options], capture_output=True, text=True)

    def bake(self):
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {entry["path"]: entry for entry in json.loads((self.out / "index.json").read_text())["resources"]}

    def pixel(self, sprite, x, y):
        return read_rgba_png(self.out / sprite["file"])(sprite["rect"][0] + x, sprite["rect"][1] + y)

    def test_sprites_share_an_atlas_with_repeated_edges_and_a_clear_gap(self):
        self.source("art/Knife/red.svg", svg(8, 6, fill("red"), 'data-slice="1 2 3 2" data-pivot="0.5 1"'))
        self.source("art/Board/blue.svg", svg(5, 5, fill("blue"), 'data-big="10"'))
        self.source("art/UI/Shop/card.svg", svg(4, 4, fill("blue")))
        index = self.bake()
        red, blue = index["Knife/red"], index["Board/blue"]

        self.assertEqual(red["file"], blue["file"])
        self.assertNotEqual(red["file"], index["UI/Shop/card"]["file"])
        self.assertEqual((red["rect"][2:], red["slice"], red["pivot"]), ([8, 6], [1, 2, 3, 2], [0.5, 1]))
        for x, y, colour in [(0, 0, RED), (7, 5, RED), (-1, -1, RED), (8, 3, RED), (9, 3, CLEAR), (3, -2, CLEAR)]:
            self.assertEqual(self.pixel(red, x, y), colour, (x, y))
        self.assertEqual(self.pixel(blue, 4, 4), BLUE)
        self.assertEqual(self.pixel(index["Board/blue_big"], 9, 9), BLUE)

    def test_a_later_run_follows_edits_and_removals(self):
        self.source("art/base.svg", svg(4, 4, fill("red")))
        note = self.source("resources/Data/note.txt", "hello")
        note_file = self.out / self.bake()["Data/note"]["file"]
        self.assertEqual(self.run_baker().stdout, "")

        self.source("art/base.svg", svg(4, 4, fill("blue")))
        note.unlink()
        index = self.bake()
        self.assertEqual(self.pixel(index["base"], 1, 1), BLUE)
        self.assertNotIn("Data/note", index)
        self.assertFalse(note_file.exists())

    def test_a_recipe_gives_its_note_at_its_level_and_loop_length(self):
        recipe = {"peak": 0.5, "loop": 1, "voices": [{"notes": ". A4", "step": 0.75, "length": 0.5}]}
        self.source("sounds/Audio/beep.json", json.dumps(recipe))
        with wave.open(str(self.out / self.bake()["Audio/beep"]["file"])) as sound:
            self.assertEqual(sound.getnframes(), sound.getframerate())
            samples = array("h", sound.readframes(sound.getnframes()))
        self.assertAlmostEqual(max(samples) / 32767, 0.5, places=2)
        wrapped = samples[: len(samples) // 4]
        self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(wrapped, wrapped[1:])), 110, delta=1)

    def test_a_bad_source_fails_in_one_line_that_names_it(self):
        cases = {
            "art/torn.svg": "<svg",
            "art/no_middle.svg": svg(4, 4, "", 'data-slice="2 0 2 0"'),
            "ui/Torn.xml": "<package><component></package>",
            "sounds/flat.json": '{"voices": [{"notes": "H2", "length": 1}]}',
            "resources/Lost.font": '{"files": ["NoSuchFace.ttf"]}',
        }
        for name, text in cases.items():
            with self.subTest(name):
                file = self.source(name, text)
                result = self.run_baker()
                file.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Aerror: .*{name}: .+\n\Z")


if __name__ == "__main__":
    unittest.main()
