"""Installs with cmake, builds the .deb and unpacks it, and runs what each holds. The arguments are the build
folder, cmake and cpack."""

import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD, CMAKE, CPACK = Path(sys.argv.pop(1)), sys.argv.pop(1), sys.argv.pop(1)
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
        cls.installed = cls.folder / "installed"
        run(CMAKE, "--install", BUILD, "--prefix", cls.installed / "usr")
        cls.trees = {"the package": cls.root, "cmake --install": cls.installed}

    def test_each_holds_the_app_and_no_development_tool(self):
        for name, tree in self.trees.items():
            with self.subTest(name):
                self.assertCountEqual([str(path.relative_to(tree)) for path in tree.rglob("*") if path.is_file()],
                                      ["usr/bin/settee", "usr/bin/settee-reminders", ENTRY, METAINFO,
                                       "usr/share/icons/hicolor/scalable/apps/settee.svg"])

    def test_the_desktop_entry_and_the_appstream_data_validate(self):
        for name, tree in self.trees.items():
            with self.subTest(name):
                self.assertEqual(run("desktop-file-validate", tree / ENTRY), "")
                run("appstreamcli", "validate-tree", "--no-net", tree)

    def test_it_depends_on_its_libraries_and_on_every_module_that_a_screen_imports(self):
        depends = {each.split()[0] for each in run("dpkg-deb", "--field", self.deb, "Depends").split(",")}
        imports = {name for screen in (SOURCE / "ui").rglob("*.qml")
                   for name in re.findall(r"^import (Qt[\w.]+)", screen.read_text(), re.MULTILINE)}
        modules = {"qml6-module-" + name.lower().replace(".", "-") for name in imports}
        self.assertEqual((modules | {"libqt6quick6", "libsystemd0"}) - depends, set())

    def test_every_dependency_names_a_package_that_this_machine_has_installed(self):
        def is_installed(name):
            status = subprocess.run(["dpkg-query", "--show", "--showformat", "${db:Status-Status}", name],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
            return status == "installed"

        for each in run("dpkg-deb", "--field", self.deb, "Depends").split(","):
            self.assertTrue(any(is_installed(choice.split()[0]) for choice in each.split("|")), each)

    def test_the_reminder_program_loads_no_user_interface(self):
        self.assertNotRegex(run("ldd", self.root / "usr/bin/settee-reminders"), "libQt|libX|libGL|libwayland")

    def test_the_installed_app_tells_its_version_and_starts(self):
        for name, tree in self.trees.items():
            with self.subTest(name):
                self.assertRegex(run(tree / "usr/bin/settee", "--version"), r"^Settee \d+\.\d+\.\d+\n$")
                home = self.folder / ("home of " + tree.name)
                home.mkdir(mode=0o700)
                self.assert_starts(tree / "usr/bin/settee", home)

    def assert_starts(self, program, home):
        environment = {"HOME": home, "XDG_RUNTIME_DIR": home, "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                       "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        profile = home / ".local/share/settee/File_Profile.txt"
        with subprocess.Popen([program], env=environment, cwd="/", stderr=subprocess.PIPE, text=True) as app:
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
