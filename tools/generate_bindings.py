#!/usr/bin/env python3
"""Writes the typed classes in game/ui_bindings/ from the layouts in assets/ui/.

docs/layout-format.md says which parts of a layout become classes, fields and constants.
"""

import argparse
import dataclasses
import pathlib
import re
import sys
import xml.parsers.expat

LAYOUTS = pathlib.Path("assets/ui")
OUTPUT = pathlib.Path("game/ui_bindings")
REGISTRY = OUTPUT / "all_binders.cpp"

DEFINITIONS = ("component", "button", "progress")
WIDGET_TYPES = {
    "component": "Panel",
    "button": "Button",
    "progress": "ProgressBar",
    "image": "Image",
    "loader": "Loader",
    "text": "TextField",
    "richtext": "RichTextField",
    "input": "TextInput",
    "graph": "Graph",
    "group": "Group",
    "row": "Group",
    "column": "Group",
    "list": "List",
}


class LayoutError(Exception):
    pass


@dataclasses.dataclass
class Element:
    tag: str
    attributes: dict
    place: str
    children: list

    def fail(self, message):
        raise LayoutError(f"{self.place}: {message}")

    def identifier(self):
        name = self.attributes.get("name", "")
        if not re.fullmatch(r"[A-Za-z]\w*", name, re.ASCII):
            self.fail(f"'{name}' cannot name a class or a field")
        return name

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()


@dataclasses.dataclass
class Field:
    type: str
    name: str
    binder: str
    position: int


@dataclasses.dataclass
class BoundClass:
    name: str
    constants: list
    base: str = ""  # empty for a class of page constants only
    url: str = ""
    fields: list = dataclasses.field(default_factory=list)


def parse(path):
    parser = xml.parsers.expat.ParserCreate()
    stack = [Element("", {}, "", [])]

    def start(tag, attributes):
        element = Element(tag, attributes, f"{path}:{parser.CurrentLineNumber}", [])
        stack[-1].children.append(element)
        stack.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: stack.pop()
    try:
        parser.Parse(path.read_bytes(), True)
    except xml.parsers.expat.ExpatError as error:
        raise LayoutError(f"{path}:{error.lineno}: {xml.parsers.expat.ErrorString(error.code)}") from None
    return stack[0].children[0]


def page_constants(element):
    if element.attributes.get("constants") == "false":
        return []
    prefix = re.sub(r"^(cont|com)_", "", element.identifier()).capitalize()
    pages = [page.strip() for page in element.attributes.get("pages", "").split(",")]
    return [(prefix + "_" + re.sub(r"\W", "_", page, flags=re.ASCII), index) for index, page in enumerate(pages)]


def child_type(element, package, exported):
    source = element.attributes.get("src", "").removeprefix(package + "/")
    if element.tag in DEFINITIONS and source in exported:
        return f"UI::{package}::{source}"
    return "ui::" + WIDGET_TYPES[element.tag]


def bound_class(definition, package, package_id, exported):
    named = [element for element in definition.descendants() if "name" in element.attributes]
    seen = set()
    for element in named:
        if element.identifier() in seen:
            element.fail(f"'{element.identifier()}' is named twice in {definition.identifier()}")
        seen.add(element.identifier())

    controllers = [element for element in named if element.tag == "controller"]
    children = [element for element in named if element.tag in WIDGET_TYPES]
    transitions = [element for element in named if element.tag == "transition"]
    fields = [Field("ui::Controller", e.identifier(), "BindController", i) for i, e in enumerate(controllers)]
    fields += [Field(child_type(e, package, exported), e.identifier(), "BindChild", i) for i, e in enumerate(children)]
    fields += [Field("ui::Transition", e.identifier(), "BindTransition", i) for i, e in enumerate(transitions)]
    return BoundClass(
        name=definition.identifier(),
        constants=[constant for controller in controllers for constant in page_constants(controller)],
        base=WIDGET_TYPES[definition.tag],
        url=f"ui://{package_id}{definition.attributes['item']}",
        fields=fields,
    )


def read_classes(path):
    root = parse(path)
    definitions = [e for e in root.children if e.tag in DEFINITIONS and "item" in e.attributes]
    if definitions and "id" not in root.attributes:
        root.fail("a package with items needs an id")
    exported = {definition.identifier() for definition in definitions}
    classes = [bound_class(d, path.stem, root.attributes["id"], exported) for d in definitions]
    return classes + [BoundClass(e.identifier(), page_constants(e)) for e in root.children if e.tag == "constants"]


def banner(source):
    return [f"// Generated from {source} by tools/generate_bindings.py. Do not edit.", "// clang-format off"]


