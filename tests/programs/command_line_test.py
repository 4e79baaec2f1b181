"""The two programs as a shell or a script meets them. The argument is the folder that holds them."""

import contextlib
import hashlib
import json
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))


class Programs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def drive(self, *requests, options=()):
        lines = "".join((r if isinstance(r, str) else json.dumps(r)) + "\n" for r in requests)
        done = subprocess.run([BIN / "settee-drive", "--data", self.data, *options],
                              input=lines, capture_output=True, text=True, check=True)
        return [json.loads(line) for line in done.stdout.splitlines()]

    def saved_files(self):
        return {path.name: path.read_bytes() for path in self.data.iterdir()}

    def assert_refused(self, arguments, reason, lines=1):
        done = subprocess.run([BIN / "settee", *arguments], capture_output=True, text=True, timeout=60,
                              env={**os.environ, "QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": str(self.folder)})
        self.assertEqual(done.returncode, 1)
        self.assertEqual(len(done.stderr.splitlines()), lines, done.stderr)
        self.assertIn(reason, done.stderr)

    def test_bad_input_gets_one_line_and_touches_no_saved_file(self):
        self.drive({"do": "wait", "seconds": 2})
        before = self.saved_files()
        settings = self.folder / "settings.json"
        self.assert_refused(["--data", self.data, "--colour"], "--colour")
        self.assert_refused(["--data"], "needs a value")
        self.assert_refused(["--data", self.data, "--reminder", "10x"], "needs a number")
        self.assert_refused(["--data", self.data, "--settings", settings], "does not exist")
        for content, reason in [("{", "JSON"), ('{"colour": "red"}', "colour"), ('{"version": true}', "version"),
                                ('{"developer_devices": [1]}', "developer_devices"), ("[" * 100_000, "JSON")]:
            with self.subTest(content[:30]):
                settings.write_text(content)
                self.assert_refused(["--data", self.data, "--settings", settings], reason)
        self.assert_refused(["--data", settings / "below-a-file"], "data folder")
        self.assertEqual(self.saved_files(), before)

    def test_a_second_start_on_the_same_folder_is_refused_but_a_clicked_reminder_is_no_error(self):
        with subprocess.Popen([BIN / "settee-drive", "--data", self.data],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as first:
            print(json.dumps({"do": "state"}), file=first.stdin, flush=True)
            first.stdout.readline()
            self.assert_refused(["--data", self.data], "already running")
            clicked = subprocess.run([BIN / "settee", "--data", self.data, "--reminder", "10"], capture_output=True)
            self.assertEqual((clicked.returncode, clicked.stderr), (0, b""))
        self.assertEqual(self.data.stat().st_mode & 0o777, 0o700)

    @contextlib.contextmanager
    def running_app(self):
        """The app in a window of its own, from the moment its welcome is drawn. Its log is kept in self.log."""
        frames = self.folder / "frames"
        frames.unlink(missing_ok=True)
        app = subprocess.Popen([BIN / "settee", "--data", self.data], stderr=subprocess.PIPE, text=True,
                               env={**os.environ, "QT_QPA_PLATFORM": "offscreen", "SETTEE_FRAME_REPORT": frames,
                                    "XDG_RUNTIME_DIR": self.folder, "XDG_CONFIG_HOME": self.folder,
                                    "DBUS_SESSION_BUS_ADDRESS": "disabled:"})
        try:
            deadline = time.monotonic() + 30
            while not (frames.exists() and "Canvas_Welcome" in frames.read_text()):
                self.assertIsNone(app.poll(), "the app ended before its welcome")
                self.assertLess(time.monotonic(), deadline, "no welcome within 30 s")
                time.sleep(0.05)
            yield
            app.terminate()
            self.log = app.communicate(timeout=30)[1]
        finally:
            app.kill()
            app.wait()

    def start_until_welcome(self):
        """Starts the app until the welcome is drawn, and answers its log."""
        with self.running_app():
            pass
        return self.log

    def test_a_snapshot_taken_while_it_runs_changes_nothing_and_lets_no_second_start_in(self):
        """A backup that keeps unchanged files as hard links (cp -al, rsync --link-dest) names each one twice."""
        def sums(folder):
            return {path.name: hashlib.sha256(path.read_bytes()).hexdigest() for path in folder.iterdir()}

        snapshots = {}
        for number in range(10):
            with self.running_app():
                snapshot = self.folder / f"snapshot-{number}"
                subprocess.run(["cp", "-al", self.data, snapshot], check=True)
                snapshots[snapshot] = sums(snapshot)
                self.assertGreater(os.stat(snapshot / "lock").st_nlink, 1)
                self.assert_refused(["--data", self.data], "already running")
                clicked = subprocess.run([BIN / "settee", "--data", self.data, "--reminder", "10"],
                                         capture_output=True, timeout=60)
                self.assertEqual((clicked.returncode, clicked.stderr), (0, b""))
            self.assertNotIn("not a file", self.log)
        for snapshot, taken in snapshots.items():
            self.assertEqual(sums(snapshot), taken, snapshot.name)
        self.assertEqual([path.name for path in self.data.iterdir() if ".damaged" in path.name], [])

    def test_what_stands_in_place_of_a_saved_file_is_logged_and_the_app_starts(self):
        def too_large(path):
            with path.open("w") as file:
                file.truncate((64 << 20) + 1)

        names = ["File_Profile.txt", "File_Card.txt", "analytics_user.json", "device_id", "reminders.json", "lock"]
        odd = {"a pipe": os.mkfifo, "a folder": os.mkdir, "a device": lambda path: path.symlink_to("/dev/zero"),
               "larger than 64 MiB": too_large}
        for kind, make in odd.items():
            with self.subTest(kind):
                shutil.rmtree(self.data, ignore_errors=True)
                self.data.mkdir()
                for name in names:
                    make(self.data / name)
                log = self.start_until_welcome()
                for name in names[:-1]:
                    self.assertRegex(log, f"{name} is {kind}", name)
                # Nothing is read from a lock; what is no file is moved aside.
                self.assertEqual("lock was not a file" in log, kind != "larger than 64 MiB", log)
                # The profile is kept aside, and a new couple starts.
                kept = self.data / "File_Profile.txt.damaged-1"
                self.assertEqual((kept.is_symlink(), kept.is_fifo(), kept.is_dir()),
                                 (kind == "a device", kind == "a pipe", kind == "a folder"))
                self.assertIn("databaseInfoProfile", (self.data / "File_Profile.txt").read_text())

    def test_what_stands_at_a_temporary_name_or_the_lock_is_moved_aside_and_every_save_goes_through(self):
        def socket_at(path):
            with socket.socket(socket.AF_UNIX) as each:
                each.bind(str(path))

        notes, gone = self.folder / "notes.txt", self.folder / "gone"
        temporaries = ["File_Profile.txt.tmp", "File_Profile.txt.copy.tmp", "analytics_user.json.tmp"]
        odd = {"a folder": os.mkdir, "a socket": socket_at, "a link": lambda path: path.symlink_to(notes),
               "a link to nothing": lambda path: path.symlink_to(gone), "a pipe": os.mkfifo}
        for kind, make in odd.items():
            with self.subTest(kind):
                shutil.rmtree(self.data, ignore_errors=True)
                self.start_until_welcome()
                notes.write_bytes(b"n" * 19_000)
                for name in temporaries:
                    make(self.data / name)
                made = {name: stat.S_IFMT(os.lstat(self.data / name).st_mode) for name in temporaries}
                # What an earlier odd lock left is kept too.
                (self.data / "lock").unlink()
                os.mkfifo(self.data / "lock")
                (self.data / "lock.damaged").mkdir()
                log = self.start_until_welcome()
                self.assertNotIn("cannot", log)
                self.assertIn("lock was not a file and was moved to", log)
                self.assertTrue((self.data / "lock.damaged-1").is_fifo())
                self.assertTrue((self.data / "lock.damaged").is_dir())
                for name in temporaries:
                    self.assertEqual(stat.S_IFMT(os.lstat(self.data / f"{name}.damaged-1").st_mode), made[name], name)
                    self.assertFalse(os.path.lexists(self.data / name), name)
                self.assertIn("databaseInfoProfile", (self.data / "File_Profile.txt").read_text())
                self.assertIn("databaseInfoProfile", (self.data / "File_Profile.txt.copy").read_text())
                self.assertEqual(notes.read_bytes(), b"n" * 19_000)
                self.assertFalse(gone.exists())

    def test_the_driver_answers_every_line_and_time_passes_only_in_wait(self):
        picture = self.folder / "shot.png"
        bad = ["no json", {"do": "dance"}, {"do": "wait"}, {"do": "wait", "seconds": -1}, {"do": "tap", "command": "X"},
               {"do": "clock", "now": "2025-02-31 10:00:00"}, {"do": "type", "text": "Ann"}]
        replies = self.drive(*bad, {"do": "state"}, {"do": "wait", "seconds": 2}, {"do": "clock", "frozen": True},
                             {"do": "wait", "seconds": 5}, {"do": "state"}, {"do": "shot", "path": str(picture)},
                             options=["--now", "2030-01-01 23:59:59"])
        self.assertEqual([reply["ok"] for reply in replies], [False] * len(bad) + [True] * 6)
        before, after = replies[len(bad)], replies[-2]
        self.assertEqual((before["scene"], before["screens"]), ("Scene_Loading", ["Canvas_Splash_Screen"]))
        self.assertEqual((after["scene"], after["now"], after["problems"]), ("Scene_Main", "2030-01-02 00:00:01", []))
        self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))

    def test_the_clock_takes_fractions_of_a_second(self):
        replies = self.drive({"do": "wait", "seconds": 0.5}, {"do": "state"},
                             {"do": "clock", "now": "2025-03-10 00:00:00.3"}, {"do": "wait", "seconds": 0.6},
                             {"do": "state"}, {"do": "wait", "seconds": 0.2}, {"do": "state"},
                             *({"do": "clock", "now": "2025-03-10 00:00:00" + tail} for tail in (".", ".1234567", ".5x")),
                             options=["--now", "2030-01-01 23:59:59.5"])
        self.assertEqual([reply.get("now") for reply in replies if reply.get("now")],
                         ["2030-01-02 00:00:00", "2025-03-10 00:00:00", "2025-03-10 00:00:01"])
        self.assertEqual([reply["ok"] for reply in replies[-3:]], [False] * 3)

    def test_the_identity_and_the_super_properties_outlive_a_launch(self):
        second = {"do": "wait", "seconds": 1}
        tap = lambda command, text="": {"do": "tap", "command": command, "text": text}
        self.drive(second, second, tap("Intro_Next"), second, tap("Personalize_Next"), second,
                   tap("Switch_Active", "Discovering"), second, tap("Switch_Active", "Quality"), second,
                   tap("MoreInfo_Next"), second)
        # Nothing on the next launch sets them again before its first event.
        first_event = self.drive(second, {"do": "outside"})[-1]["events"][0]
        self.assertEqual(first_event["name"], "Application_Launch")
        self.assertEqual({key: first_event["properties"].get(key) for key in
                          ("U_MI_GoalofApp_Selection_1", "U_MI_GoalofApp_Selection_2", "U_MI_GoalofApp_Selected_Count")},
                         {"U_MI_GoalofApp_Selection_1": "Learn", "U_MI_GoalofApp_Selection_2": "Quality Time",
                          "U_MI_GoalofApp_Selected_Count": 2})


if __name__ == "__main__":
    unittest.main()
