"""Sources the game reads as they are: UI packages, templates and loose resources."""

import json
from xml.etree import ElementTree

from job import Job, resource, write

TEXT_SUFFIXES = {".txt", ".json"}
# A syntax slip is cheaper to hear about now than when the game opens the file.
SYNTAX_CHECKS = {".xml": ElementTree.fromstring, ".json": json.loads}


def plan(context):
    for file, path in context.sources("ui", "*.xml"):
        yield copy(context, file, "UI/" + path, "package")
    for file, path in context.sources("templates", "*.xml"):
        yield copy(context, file, path, "template")
    for file, path in context.sources("resources"):
        if file.suffix != ".font":
            yield copy(context, file, path, "text" if file.suffix in TEXT_SUFFIXES else file.suffix[1:])


def copy(context, file, path, kind):
    name = file.relative_to(context.source).as_posix()

    def make(folder):
        data = file.read_bytes()
        if file.suffix in SYNTAX_CHECKS:
            SYNTAX_CHECKS[file.suffix](data)
        write(folder, name, data)
        return [resource(path, kind, name)]

    return Job(file, [file, name], make)