def class_declaration(package, bound):
    constants = [f"    static constexpr int {name} = {value};" for name, value in bound.constants]
    constants += [f"    static constexpr int {name}_() {{ return {name}; }}" for name, _ in bound.constants]
    if not bound.base:
        return [f"struct {bound.name} {{", *constants, "};", ""]
    fields = [f"    Handle<{field.type}> {field.name};" for field in bound.fields]
    return [
        f"class {bound.name} final : public ui::{bound.base} {{",
        "public:",
        f'    static constexpr std::string_view URL = "{bound.url}";',
        *constants,
        f"    static Owned<UI::{package}::{bound.name}> CreateInstance();",
        *(["", *fields, "", "private:", "    void BindFields() override;"] if fields else []),
        "};",
        "",
    ]


def header(package, classes):
    registered = [bound for bound in classes if bound.base]
    lines = banner(f"{LAYOUTS}/{package}.xml") + ["#pragma once", ""]
    if registered:
        lines += ['#include "platform/ui/widgets.h"', ""]
    lines += [f"namespace UI::{package} {{", ""]
    if registered:
        lines += ["namespace ui = platform::ui;", "using platform::Handle;", "using platform::Owned;", ""]
        lines += [f"class {bound.name};" for bound in registered] + [""]
    for bound in classes:
        lines += class_declaration(package, bound)
    if registered:
        lines += [f"struct {package}Binder {{", "    static void BindAll();", "};", ""]
    return lines + [f"}}  // namespace UI::{package}"]


def source(package, registered):
    lines = banner(f"{LAYOUTS}/{package}.xml")
    lines += [f'#include "{OUTPUT}/{package}/bindings.h"', "", '#include "platform/ui/packages.h"', ""]
    lines += [f"namespace UI::{package} {{", ""]
    for bound in registered:
        lines += [
            f"Owned<{bound.name}> {bound.name}::CreateInstance() {{",
            f'    return ui::Packages::CreateAs<UI::{package}::{bound.name}>("{package}", "{bound.name}");',
            "}",
            "",
        ]
        if bound.fields:
            lines += [f"void {bound.name}::BindFields() {{"]
            lines += [f'    {f.binder}({f.name}, {f.position}, "{f.name}");' for f in bound.fields]
            lines += ["}", ""]
    lines += [f"void {package}Binder::BindAll() {{"]
    lines += [f"    ui::Packages::RegisterClass<{bound.name}>();" for bound in registered]
    return lines + ["}", "", f"}}  // namespace UI::{package}"]


def registry(packages):
    return [
        *banner(f"{LAYOUTS}/"),
        f'#include "{OUTPUT}/all_binders.h"',
        "",
        *[f'#include "{OUTPUT}/{package}/bindings.h"' for package in packages],
        "",
        "void UI::BindAllPackages() {",
        *[f"    {package}::{package}Binder::BindAll();" for package in packages],
        "}",
    ]


def generate(root):
    """Returns the lines of every generated file, by its path from the root."""
    files = {}
    with_binder = []
    for layout in sorted((root / LAYOUTS).glob("*.xml")):
        package, classes = layout.stem, read_classes(layout)
        registered = [bound for bound in classes if bound.base]
        if classes:
            files[OUTPUT / package / "bindings.h"] = header(package, classes)
        if registered:
            files[OUTPUT / package / "bindings.cpp"] = source(package, registered)
            with_binder.append(package)
    files[REGISTRY] = registry(with_binder)
    return files


def is_current(root, path, lines):
    if not (root / path).exists():
        return False
    on_disk = (root / path).read_text().splitlines()
    # The registry is merged line by line (see .gitattributes), which may leave its packages in any order.
    return sorted(on_disk) == sorted(lines) if path == REGISTRY else on_disk == lines


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("--check", action="store_true", help="write nothing; fail if the output is stale")
    options.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    arguments = options.parse_args()
    root = arguments.root

    try:
        files = generate(root)
    except LayoutError as error:
        sys.exit(str(error))
    stale = [path for path, lines in files.items() if not is_current(root, path, lines)]
    orphans = [path for path in sorted((root / OUTPUT).glob("*/bindings.*")) if path.relative_to(root) not in files]

    if arguments.check:
        if stale or orphans:
            sys.exit("Stale bindings; run tools/generate_bindings.py:" + "".join(f"\n  {p}" for p in stale + orphans))
        return
    for path in stale:
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text("\n".join(files[path]) + "\n")
    for path in orphans:
        path.unlink()


if __name__ == "__main__":
    main()
