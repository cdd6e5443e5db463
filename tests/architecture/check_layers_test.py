#!/usr/bin/env python3
"""check_layers.py on small source trees: each case is one file with one include, and whether the
check must refuse it."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

# (the including file, the file it includes, refused?)
CASES = [
    ("host/wayland/WaylandHost.cpp", "ui/gtk/GtkSurfacePointer.h", True),
    ("host/linux/LinuxHost.cpp", "ui/qt/QtEdgeSensor.h", True),
    ("strip/Unit1.cpp", "ui/win32/Win32WidgetSet.h", True),
    ("ui/Form.cpp", "ui/qt/QtFormPeer.h", True),
    ("app/LayerShellSession.cpp", "ui/gtk/GtkSurfacePointer.h", False),
    ("app/QtSession.cpp", "ui/qt/QtWidgetSet.h", False),
    ("ui/gtk/GtkFormPeer.cpp", "ui/qt/QtText.h", True),
    ("ui/qt/QtButtonPeers.cpp", "host/Host.h", True),
    ("ui/qt/QtButtonPeers.cpp", "ui/Form.h", False),
    # Inside a peer set: helpers < the widget set's header < peers < the widget set's source.
    ("ui/qt/QtLook.cpp", "ui/qt/QtFormPeer.h", True),
    ("ui/qt/QtLook.cpp", "ui/qt/QtWidgetSet.h", True),
    ("ui/gtk/GtkWidgetSet.h", "ui/gtk/GtkFormPeer.h", True),
    ("ui/qt/QtFormPeer.cpp", "ui/qt/QtWidgetSet.h", False),
    ("ui/qt/QtWidgetSet.cpp", "ui/qt/QtFormPeer.h", False),
    ("ui/qt/QtWindowWatch.cpp", "ui/qt/QtFormPeer.h", False),
    ("ui/gtk/GtkFormPeer.cpp", "ui/gtk/GtkLook.h", False),
    # The folders.
    ("format/FormatSize.cpp", "strip/Unit1.h", True),
    ("strip/Unit1.cpp", "format/FormatSize.h", False),
    # The levels of ui/.
    ("ui/Control.cpp", "ui/Form.h", True),
    ("ui/Form.cpp", "ui/Control.h", False),
    ("ui/Unlisted.cpp", "ui/Types.h", True),
]


def problems_for(including, included):
    """check_layers' verdict on a tree of the two files, the first including the second."""
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for path in (including, included):
            (src / path).parent.mkdir(parents=True, exist_ok=True)
        (src / included).write_text("#pragma once\n")
        (src / including).write_text(f'#include "{included}"\n')
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_layers.main(src)
        return status, out.getvalue()


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for including, included, refused in CASES:
            with self.subTest(including=including, included=included):
                status, out = problems_for(including, included)
                self.assertEqual(status, 1 if refused else 0, out)
                if refused:
                    self.assertIn(f"{including}: ", out)


if __name__ == "__main__":
    unittest.main()
