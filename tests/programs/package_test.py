"""Builds the .deb, unpacks it and runs what it holds. The arguments are the build folder and cpack."""

import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD, CPACK = Path(sys.argv.pop(1)), sys.argv.pop(1)
SOURCE = Path(__file__).resolve().parents[2]
ENTRY = "usr/share/applications/settee.desktop"
METAINFO = "usr/share/metainfo/org.example.settee.metainfo.xml"


def run(*command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    assert done.returncode == 0, done.stdout
    return done.stdout


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.root = cls.folder / "root"
        run(CPACK, "--config", BUILD / "CPackConfig.cmake", "-B", cls.folder, "-D", "CPACK_THREADS=0")
        [cls.deb] = cls.folder.glob("settee_*.deb")
        run("dpkg-deb", "--extract", cls.deb, cls.root)

    def test_it_holds_the_app_and_no_development_tool(self):
        self.assertCountEqual([str(path.relative_to(self.root)) for path in self.root.rglob("*") if path.is_file()],
                              ["usr/bin/settee", "usr/bin/settee-reminders", ENTRY, METAINFO,
                               "usr/share/icons/hicolor/scalable/apps/settee.svg"])

    def test_the_desktop_entry_and_the_appstream_data_validate(self):
        self.assertEqual(run("desktop-file-validate", self.root / ENTRY), "")
        run("appstreamcli", "validate-tree", "--no-net", self.root)

    def test_it_depends_on_its_libraries_and_on_every_module_that_a_screen_imports(self):
        depends = {each.split()[0] for each in run("dpkg-deb", "--field", self.deb, "Depends").split(",")}
        imports = {name for screen in (SOURCE / "ui").rglob("*.qml")
                   for name in re.findall(r"^import (Qt[\w.]+)", screen.read_text(), re.MULTILINE)}
        modules = {"qml6-module-" + name.lower().replace(".", "-") for name in imports}
        self.assertEqual((modules | {"libqt6quick6", "libsystemd0"}) - depends, set())

    def test_the_reminder_program_loads_no_user_interface(self):
        self.assertNotRegex(run("ldd", self.root / "usr/bin/settee-reminders"), "libQt|libX|libGL|libwayland")

    def test_the_unpacked_app_starts(self):
        home = self.folder / "home"
        home.mkdir(mode=0o700)
        environment = {"HOME": home, "XDG_RUNTIME_DIR": home, "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                       "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        profile = home / ".local/share/settee/File_Profile.txt"
        with subprocess.Popen([self.root / "usr/bin/settee"], env=environment, cwd="/", stderr=subprocess.PIPE,
                              text=True) as app:
            deadline = time.monotonic() + 60
            while not profile.exists() and app.poll() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            was_running = app.poll() is None
            app.kill()
            log = app.stderr.read()
        self.assertTrue(was_running and profile.exists(), log)
        self.assertNotIn("qrc:", log)


if __name__ == "__main__":
    unittest.main()
