#!/usr/bin/env python3
"""Fails when a source file includes a layer that it must not know."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MAY_INCLUDE = {
    "platform": {"platform"},
    "framework": {"platform", "framework"},
    "game": {"platform", "framework", "game"},
    "sandbox": {"platform", "sandbox"},
    "desktop": {"platform", "framework", "game", "sandbox", "desktop"},
}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"/]*)')


def breaches():
    for layer, allowed in MAY_INCLUDE.items():
        for file in sorted((ROOT / layer).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match[1] not in allowed:
                    yield f"{file.relative_to(ROOT)}:{number}: {layer}/ must not {line.strip()}"


if __name__ == "__main__":
    sys.exit("\n".join(breaches()) or 0)
