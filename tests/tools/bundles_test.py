"""Packs a tiny baked folder into bundles and checks what the game would be served."""

import hashlib
import json
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

PACKER = Path(__file__).resolve().parents[2] / "tools" / "baker" / "bundles.py"


class BundlesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.served = self.root / "out" / "www" / "android"

    def pack(self, templates):
        """`templates` maps each template's path to the path that it refers to."""
        entries = [{"path": path, "kind": "template", "file": f"{i}.xml"} for i, path in enumerate(templates)]
        for entry in entries:
            (self.root / entry["file"]).write_text(f'<object template="{templates[entry["path"]]}"/>')
        (self.root / "index.json").write_text(json.dumps({"resources": entries}))
        command = [sys.executable, "-B", PACKER, self.root, self.root / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def listed(self):
        lines = (self.served / "abfiles.txt").read_text().splitlines()
        return {name: (md5, int(length)) for name, md5, length in (line.split("=") for line in lines)}

    def test_the_manifest_and_the_list_describe_the_bundles(self):
        self.pack({"Prefab/Knife/A": "Effect/Glow", "Prefab/Knife/B": "Prefab/Knife/A", "Effect/Glow": "", "UI/X": ""})
        manifest = json.loads(zipfile.ZipFile(self.served / "android").read("manifest.json"))
        self.assertEqual(manifest, {"prefab/knife.bytes": ["effect/glow.bytes"], "effect/glow.bytes": []})
        self.assertEqual(set(self.listed()), {"android", *manifest})
        for name, listed in self.listed().items():
            data = (self.served / name).read_bytes()
            self.assertEqual(listed, (hashlib.md5(data).hexdigest(), len(data)))

    def test_only_a_changed_bundle_gets_a_new_digest(self):
        self.pack({"Effect/A": "", "Effect/B": ""})
        before = self.listed()
        self.pack({"Effect/A": "", "Effect/B": "changed"})
        self.assertEqual([name for name, entry in self.listed().items() if entry != before[name]], ["effect/b.bytes"])

    def test_a_set_that_could_not_be_loaded_is_refused(self):
        cases = {
            "need each other": {"Prefab/A/X": "Prefab/B/Y", "Prefab/B/Y": "", "Prefab/B/Z": "Prefab/A/X"},
            "share a name": {"Prefab/A/X": "", "Prefab/A/Sub/X": ""},
        }
        for message, templates in cases.items():
            with self.subTest(message):
                result = self.pack(templates)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
