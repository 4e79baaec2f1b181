"""Only the files of src/shell/qt_private use Qt's private headers: Qt changes those classes from one version to
the next, and whoever moves to a newer Qt looks for them there alone."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "src/shell/qt_private"
PRIVATE_INCLUDE = re.compile(r"^\s*#\s*include\s*[<\"](?:Qt\w+/)?private/", re.MULTILINE)


class Qt_Private(unittest.TestCase):
    def test_no_file_outside_its_folder_includes_a_private_header_of_qt(self):
        users = [path.relative_to(ROOT) for path in ROOT.rglob("*")
                 if path.suffix in (".cpp", ".h") and not path.is_relative_to(ROOT / "build")
                 and PRIVATE_INCLUDE.search(path.read_text(errors="replace"))]
        inside = FOLDER.relative_to(ROOT)
        self.assertTrue(any(path.is_relative_to(inside) for path in users), "the folder's own includes are seen")
        self.assertEqual(sorted(str(path) for path in users if not path.is_relative_to(inside)), [])


if __name__ == "__main__":
    unittest.main()
