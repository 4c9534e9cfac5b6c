"""Fonts. A .font file is {"files": [main, fallback, ...]}: file names of installed fonts, which are copied in."""

import json
import os
from pathlib import Path

from job import BakeError, Job, resource, write


def plan(context):
    for file, path in context.sources("resources", "*.font"):
        yield font(file, path)


def font(file, path):
    try:
        faces = [find_installed(name) for name in json.loads(file.read_text())["files"]]
    except (ValueError, LookupError, TypeError) as error:
        raise BakeError(file, error) from error
    names = ["fonts/" + face.name for face in faces]

    def make(folder):
        for face, name in zip(faces, names):
            write(folder, name, face.read_bytes())
        return [resource(path, "font", names[0], files=names)]

    return Job(file, [path, names, *faces], make)


def find_installed(name):
    data_folders = os.environ.get("XDG_DATA_DIRS", "").split(":") + ["/usr/local/share", "/usr/share"]
    for folder in filter(None, data_folders):
        for face in Path(folder, "fonts").rglob(name):
            return face
    raise LookupError(f"the font file {name} is not installed (see packages.txt)")
