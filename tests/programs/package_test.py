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
# The serif with lining figures, made by the build, and its licence.
FONTS = ["usr/share/settee/fonts/SetteeSerif-SemiBold.ttf", "usr/share/settee/fonts/OFL.txt"]
# Who holds the rights to what, and the changes of each version, as Debian asks.
DOCUMENTS = ["usr/share/doc/settee/copyright", "usr/share/doc/settee/changelog.gz"]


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
                                       "usr/share/icons/hicolor/scalable/apps/settee.svg", *FONTS, *DOCUMENTS])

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

    def test_lintian_finds_no_error(self):
        done = subprocess.run(["lintian", "--fail-on", "error", self.deb], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_it_names_each_package_once_but_a_pinned_one_for_its_two_bounds(self):
        named = {}
        for relation in run("dpkg-deb", "--field", self.deb, "Depends").split(","):
            name, *bound = relation.split()
            named.setdefault(name, []).append(bound[0].lstrip("(") if bound else "")
        self.assertEqual({name: operators for name, operators in named.items()
                          if len(operators) > 1 and operators != [">=", "<<"]}, {})

    def test_it_asks_for_the_very_version_of_qt_whose_private_classes_it_uses(self):
        depends = [each.strip() for each in run("dpkg-deb", "--field", self.deb, "Depends").split(",")]
        linked = dict(re.findall(r"^\s*(\S+) => (\S+)", run("ldd", self.root / "usr/bin/settee"), re.MULTILINE))
        for library in ("libQt6Quick.so.6", "libQt6QuickTemplates2.so.6"):
            with self.subTest(library):
                # The library's real file name ends in the version of Qt that the program was built with.
                path = Path(linked[library]).resolve()
                major, minor, patch = map(int, re.fullmatch(r".*\.so\.(\d+)\.(\d+)\.(\d+)", str(path)).groups())
                package = run("dpkg-query", "--search", path).split(":")[0]
                installed = run("dpkg-query", "--show", "--showformat", "${Version}", package)
                asks = [each.split(" ", 1)[1].strip("()") for each in depends if each.split()[0] == package]
                for version, allowed in [(installed, True), (f"{major}.{minor}.{patch}+dfsg-1+deb12u1", True),
                                         (f"{major}.{minor}.{patch}~rc1-1", False),
                                         (f"{major}.{minor}.{patch + 1}-1", False), (f"{major}.{minor + 1}.0-1", False)]:
                    self.assertEqual(all(Satisfies(version, each) for each in asks), allowed, (version, asks))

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
                self.start(tree)

    def test_the_installed_app_opens_the_fonts_that_it_brings(self):
        for name, tree in self.trees.items():
            with self.subTest(name):
                font = str((tree / FONTS[0]).resolve())
                self.assertIn(font, self.start(tree, until_open=font))

    def test_whatever_the_started_app_loads_comes_with_what_the_package_depends_on(self):
        # Caches, the app itself and what Qt makes in memory belong to no package.
        loaded = [file for file in self.start(self.root)
                  if file.startswith("/usr/") and not Path(file).is_relative_to(self.root.resolve())]
        # Some packages still name the libraries by their place before /lib moved into /usr.
        both = loaded + [str(file).removeprefix("/usr") for file in loaded]
        found = subprocess.run(["dpkg-query", "--search", *both], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True).stdout
        owners = {}
        for line in found.splitlines():
            packages, file = line.split(": ", 1)
            owners["/usr" + file.removeprefix("/usr")] = {package.split(":")[0] for package in packages.split(", ")}
        self.assertGreater(len(owners), 20)
        brought = Brought_In(run("dpkg-deb", "--field", self.deb, "Depends"))
        self.assertEqual({file: packages for file, packages in owners.items() if not packages & brought}, {})

    def start(self, tree, until_open=None):
        """Starts the app until it has saved its first profile, and has the file `until_open` open if one is given,
        and answers the files that it has open."""
        home = Path(tempfile.mkdtemp(dir=self.folder))
        environment = {"HOME": home, "XDG_RUNTIME_DIR": home, "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen",
                       "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        profile = home / ".local/share/settee/File_Profile.txt"
        files = set()
        with subprocess.Popen([tree / "usr/bin/settee"], env=environment, cwd="/", stderr=subprocess.PIPE,
                              text=True) as app:
            deadline = time.monotonic() + 60
            while app.poll() is None and time.monotonic() < deadline:
                if profile.exists():
                    files = Open_Files(app.pid)
                    if until_open is None or until_open in files:
                        break
                time.sleep(0.05)
            was_running = app.poll() is None
            app.kill()
            log = app.stderr.read()
        self.assertTrue(was_running and profile.exists(), log)
        self.assertNotIn("qrc:", log)
        return sorted(files)


def Open_Files(pid):
    """The files that a process has mapped, by their real paths. A process that has ended has none."""
    try:
        mapped = Path(f"/proc/{pid}/maps").read_text()
    except OSError:
        return set()
    files = {line.split(maxsplit=5)[5] for line in mapped.splitlines() if len(line.split(maxsplit=5)) == 6}
    return {str(Path(file).resolve()) for file in files if file.startswith("/")}


def Satisfies(version, relation):
    """Whether a Debian version meets a relation of a Depends field, such as `>= 6.4.2`."""
    operator, bound = relation.split()
    name = {"<<": "lt", "<=": "le", "=": "eq", ">=": "ge", ">>": "gt"}[operator]
    return subprocess.run(["dpkg", "--compare-versions", version, name, bound]).returncode == 0


def Brought_In(depends):
    """The installed packages that a Depends field brings in, with all that they depend on in turn. Every system
    has the essential ones, which no package need name."""
    installed, essential = {}, []
    for line in run("dpkg-query", "--show", "--showformat",
                    "${db:Status-Status} ${Essential} ${Package} ${Provides}\t${Depends}, ${Pre-Depends}\n").splitlines():
        status, is_essential, package, *provides = line.split("\t")[0].split(" ")
        if status == "installed":
            if is_essential == "yes":
                essential.append(package)
            installed[package] = line.split("\t")[1]
            for name in re.findall(r"([\w.+-]+)(?: \([^)]*\))?,?", " ".join(provides)):
                installed.setdefault(name, "")
                installed[name] += ", " + package
    brought, waiting = set(), [depends, ", ".join(essential)]
    while waiting:
        for name in re.findall(r"([a-z0-9][\w.+-]*)(?::\w+)?(?: \([^)]*\))?", waiting.pop()):
            if name in installed and name not in brought:
                brought.add(name)
                waiting.append(installed[name])
    return brought

if __name__ == "__main__":
    unittest.main()
