"""The one shape every baking step has.

A step is a module with a function `plan(context)` that yields `Job`s. A job's `make(folder)` writes files
into an empty folder, laid out as they will be under the output folder, and returns their index entries.
It runs only when the cache holds no result for the same inputs.
"""

import hashlib
import json
import os
import shutil
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Sequence

UNUSED_RESULT_LIFETIME = 30 * 24 * 3600


class BakeError(Exception):
    """A failure to report in one line a problem, each naming the file at fault.

    `BakeError(file, problem)` is one problem; a check that finds several in one run passes them on as
    further (file, problem) pairs, so that the person fixing them sees them all at once.
    """

    def __init__(self, source, problem, *more):
        super().__init__(source, problem, *more)
        self.problems = [(source, problem), *more]

    def __str__(self):
        return "\n".join(f"{source}: {problem}" for source, problem in self.problems)


@dataclass
class Context:
    source: Path
    out: Path
    aes_key: str
    aes_iv: str
    cache: "Cache"
    # The index entries of the steps that have already run; their files are in `out`.
    resources: list = field(default_factory=list)

    def sources(self, folder, pattern="*"):
        """(file, resource path) of every matching file under a source folder, in a fixed order."""
        root = self.source / folder
        files = sorted(file for file in root.rglob(pattern) if file.is_file() and not file.name.startswith("."))
        return [(file, file.relative_to(root).with_suffix("").as_posix()) for file in files]


@dataclass
class Job:
    # Named when the job fails.
    source: Path
    # Everything the result depends on: a Path counts by its content, anything else by its repr.
    inputs: Sequence
    make: Callable[[Path], list]

    def key(self):
        digest = hashlib.sha256()
        code = Path(sys.modules[self.make.__module__].__file__)
        for item in (code, *self.inputs):
            data = item.read_bytes() if isinstance(item, Path) else repr(item).encode()
            digest.update(b"%d:%b" % (len(data), data))
        return digest.hexdigest()[:32]


def resource(path, kind, file, **details):
    """An entry of index.json; `file` is relative to the output folder."""
    return {"path": path, "kind": kind, "file": file, **details}


def write(folder, name, data):
    """Writes bytes to folder/name, making the folders on the way."""
    target = folder / name
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)


class Cache:
    """Job results by content hash. Any number of checkouts may use it at the same time."""

    def __init__(self, root):
        self.root = root
        root.mkdir(parents=True, exist_ok=True)

    def holds(self, job):
        return (self.root / job.key()).is_dir()

    def fetch(self, job):
        """The folder of the job's files and its index entries, making them first if need be."""
        result = self.root / job.key()
        if not result.is_dir():
            self._make(job, result)
        os.utime(result)
        return result / "files", json.loads((result / "resources.json").read_text())

    def prune(self):
        oldest = time.time() - UNUSED_RESULT_LIFETIME
        for result in self.root.iterdir():
            try:
                if result.stat().st_mtime < oldest:
                    shutil.rmtree(result)
            except FileNotFoundError:
                pass  # Another baker was quicker.

    def _make(self, job, result):
        draft = Path(tempfile.mkdtemp(dir=self.root, prefix="draft-"))
        try:
            (draft / "files").mkdir()
            (draft / "resources.json").write_text(json.dumps(job.make(draft / "files")))
            draft.rename(result)
        except BakeError:
            raise
        except Exception as error:
            # The rename fails when another baker has just stored the same result, which is as good.
            if not result.is_dir():
                raise BakeError(job.source, f"{type(error).__name__}: {error}") from error
        finally:
            shutil.rmtree(draft, ignore_errors=True)
