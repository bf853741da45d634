"""Writes Python values as YAML that reads like the hand-written files."""

import json
import re

_PLAIN = re.compile(r"[A-Za-z_][\w./-]*", re.ASCII)
_KEYWORDS = {"true", "false", "null", "yes", "no", "on", "off"}
_LINE_WIDTH = 120


def number(value):
    """The shortest text of a number, without the noise of binary fractions."""
    if isinstance(value, int):
        return str(value)
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def dump(value):
    """The YAML text of nested dicts, lists, tuples, strings, numbers, booleans and None."""
    return "\n".join(_block(value) if _has_members(value) else [_flow(value)]) + "\n"


def _has_members(value):
    return isinstance(value, (dict, list, tuple)) and len(value) > 0


def _flow(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return number(value)
    if isinstance(value, str):
        plain = _PLAIN.fullmatch(value) and value.lower() not in _KEYWORDS
        return value if plain else json.dumps(value, ensure_ascii=False)
    if isinstance(value, dict):
        return "{" + ", ".join(f"{_flow(key)}: {_flow(member)}" for key, member in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(map(_flow, value)) + "]"
    raise TypeError(f"YAML cannot hold a {type(value).__name__}")


def _block(value):
    is_map = isinstance(value, dict)
    members = [(_flow(key) + ":", member) for key, member in value.items()] if is_map else [("-", m) for m in value]
    lines = []
    for lead, member in members:
        short = _flow(member)
        if len(short) <= _LINE_WIDTH or not _has_members(member):
            lines.append(f"{lead} {short}")
            continue
        nested = ["  " + line for line in _block(member)]
        lines += [lead, *nested] if is_map else ["-" + nested[0][1:], *nested[1:]]
    return lines
