"""Zip files of content: the chapters' packs and the hot-update bundle. Each carries a catalog of its own."""

import hashlib
import io
import zipfile

import catalog
from errors import ContentError

FOLDER = "packs"
LIST = f"{FOLDER}/packs.tsv"
_TABLES = "ConfigTable/"
_UPDATED_TABLES = "ConfigTableHotUpdate/"


def archive(entries):
    """The same entries always give the same bytes, so a pack's hash changes only with its content."""
    members = {entry.file: entry.data for entry in entries} | {catalog.FILE: catalog.render(entries).encode()}
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as zipped:
        for name in sorted(members):
            zipped.writestr(zipfile.ZipInfo(name), members[name], zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def pack_files(names, entries):
    """A zip per pack, and their list: name, file, size, SHA-256."""
    files, lines = {}, []
    for name in sorted(names):
        data = archive([entry for entry in entries if entry.pack == name])
        files[f"{FOLDER}/{name}.zip"] = data
        lines.append(f"{name}\t{name}.zip\t{len(data)}\t{hashlib.sha256(data).hexdigest()}\n")
    return files | {LIST: "".join(lines).encode()}


def hot_update_bundle(entries, addresses):
    """A bundle of the named tables, or of all when none is named."""
    tables = {entry.address: entry for entry in entries if entry.file.startswith(_TABLES)}
    for address in addresses:
        if address not in tables:
            raise ContentError(f"{address}: no such table")
    chosen = [tables[address] for address in addresses or tables]
    return archive([catalog.Entry(e.file.replace(_TABLES, _UPDATED_TABLES, 1), e.data, e.origin) for e in chosen])
