#!/usr/bin/env python3
"""Checks that the given targets link no toolkit: no Qt (so no QApplication either), no GTK, no X
or Wayland client library, by any path through the libraries they link.

It reads the build's map of targets (cmake/LinkMap.cmake) rather than the programs' NEEDED
entries: the linker leaves out a library none of whose symbols is used, so a program can link
libxcb and not show it. Prints each toolkit reached, with the path to it, and exits 1 when there
is one.
Usage: toolkit_free.py <link map> <target>...
"""
import json
import pathlib
import re
import sys

TOOLKIT = re.compile(r"^(Qt6::|X11::|PkgConfig::(XCB|MarqelGtk|MarqelWayland))")
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.*)>$")


def linked(target):
    """What a target links itself and what its users link through it (a static library's PRIVATE
    links too: they are linked, if not seen)."""
    entries = target["links"] + target["interface"]
    return [LINK_ONLY.sub(r"\1", entry) for entry in entries]


def toolkits_reached(targets, start):
    """Each toolkit library the target reaches, with the path of targets to it."""
    found = {}
    paths = {start: [start]}
    todo = [start]
    while todo:
        name = todo.pop()
        for entry in linked(targets[name]):
            if TOOLKIT.match(entry):
                found.setdefault(entry, paths[name])
            elif entry in targets and entry not in paths:
                paths[entry] = paths[name] + [entry]
                todo.append(entry)
    return found


def main(link_map, names):
    targets = json.loads(pathlib.Path(link_map).read_text())
    status = 0
    for name in names:
        if name not in targets:
            print(f"{name}: no such target in the build")
            status = 1
            continue
        for toolkit, path in sorted(toolkits_reached(targets, name).items()):
            print(f"{name} links {toolkit} through {' -> '.join(path)}")
            status = 1
    if status == 0:
        print(f"{len(names)} targets link no toolkit")
    return status


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
