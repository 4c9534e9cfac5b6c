#!/usr/bin/env python3
"""Bakes the asset sources into the folder the game loads: atlases, sounds, fonts, tables and index.json."""

import argparse
import fcntl
import filecmp
import hashlib
import json
import multiprocessing
import os
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import copies
import fonts
import sounds
import sprites
import tables
from job import BakeError, Cache, Context

# In order: a step sees the resources of those before it. job.py describes what a step is.
STEPS = [copies, fonts, sprites, sounds, tables]

INDEX = "index.json"
STAMP = ".stamp"
MAX_WORKERS = 4


def parse_options():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the assets folder")
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--aes-key", required=True, help="the key the tables are packed with")
    parser.add_argument("--aes-iv", required=True, help="its initialisation vector")
    parser.add_argument("--cache", type=Path, default=cache_home / "tarvok" / "baker")
    return parser.parse_args()


def fingerprint(options):
    """Changes whenever a source, an option or the baker does. It reads no file, so an idle run is quick."""
    digest = hashlib.sha256(repr((options.aes_key, options.aes_iv)).encode())
    for root in (options.source.resolve(), Path(__file__).resolve().parent):
        for folder, _, names in sorted(os.walk(root)):
            for name in sorted(names):
                status = os.stat(os.path.join(folder, name))
                digest.update(repr((folder, name, status.st_size, status.st_mtime_ns)).encode())
    return digest.hexdigest()


def make_missing(cache, jobs):
    """Fills the cache in parallel. Failures are left for the caller's own fetch to meet and report."""
    missing = [job for job in jobs if not cache.holds(job)]
    if len(missing) < 2:
        return
    forks = multiprocessing.get_context("fork")
    taken = forks.Value("i", 0)

    def work():
        while True:
            with taken.get_lock():
                index = taken.value
                taken.value += 1
            if index >= len(missing):
                return
            try:
                cache.fetch(missing[index])
            except BakeError:
                return

    workers = [forks.Process(target=work) for _ in range(min(MAX_WORKERS, len(missing)))]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()


def install(folder, out):
    """Copies a job's changed files to the output folder; a running game never sees half a file."""
    for file in folder.rglob("*"):
        if file.is_dir():
            continue
        target = out / file.relative_to(folder)
        if not (target.is_file() and filecmp.cmp(file, target, shallow=False)):
            target.parent.mkdir(parents=True, exist_ok=True)
            draft = target.with_name(target.name + ".part")
            shutil.copyfile(file, draft)
            draft.replace(target)
        yield target.relative_to(out).as_posix()


def bake(context):
    """Runs every step and returns the names of the files they produced."""
    files = set()
    owners = {}
    for step in STEPS:
        jobs = list(step.plan(context))
        make_missing(context.cache, jobs)
        for job in jobs:
            folder, entries = context.cache.fetch(job)
            for entry in entries:
                name = (entry["kind"], entry["path"])
                if name in owners:
                    raise BakeError(job.source, f"the {name[0]} '{name[1]}' is also made from {owners[name]}")
                owners[name] = job.source
            files.update(install(folder, context.out))
            context.resources += entries
    return files


def write_index(context):
    entries = sorted(context.resources, key=lambda entry: (entry["path"], entry["kind"]))
    lines = ",\n".join(json.dumps(entry, separators=(",", ":")) for entry in entries)
    draft = context.out / (INDEX + ".part")
    draft.write_text('{"resources":[\n' + lines + "\n]}\n")
    draft.replace(context.out / INDEX)


def main():
    options = parse_options()
    if not options.source.is_dir():
        raise BakeError(options.source, "no such folder")
    options.out.mkdir(parents=True, exist_ok=True)

    # The stamp holds the last run's fingerprint, then the files it produced. It is also the lock.
    with open(options.out / STAMP, "a+") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)
        stamp.seek(0)
        last_run, *last_files = stamp.read().splitlines() or [""]
        this_run = fingerprint(options)
        if this_run == last_run and all((options.out / name).exists() for name in last_files):
            return

        context = Context(options.source, options.out, options.aes_key, options.aes_iv, Cache(options.cache))
        files = bake(context) | {INDEX}
        write_index(context)
        for name in set(last_files) - files:
            (options.out / name).unlink(missing_ok=True)
        stamp.truncate(0)
        stamp.write("\n".join([this_run, *sorted(files)]))
        context.cache.prune()
        print(f"Baked {len(context.resources)} resources into {options.out}")


if __name__ == "__main__":
    try:
        main()
    except (BakeError, OSError) as failure:
        sys.exit("\n".join(f"error: {line}" for line in str(failure).splitlines()))
