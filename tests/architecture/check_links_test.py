#!/usr/bin/env python3
"""check_links.py on small trees: two or three targets, a few files, and what the check must say."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_links  # noqa: E402


def library(folder, sources, public=(), private=()):
    """A static library of src/<folder>: PUBLIC and PRIVATE as target_link_libraries records them."""
    return {"type": "STATIC_LIBRARY", "dir": f"src/{folder}", "sources": [f"src/{folder}/{s}" for s in sources],
            "links": list(public) + list(private),
            "interface": list(public) + [f"$<LINK_ONLY:{name}>" for name in private]}


def program(folder, sources, links):
    return {"type": "EXECUTABLE", "dir": folder, "sources": [f"{folder}/{s}" for s in sources],
            "links": list(links), "interface": []}


HOST = library("host", ["Host.cpp"])
# The files of every case: host/Host.h with its source, format's one header and source, and a test.
FILES = {
    "src/host/Host.h": "#pragma once\n",
    "src/host/Host.cpp": '#include "Host.h"\n',
    "src/host/Types.h": "#pragma once\n",
    "src/format/Format.cpp": '#include "Format.h"\n#include "host/Host.h"\n',
    "src/format/Format.h": "#pragma once\n",
    "tests/format/FormatTest.cpp": '#include "format/Format.h"\n#include "host/Host.h"\n',
}
HEADER_INCLUDES_HOST = {"src/format/Format.h": '#pragma once\n#include "host/Host.h"\n',
                        "src/format/Format.cpp": '#include "Format.h"\n'}
NO_HOST_INCLUDE = {"src/format/Format.cpp": '#include "Format.h"\n'}

# (what the case shows, files changed from FILES, targets, the problem expected or None)
CASES = [
    ("a source includes a library it does not link", {},
     {"host": HOST, "format": library("format", ["Format.cpp"])},
     "format: format/Format.cpp includes host/Host.h but format does not link host"),
    ("a source's include linked PRIVATE", {},
     {"host": HOST, "format": library("format", ["Format.cpp"], private=["host"])}, None),
    ("a header's include linked PRIVATE", HEADER_INCLUDES_HOST,
     {"host": HOST, "format": library("format", ["Format.cpp"], private=["host"])},
     "format: its header format/Format.h includes host/Host.h but format links host PRIVATE"),
    ("a header's include linked PUBLIC", HEADER_INCLUDES_HOST,
     {"host": HOST, "format": library("format", ["Format.cpp"], public=["host"])}, None),
    ("a source's include linked PUBLIC", {},
     {"host": HOST, "format": library("format", ["Format.cpp"], public=["host"])},
     "format: links host PUBLIC but only its sources include it"),
    ("a link to a library none of whose headers is included", NO_HOST_INCLUDE,
     {"host": HOST, "format": library("format", ["Format.cpp"], private=["host"])},
     "format: links host but includes none of its headers"),
    ("a test reaches a library through one that passes it on", HEADER_INCLUDES_HOST,
     {"host": HOST, "format": library("format", ["Format.cpp"], public=["host"]),
      "format_tests": program("tests/format", ["FormatTest.cpp"], ["format"])}, None),
    ("a test's library that does not pass it on", {},
     {"host": HOST, "format": library("format", ["Format.cpp"], private=["host"]),
      "format_tests": program("tests/format", ["FormatTest.cpp"], ["format"])},
     "format_tests: tests/format/FormatTest.cpp includes host/Host.h but format_tests does not link host"),
    ("a header of its own in a folder of one library", {"src/format/Format.cpp": '#include "host/Types.h"\n'},
     {"host": HOST, "format": library("format", ["Format.cpp"], private=["host"])}, None),
    ("a header of its own in a folder of two libraries", {"src/format/Format.cpp": '#include "host/Types.h"\n'},
     {"host": HOST, "host_extra": library("host", ["Extra.cpp"]), "format": library("format", ["Format.cpp"])},
     "format: format/Format.cpp includes host/Types.h, which no target lists"),
    ("a header of a program", {},
     {"host": program("src/host", ["Host.cpp"], []), "format": library("format", ["Format.cpp"])},
     "format: format/Format.cpp includes host/Host.h, a header of host"),
]


def problems_for(changed, targets):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder).resolve()
        for path, text in {**FILES, **changed}.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        rooted = {}
        for name, target in targets.items():
            rooted[name] = {**target, "dir": str(root / target["dir"]),
                            "sources": [str(root / source) for source in target["sources"]]}
        return check_links.problems_of(rooted, root / "src")


class CheckLinksTest(unittest.TestCase):
    def test_cases(self):
        for what, changed, targets, expected in CASES:
            with self.subTest(what):
                problems = problems_for(changed, targets)
                self.assertEqual(problems, [expected] if expected else [])


if __name__ == "__main__":
    unittest.main()
