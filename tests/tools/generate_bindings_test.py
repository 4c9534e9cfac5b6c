"""The binding generator, run on a small layout in a scratch tree."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).resolve().parents[2] / "tools/generate_bindings.py"
LAYOUT = """<package id="abcd1234">
  <component name="com_shop" item="x0">
    <controller name="cont_showStatus" pages="adWatch, Google play"/>
    <controller name="cont_plain" pages="a,b" constants="false"/>
    <!-- decoration -->
    <row><button name="btn_buy" src="btn_buy"/><image id="glow"/></row>
    <button name="btn_close" src="closeButton"/>
    <transition name="tra_open"/>
  </component>
  <button name="btn_buy" item="x1"/>
  <button name="closeButton"/>
  <constants name="com_knifeall" pages="nothing,something"/>
</package>
"""


class GenerateBindingsTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.layout = self.root / "assets/ui/Shop.xml"
        self.layout.parent.mkdir(parents=True)
        self.layout.write_text(LAYOUT)
        self.assertEqual(self.run_generator().returncode, 0)

    def run_generator(self, *options):
        return subprocess.run([sys.executable, GENERATOR, "--root", self.root, *options], capture_output=True, text=True)

    def test_names_become_typed_fields_and_constants(self):
        header = (self.root / "game/ui_bindings/Shop/bindings.h").read_text()
        for expected in (
            'URL = "ui://abcd1234x0"',
            "Showstatus_Google_play = 1",
            "Knifeall_something = 1",
            "Handle<UI::Shop::btn_buy> btn_buy",
            "Handle<ui::Button> btn_close",
            "Handle<ui::Transition> tra_open",
        ):
            self.assertIn(expected, header)
        for unexpected in ("Plain_a", "glow", "closeButton"):
            self.assertNotIn(unexpected, header)

    def test_only_a_change_to_the_fields_makes_the_output_stale(self):
        self.layout.write_text(LAYOUT.replace("<!-- decoration -->", '<image id="rays"/>'))
        self.assertEqual(self.run_generator("--check").returncode, 0)
        self.layout.write_text(LAYOUT.replace("<!-- decoration -->", '<image name="img_rays"/>'))
        self.assertEqual(self.run_generator("--check").returncode, 1)

    def test_a_broken_layout_is_reported_with_its_line(self):
        for fault in ("<image src=rays/>", '<image name="cont_plain"/>', '<image name="not a field"/>'):
            self.layout.write_text(LAYOUT.replace("<!-- decoration -->", fault))
            self.assertIn("Shop.xml:5:", self.run_generator().stderr)


if __name__ == "__main__":
    unittest.main()
