"""What a recipe calls to emit a sound or a track, together with its row in the audio key table."""

from pathlib import Path

import recipe
import song
import synth
import tables
from cache import Slow

_SYNTHESISER = "".join(Path(module.__file__).read_text("utf-8") for module in (synth, song))


def effect(sound_id, trim_db=0, loop=False):
    """Decorates a function that returns a synth.Signal. It may use only its own file and the synthesiser."""
    master = synth.master_loop if loop else synth.master_effect

    def emit(function):
        name = function.__name__
        clip = Slow(lambda: master(function(), trim_db), _SYNTHESISER, recipe.source(), name)
        _emit(sound_id, f"Audio/Effects/{name}", clip)
        return function

    return emit


def music(sound_id, name, track, trim_db=0):
    """A song.Song as a seamless loop."""
    clip = Slow(lambda: synth.master_loop(track.render(), trim_db), _SYNTHESISER, repr((track, trim_db)))
    _emit(sound_id, f"Audio/Music/{name}", clip)


def _emit(sound_id, address, clip):
    recipe.file(address + ".wav", clip)
    recipe.rows(tables.SOUNDS, [[sound_id, address]])
