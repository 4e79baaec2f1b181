#!/usr/bin/env python3
"""Runs the app in a desktop of its own with the Orca screen reader listening, and writes down all Orca says.

The desktop is a private X display (Xvfb), a session bus, the accessibility bus with its registry, a window
manager (openbox) and Orca, whose voice is speech_log.py: it makes no sound and writes each utterance down.

    listen.py start DIR [--display N] -- BIN [ARGS...]   starts it all in DIR, then the app, and focuses its window
    listen.py keys DIR KEY...                          presses the keys and prints what Orca said meanwhile
    listen.py restart-orca DIR                         ends Orca and starts a new one, to hear what it reads afresh
    listen.py stop DIR                                 ends all that start started

Keys are xdotool's names (Tab, Return, shift+Tab, KP_8, ...), several in one argument pressed at once in a row
("KP_Add KP_Add" is a double press), "type:TEXT" types a text. Orca's desktop keys:
KP_8 reads the line of flat review, KP_7 and KP_9 the lines before and after, KP_Enter says where am I.
DIR/orca-debug.txt is Orca's own log of every event it was sent, which tells why something was or was not said.
Orca runs once per user: start waits while another runs. Needs Debian's orca, at-spi2-core, dbus-x11, openbox,
xdotool and xvfb."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import warnings
from pathlib import Path

HERE = Path(__file__).resolve().parent
WINDOW_TITLE = "^Settee$"
NEEDS = ["orca", "Xvfb", "dbus-launch", "openbox", "xdotool", "/usr/libexec/at-spi-bus-launcher",
         "/usr/libexec/at-spi2-registryd"]


class Unavailable(Exception):
    """Orca cannot run here, and the reason why."""


def missing():
    """The programs this needs that the machine lacks."""
    return [name for name in NEEDS if not shutil.which(name)]


def other_orcas():
    """The Orcas this user runs, which keep one more from starting."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


