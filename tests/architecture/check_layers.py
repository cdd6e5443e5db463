#!/usr/bin/env python3
"""Checks that no file under src/ includes a file of a higher layer.

The folders, lowest first: ui < host < format < accel < prefs < strip < app. A folder's
subfolders (host/linux, prefs/registry, ...) belong to it. The peer sets (ui/qt, ui/win32,
ui/gtk) sit beside the layers they serve: a peer set includes only ui/ and itself, and only
src/app (which picks the set) and the set itself include it.

Inside ui/ the files are ordered too: base, then controls, then forms, then the application.
Inside a peer set: its toolkit helpers (text conversion, look, native wrappers), then the
widget set's header (the services its peers share), then the peers, then the widget set's
source (the factory that makes them). Prints every offending include and exits 1 when there
is one.
"""
import pathlib
import re
import sys

FOLDERS = ["ui", "host", "format", "accel", "prefs", "strip", "app"]

UI_LEVELS = {
    "base": ["Object", "Types", "Event", "Peer", "SyncPeer", "ControlVisitor", "Strings",
             "FormatSettings", "IntText", "ProgramText", "HexDigit", "Component", "DeviceScale", "Look",
             "LeftmostMonitor"],
    "controls": ["Control", "GraphicControl", "ButtonControl", "Label", "Bevel", "Button",
                 "CheckBox", "RadioButton", "Edit", "Memo", "SpinEdit", "GroupBox", "RadioGroup",
                 "Timer", "TabOrder"],
    "forms": ["Form"],
    "application": ["Application", "ErrorReport", "Dispatch", "KeyNavigation", "ShownForms"],
}
UI_ORDER = ["base", "controls", "forms", "application"]
UI_LEVEL_OF = {name: UI_ORDER.index(level) for level, names in UI_LEVELS.items() for name in names}

PEER_SET = re.compile(r"ui/(qt|win32|gtk)/")
PEER_SET_ORDER = ["helpers", "widget set header", "peers", "factory"]
# Files of a peer set that serve its peers and so stand at their level, though not named Peer.
PEER_SUPPORT = {"QtWindowWatch", "Win32ChildMessages"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer(path):
    """The folder rank of a path below src/ ("ui/qt/X.h" counts as ui)."""
    return FOLDERS.index(path.split("/")[0]) if path.split("/")[0] in FOLDERS else None


def peer_set_level(path):
    """The level of a file inside its peer set, from its name."""
    file = pathlib.PurePosixPath(path)
    if file.stem.endswith("WidgetSet"):
        return PEER_SET_ORDER.index("factory" if file.suffix == ".cpp" else "widget set header")
    if "Peer" in file.stem or file.stem in PEER_SUPPORT:
        return PEER_SET_ORDER.index("peers")
    return PEER_SET_ORDER.index("helpers")


def peer_set_problem(here, resolved):
    """What is wrong with an include by a file of a peer set, or None."""
    mine = PEER_SET.match(here)
    if resolved.split("/")[0] != "ui":
        return f"{here}: includes {resolved} (a peer set includes only ui/ and itself)"
    theirs = PEER_SET.match(resolved)
    if not theirs:
        return None
    if theirs.group(0) != mine.group(0):
        return f"{here}: includes {resolved} (a peer set includes only ui/ and itself)"
    if peer_set_level(resolved) > peer_set_level(here):
        return (f"{here}: includes {resolved}, a higher level of {mine.group(0)[:-1]} "
                f"({PEER_SET_ORDER[peer_set_level(here)]} < {PEER_SET_ORDER[peer_set_level(resolved)]})")
    return None


def main(src):
    problems = []
    files = [p for p in src.rglob("*") if p.suffix in (".h", ".cpp", ".in")]
    for file in files:
        here = file.relative_to(src).as_posix()
        folder = here.split("/")[0]
        if folder not in FOLDERS:
            continue
        for target in INCLUDE.findall(file.read_text(errors="replace")):
            resolved = target
            if "/" not in target or not (src / target).exists():
                local = (file.parent / target)
                if local.exists():
                    resolved = local.resolve().relative_to(src.resolve()).as_posix()
                elif not (src / target).exists():
                    continue  # a generated header or one outside src/
            to = layer(resolved)
            if to is None:
                continue
            if PEER_SET.match(here):
                problem = peer_set_problem(here, resolved)
                if problem:
                    problems.append(problem)
                continue
            if PEER_SET.match(resolved) and folder != "app":
                problems.append(f"{here}: includes {resolved} (only src/app picks a peer set)")
                continue
            if to > layer(here):
                problems.append(f"{here}: includes {resolved}, a higher layer")
            if folder == "ui" and "/" not in here[3:] and resolved.startswith("ui/") and "/" not in resolved[3:]:
                mine = UI_LEVEL_OF.get(pathlib.Path(here).stem)
                theirs = UI_LEVEL_OF.get(pathlib.Path(resolved).stem)
                if mine is None or theirs is None:
                    problems.append(f"{here}: {pathlib.Path(here if mine is None else resolved).stem} has no level in src/ui")
                elif theirs > mine:
                    problems.append(f"{here}: includes {resolved}, a higher level of src/ui "
                                    f"({UI_ORDER[mine]} < {UI_ORDER[theirs]})")
    for problem in sorted(set(problems)):
        print(problem)
    print(f"{len(files)} files read, {len(set(problems))} upward includes")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
