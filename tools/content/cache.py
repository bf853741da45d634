"""Products that are slow to make, kept by the hash of their recipe in a folder that all checkouts share."""

import hashlib
import multiprocessing
import os
from pathlib import Path

_MAX_WORKERS = 4
_pending = []  # Forked workers find their jobs here, so a job may be any closure.


class Slow:
    """Bytes that `make()` gives and that depend on nothing but the `ingredients` (strings)."""

    def __init__(self, make, *ingredients):
        self.make = make
        self.key = hashlib.sha256("\0".join(ingredients).encode()).hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def fetch(products):
    """The bytes of each product, from the cache or made now."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tuvrin"
    _pending[:] = [product for product in products if not (folder / product.key).exists()]
    made = {}
    if _pending:
        print(f"content: making {len(_pending)} slow products (kept in {folder})", flush=True)
        with multiprocessing.get_context("fork").Pool(min(_MAX_WORKERS, len(_pending))) as pool:
            for product, data in zip(_pending, pool.imap(_make, range(len(_pending)))):
                made[product.key] = data
                _keep(folder / product.key, data)
    return [made[product.key] if product.key in made else (folder / product.key).read_bytes() for product in products]


def _make(index):
    return _pending[index].make()


def _keep(path, data):
    try:
        write_atomically(path, data)
    except OSError:
        pass  # Without a cache the build is only slower.
