#!/usr/bin/env python3
"""Turns the content sources into the files, the catalog and the packs that the game loads. See docs/content.md."""

import sys

sys.dont_write_bytecode = True

import argparse
import hashlib
import os
from pathlib import Path

import cache
import catalog
import packs
from collection import Collection
from errors import ContentError

_STAMP = ".stamp"


def list_files(root):
    """The paths under `root`, sorted, without hidden files and editors' leavings."""
    files = []
    for folder, folders, names in os.walk(root):
        folders[:] = [name for name in folders if not name.startswith((".", "__"))]
        prefix = os.path.join(folder, "")[len(os.path.join(root, "")) :]
        files += [prefix + name for name in names if not name.startswith(".") and not name.endswith("~")]
    return sorted(files)


def fingerprint(*roots):
    """Changes whenever a file under one of the roots is added, removed or written."""
    digest = hashlib.sha256()
    for root in roots:
        for file in list_files(root):
            status = os.stat(os.path.join(root, file))
            digest.update(f"{file} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def collect(source):
    collection = Collection(source)
    for file in list_files(source):
        collection.read(file)
    return collection.finish(), collection.pack_names()


def synchronise(output, files):
    """Makes the folder hold exactly `files`, touching only what differs. Returns how many it wrote."""
    for stale in set(list_files(output)) - files.keys():
        (output / stale).unlink()
    changed = [name for name, data in files.items() if not _holds(output / name, data)]
    for name in changed:
        cache.write_atomically(output / name, files[name])
    return len(changed)


def _holds(path, data):
    return path.is_file() and path.read_bytes() == data


def build(source, output):
    stamp = output / _STAMP
    inputs = fingerprint(source, Path(__file__).resolve().parent)
    if _holds(stamp, f"{inputs} {fingerprint(output)}".encode()):
        return
    if not stamp.exists() and list_files(output):
        raise ContentError(f"{output}: holds files that this build did not make")
    cache.write_atomically(stamp, b"unfinished")
    entries, pack_names = collect(source)
    files = {entry.file: entry.data for entry in entries}
    files |= packs.pack_files(pack_names, entries) | {catalog.FILE: catalog.render(entries).encode()}
    written = synchronise(output, files)
    cache.write_atomically(stamp, f"{inputs} {fingerprint(output)}".encode())
    print(f"content: {len(entries)} addresses, {written} files written")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=Path("content"), help="the sources (default: content)")
    parser.add_argument("--output", type=Path, default=Path("build/content"), help="default: build/content")
    parser.add_argument("--bundle", type=Path, metavar="FILE", help="write a hot-update bundle instead")
    parser.add_argument("--tables", nargs="+", default=[], metavar="ADDRESS", help="the bundle's tables (default: all)")
    options = parser.parse_args()
    try:
        if not options.source.is_dir():
            raise ContentError(f"{options.source}: no such folder")
        if options.bundle:
            entries, _ = collect(options.source)
            cache.write_atomically(options.bundle, packs.hot_update_bundle(entries, options.tables))
        else:
            build(options.source, options.output)
    except (ContentError, OSError) as error:
        sys.exit(f"content error: {error}")


if __name__ == "__main__":
    main()