class Desktop:
    """One running desktop in a folder, which keeps what it started and where its voice writes."""

    def __init__(self, folder):
        self.folder = Path(folder).resolve()
        self.state = self.folder / "desktop.json"
        saved = json.loads(self.state.read_text()) if self.state.exists() else {}
        self.environment = saved.get("environment", {})
        self.pids = saved.get("pids", [])
        self.orca = saved.get("orca")
        self.restarts = saved.get("restarts", 0)
        self.speech = self.folder / "speech.log"
        # The processes this object started itself, which it waits for as they end.
        self.processes = {}

    # Starting and stopping.

    def start(self, app, display=None, wait_for_orca=300):
        """Starts the desktop, Orca and the app, and gives the app's window the focus as a desktop would."""
        if missing():
            raise Unavailable("Orca's desktop needs " + ", ".join(missing()))
        self.folder.mkdir(parents=True, exist_ok=True)
        home = self.folder / "home"
        runtime = self.folder / "run"
        for folder in (home, runtime):
            folder.mkdir(exist_ok=True)
        runtime.chmod(0o700)
        self.speech.write_text("")
        settings = self.folder / "orca-settings"
        shutil.rmtree(settings, ignore_errors=True)
        shutil.copytree(HERE / "orca-settings", settings)
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
        environment.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), XDG_CONFIG_HOME=str(home / ".config"),
                           XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                           PYTHONPATH=str(HERE), SETTEE_SPEECH_LOG=str(self.speech), QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0", GTK_MODULES="gail:atk-bridge")
        self.environment = environment
        try:
            self._display(display)
            self._buses()
            self._launch(["openbox"])
            self._orca(settings, wait_for_orca)
            self._app(app)
        except BaseException:
            self.stop()
            raise

    def stop(self):
        """Ends what start started, the last first."""
        for pid in reversed(self.pids):
            self._end(pid)
        self.pids = []
        self._save()

    def _end(self, pid):
        for signal_number in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(pid, signal_number)
            except (ProcessLookupError, PermissionError):
                try:
                    os.kill(pid, signal_number)
                except ProcessLookupError:
                    return
            if not self._waits_on(pid, 3):
                return

    def restart_orca(self):
        """Ends Orca and starts a new one, which knows nothing of the app yet but what it asks of it now."""
        self.pids.remove(self.orca)
        self._end(self.orca)
        self.speech.write_text("")
        self.restarts += 1
        self._orca(self.folder / "orca-settings", 30)
        self.settle(quiet=1.5)

    # Keys and what Orca said.

    def keys(self, *keys, quiet=1.0, longest=20.0):
        """Presses each key, letting Orca finish speaking after each, and returns what it said meanwhile."""
        heard = []
        for key in keys:
            start = self.speech.stat().st_size
            if key.startswith("type:"):
                self.xdotool("type", "--delay", "60", key[5:])
            elif key.startswith("sleep:"):
                time.sleep(float(key[6:]))
            else:
                self.xdotool("key", *key.split())
            self.settle(quiet, longest)
            heard += self.said_since(start)
        return heard

    def settle(self, quiet=1.0, longest=20.0):
        """Waits until Orca has said nothing and taken no event for `quiet` seconds, or `longest` has passed.
        Orca logs each event it takes, so a log that stands still is an Orca with nothing left to do."""
        end = time.monotonic() + longest
        size, since = self.busy(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self.busy()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def debug_log(self):
        """Orca's own log of what it was told and did: orca-debug.txt, and orca-debug-N.txt after N restarts."""
        return self.folder / (f"orca-debug-{self.restarts}.txt" if self.restarts else "orca-debug.txt")

    def busy(self):
        """How much Orca has said and logged so far."""
        log = self.debug_log()
        return self.speech.stat().st_size, log.stat().st_size if log.exists() else 0

    def said_since(self, offset):
        """The utterances written after `offset` bytes of the log, one text each."""
        with self.speech.open(encoding="utf-8") as log:
            log.seek(offset)
            lines = log.read().splitlines()
        said = []
        for line in lines:
            _, kind, *text = line.split(" ", 2)
            if kind in ("SPEAK", "ALL"):
                said.append(text[0] if text else "")
        return said

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True, capture_output=True)

    # The parts of the desktop.

    def _display(self, display):
        if display is None:
            xvfb = self._launch(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.PIPE)
            display = xvfb.stdout.readline().strip()
            if not display:
                raise Unavailable("Xvfb does not start")
        else:
            self._launch(["Xvfb", f":{display}", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"])
        self.environment["DISPLAY"] = f":{display}"
        self._until(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.environment,
                                           capture_output=True).returncode == 0, 20, "the X display does not start")

    def _buses(self):
        launched = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.environment, capture_output=True,
                                  text=True, check=True).stdout
        values = dict(re.findall(r"^(\w+)='?([^';\n]*)'?;", launched, re.M))
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = values["DBUS_SESSION_BUS_ADDRESS"]
        self.pids.append(int(values["DBUS_SESSION_BUS_PID"]))
        self._launch(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        asks = ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                "--method", "org.a11y.Bus.GetAddress"]
        self._until(lambda: subprocess.run(asks, env=self.environment, capture_output=True).returncode == 0, 20,
                    "the accessibility bus does not start")
        self._launch(["/usr/libexec/at-spi2-registryd"])
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                       env=self.environment, capture_output=True)

    def _orca(self, settings, wait_for_orca):
        # Another Orca of this user, on any display, makes this one refuse to start: wait for it to end.
        end = time.monotonic() + wait_for_orca
        while True:
            while other_orcas():
                if time.monotonic() > end:
                    raise Unavailable(f"another Orca of this user runs (pid {other_orcas()}), and one user runs one")
                time.sleep(1)
            with (self.folder / "orca-out.txt").open("w") as out:
                orca = self._launch(["orca", "-u", str(settings), f"--debug-file={self.debug_log()}"],
                                    stdout=out, stderr=subprocess.STDOUT)
            # Orca says it is on once its voice is ready.
            for _ in range(300):
                if orca.poll() is not None or self.said_since(0):
                    break
                time.sleep(0.1)
            if orca.poll() is None and self.said_since(0):
                self.orca = orca.pid
                self._save()
                return
            self.pids.remove(orca.pid)
            self.processes.pop(orca.pid)
            if orca.poll() is None:
                orca.kill()
                orca.wait()
                raise Unavailable("Orca starts but never speaks: " + (self.folder / "orca-out.txt").read_text())
            if not other_orcas():
                raise Unavailable("Orca does not start: " + (self.folder / "orca-out.txt").read_text())

    def _app(self, app):
        with (self.folder / "app.txt").open("w") as out:
            self._launch(app, stdout=out, stderr=subprocess.STDOUT)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE],
                               env=self.environment, capture_output=True, text=True, timeout=60)
        window = found.stdout.split()[-1]
        # As a desktop gives a window that has just opened; Orca hears nothing of a window without focus.
        activated = subprocess.run(["xdotool", "windowactivate", "--sync", window], env=self.environment,
                                   capture_output=True, timeout=20)
        if activated.returncode:
            self.xdotool("windowfocus", "--sync", window)
        # The pointer rests in a corner, away from the window, so that a list that opens under it is not moved
        # by the pointer in place of the keys.
        self.xdotool("mousemove", "0", "0")
        self.settle(quiet=1.5, longest=20)

    def _launch(self, command, **options):
        process = subprocess.Popen([str(part) for part in command], env=self.environment, start_new_session=True,
                                   stdin=subprocess.DEVNULL, text=True,
                                   **{"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, **options})
        self.pids.append(process.pid)
        self.processes[process.pid] = process
        self._save()
        return process

    def _save(self):
        self.state.write_text(json.dumps({"environment": self.environment, "pids": self.pids, "orca": self.orca,
                                           "restarts": self.restarts}))

    @staticmethod
    def _until(ready, seconds, failure):
        end = time.monotonic() + seconds
        while not ready():
            if time.monotonic() > end:
                raise Unavailable(failure)
            time.sleep(0.1)

    def _waits_on(self, pid, seconds):
        """Whether the process is still there after waiting up to `seconds` for it to end."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if pid in self.processes:
                if self.processes[pid].poll() is not None:
                    for stream in (self.processes.pop(pid).stdout,):
                        if stream:
                            stream.close()
                    return False
            else:
                try:
                    os.kill(pid, 0)
                except ProcessLookupError:
                    return False
            time.sleep(0.05)
        return True


def main(arguments):
    # What start starts outlives this process, as it should.
    warnings.simplefilter("ignore", ResourceWarning)
    if len(arguments) < 2 or arguments[0] not in ("start", "keys", "restart-orca", "stop"):
        sys.exit(__doc__)
    command, desktop = arguments[0], Desktop(arguments[1])
    rest = arguments[2:]
    if command == "start":
        display = None
        if rest[:1] == ["--display"]:
            display, rest = rest[1].lstrip(":"), rest[2:]
        if rest[:1] == ["--"]:
            rest = rest[1:]
        try:
            desktop.start(rest, display)
        except Unavailable as reason:
            sys.exit(f"listen.py: {reason}")
    elif command == "keys":
        print("\n".join(desktop.keys(*rest)))
    elif command == "restart-orca":
        desktop.restart_orca()
    else:
        desktop.stop()


if __name__ == "__main__":
    main(sys.argv[1:])
