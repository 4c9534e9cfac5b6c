#!/usr/bin/env python3
"""Packs baked assets into bundles, for builds that load from bundles or update them over the air.

A bundle is a zip holding a slice of the baked folder: its own index.json and the files it lists.
The output folder is laid out as the asset server serves it, and as a package ships it:

    version.txt
    www.zip                      everything under www/
    www/<platform>/<platform>    the manifest bundle: every bundle with its direct dependencies
    www/<platform>/abfiles.txt   name=md5=length, a line for each file
    www/<platform>/**/*.bytes
"""

import argparse
import graphlib
import hashlib
import io
import json
import sys
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

SUFFIX = ".bytes"

# The pack rules, by first folder. ABPakConst holds the same tables for the game.
SHARED = {
    "Shader": "shared/staticshared",
    "Material": "shared/staticshared",
    "StaticFont": "shared/staticshared",
    "EffectLib": "shared/effectlibshared",
}
ONE_BUNDLE = {"DynamicFont"}
BUNDLE_PER_FOLDER = {"Anim", "Atlas", "Data", "Module", "Prefab"}
BUNDLE_PER_ASSET = {"Audio", "Effect", "Frames", "Skeleton", "Sprite", "Texture", "Video"}


def bundle_name(path):
    """The bundle that holds a resource, or None for one that stays built in."""
    top, *rest = path.split("/")
    if not rest:
        return None
    if top in SHARED:
        name = SHARED[top]
    elif top in ONE_BUNDLE:
        name = f"{top}/{top}"
    elif top in BUNDLE_PER_FOLDER and len(rest) > 1:
        name = f"{top}/{rest[0]}"
    elif top in BUNDLE_PER_ASSET:
        name = path
    else:
        return None
    return name.lower() + SUFFIX


def zip_bytes(files):
    """The same files always give the same bytes, so an unchanged bundle is not downloaded again."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(files.items()):
            archive.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def pack(entries, files):
    return zip_bytes({**files, "index.json": json.dumps({"resources": entries}, sort_keys=True)})


def files_of(entry):
    return entry.get("files") or [entry["file"]]


def mentioned_paths(assets, entry):
    """Every text in a template or material that could name another resource."""
    if entry["kind"] == "template":
        root = ElementTree.parse(assets / entry["file"]).getroot()
        return {value for element in root.iter() for value in element.attrib.values()}
    if entry["kind"] == "material":
        material = json.loads((assets / entry["file"]).read_bytes())
        return {value for value in material.values() if isinstance(value, str)}
    return set()


def group_by_bundle(resources):
    groups = {}
    taken = {}
    for entry in sorted(resources, key=lambda entry: entry["path"]):
        bundle = bundle_name(entry["path"])
        if bundle is None:
            continue
        first = taken.setdefault((bundle, entry["path"].rsplit("/", 1)[-1], entry["kind"]), entry)
        if first is not entry:
            raise ValueError(f"{first['path']} and {entry['path']} would share a name in {bundle}")
        groups.setdefault(bundle, []).append(entry)
    return groups


def refuse_cycles(manifest):
    """A bundle opens only after those it needs, so bundles that need each other would never load."""
    try:
        graphlib.TopologicalSorter(manifest).prepare()
    except graphlib.CycleError as error:
        raise ValueError(f"these bundles need each other: {' <- '.join(error.args[1])}") from None


def build_bundles(assets, platform):
    """File name -> bytes, for every file of the platform folder."""
    groups = group_by_bundle(json.loads((assets / "index.json").read_bytes())["resources"])
    home = {entry["path"]: bundle for bundle, entries in groups.items() for entry in entries}
    built = {}
    manifest = {}
    for bundle, entries in groups.items():
        names = {name for entry in entries for name in files_of(entry)}
        built[bundle] = pack(entries, {name: (assets / name).read_bytes() for name in names})
        mentioned = set().union(*(mentioned_paths(assets, entry) for entry in entries))
        manifest[bundle] = sorted({home[path] for path in mentioned if path in home} - {bundle})
    refuse_cycles(manifest)

    entry = {"path": "Manifest", "kind": "manifest", "file": "manifest.json"}
    built[platform] = pack([entry], {entry["file"]: json.dumps(manifest, sort_keys=True)})
    lines = (f"{name}={hashlib.md5(data).hexdigest()}={len(data)}\n" for name, data in sorted(built.items()))
    built["abfiles.txt"] = "".join(lines).encode()
    return built


def write_bundles(assets, out, version="1.0.1", platform="android"):
    files = {f"www/{platform}/{name}": data for name, data in build_bundles(assets, platform).items()}
    # The game unpacks a file only into a folder that the archive has listed before it.
    folders = {f"{folder.as_posix()}/": b"" for name in files for folder in Path(name).parents[:-1]}
    files["www.zip"] = zip_bytes({**folders, **files})
    files["version.txt"] = f"version={version}\n".encode()
    for name, data in files.items():
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (out / name).write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("assets", type=Path, help="the baked assets folder")
    parser.add_argument("out", type=Path)
    parser.add_argument("--version", default="1.0.1", help="players update when its third number grows")
    parser.add_argument("--platform", default="android")
    options = parser.parse_args()
    try:
        write_bundles(options.assets, options.out, options.version, options.platform)
    except (OSError, ValueError, ElementTree.ParseError) as error:
        sys.exit(f"bundles: {error}")


if __name__ == "__main__":
    main()
