#!/usr/bin/env python3
"""Checks that each target links the libraries whose headers its files include.

Every folder of src/ is on the include path of everything (the includes name their folder:
"host/Host.h"), so the compiler lets any file include any header; this check holds the includes
to the link graph the build states instead. Its input is the map of targets the build writes
(cmake/LinkMap.cmake): each target's sources, the libraries it links and those it passes on.

A header belongs to the targets that build its source (Host.h to the one building Host.cpp), or
that list the header itself; a header with no source of its own belongs to the one library
building the sources of its folder, and where several do, one of them must list it.
For a target of src/: each header it includes from another target's files belongs to a library
that it links by name, and when one of its own headers includes it, passes on to its users
(PUBLIC). A test, benchmark or fuzzer may reach the library through the libraries it links.

A target of src/ also links no library of the project's that none of its files includes, and
passes on none that only its sources include (PRIVATE). Prints every such include and link, and
exits 1 when there is one.
Usage: check_links.py <link map> <src folder>
"""
import json
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}
HEADER = (".h", ".hpp")
SOURCE = (".cpp", ".c")


def passed_on(target):
    """The libraries a target's users link through it for its headers (PUBLIC, INTERFACE). A
    PRIVATE link of a static library is there too, as "$<LINK_ONLY:name>", which names no target."""
    return set(target["interface"])


def reachable(targets, name):
    """The libraries a target links, by name or through the libraries they pass on."""
    seen = set()
    todo = [entry for entry in targets[name]["links"] if entry in targets]
    while todo:
        library = todo.pop()
        if library in seen:
            continue
        seen.add(library)
        todo.extend(entry for entry in passed_on(targets[library]) if entry in targets)
    return seen


def owners_of_files(targets, src):
    """Each file below src/ and the targets it belongs to."""
    owners = {}
    folder_libraries = {}
    for name, target in targets.items():
        for source in map(pathlib.Path, target["sources"]):
            if src not in source.parents:
                continue
            owners.setdefault(source, set()).add(name)
            if source.suffix in SOURCE:
                owners.setdefault(source.with_suffix(".h"), set()).add(name)
                if target["type"] in LIBRARY_TYPES:
                    folder_libraries.setdefault(source.parent, set()).add(name)
    return owners, folder_libraries


def owners_of(header, owners, folder_libraries):
    """The targets a header belongs to, or an empty set."""
    if header in owners:
        return owners[header]
    libraries = folder_libraries.get(header.parent, set())
    return libraries if len(libraries) == 1 else set()


def files_of(name, target, owners):
    """A target's sources and the headers of its own."""
    files = {pathlib.Path(source) for source in target["sources"]}
    return files | {file for file, names in owners.items() if name in names}


def resolve(file, included, src):
    """The file below src/ an include names, or None (a system or generated header)."""
    for candidate in (file.parent / included, src / included):
        if candidate.is_file():
            candidate = candidate.resolve()
            return candidate if src in candidate.parents else None
    return None


def problems_of(targets, src):
    """Each include of a target's files that its links do not cover, and each link they do not need."""
    owners, folder_libraries = owners_of_files(targets, src)
    with_files = set().union(*owners.values()) if owners else set()
    problems = set()
    for name, target in targets.items():
        in_src = src in pathlib.Path(target["dir"]).resolve().parents
        named = set(target["links"])
        public = passed_on(target)
        linked = named if in_src else reachable(targets, name)
        used, used_by_headers = set(), set()
        for file in sorted(files_of(name, target, owners)):
            if not file.is_file():
                continue
            here = (file.relative_to(src) if src in file.parents else file.relative_to(src.parent)).as_posix()
            for included in INCLUDE.findall(file.read_text(errors="replace")):
                header = resolve(file, included, src)
                if header is None:
                    continue
                theirs = owners_of(header, owners, folder_libraries)
                there = header.relative_to(src).as_posix()
                if name in theirs:
                    continue
                if not theirs:
                    problems.add(f"{name}: {here} includes {there}, which no target lists")
                    continue
                libraries = {owner for owner in theirs if targets[owner]["type"] in LIBRARY_TYPES}
                used |= libraries
                if file.suffix in HEADER:
                    used_by_headers |= libraries
                if not libraries:
                    problems.add(f"{name}: {here} includes {there}, a header of {', '.join(sorted(theirs))}")
                elif not linked & libraries:
                    problems.add(f"{name}: {here} includes {there} but {name} does not link "
                                 f"{' or '.join(sorted(libraries))}")
                elif in_src and file.suffix in HEADER and target["type"] in LIBRARY_TYPES \
                        and not public & libraries:
                    problems.add(f"{name}: its header {here} includes {there} but {name} links "
                                 f"{' or '.join(sorted(libraries))} PRIVATE")
        if not in_src:
            continue
        # Links the files do not need: a library of the project's own that none of them
        # includes, or one passed on that only the target's sources include.
        for library in sorted(named & with_files - used - {name}):
            problems.add(f"{name}: links {library} but includes none of its headers")
        if target["type"] in LIBRARY_TYPES:
            for library in sorted(public & used - used_by_headers):
                problems.add(f"{name}: links {library} PUBLIC but only its sources include it")
    return sorted(problems)


def main(link_map, src):
    targets = json.loads(pathlib.Path(link_map).read_text())
    for target in targets.values():
        target["sources"] = [str(pathlib.Path(source).resolve()) for source in target["sources"]]
    problems = problems_of(targets, pathlib.Path(src).resolve())
    for problem in problems:
        print(problem)
    print(f"{len(targets)} targets read, {len(problems)} links that differ from the includes")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
