#!/usr/bin/env python3
"""Measures Settee's speed and memory beside a bare Qt Quick window, all in one run, and prints the
table of figures. Its last line is one JSON object. Usage: measure.py BIN_FOLDER [RUNS]"""

import json
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The splash waits 0.1 s, then lets its two logos fall for 0.35 s each, however quick the start is.
SPLASH_WAITS_MS = 100 + 2 * 350
HOME = "Canvas_Home_ThisWeek"
FRAME_MS_AT_60_HZ = 1000 / 60
IDLE_SECONDS = 10
LONGEST_START_SECONDS = 20
WELCOME = ["Intro_Next", "Personalize_Skip", "Name_Next", "Gift_Next"]
# Past the input block of a screen that has just opened.
TAP_PAUSE_SECONDS = 0.8
TABS = ["Explore", "Score", "Settings", "This week"]


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


def p99(values):
    ordered = sorted(values)
    return ordered[max(math.ceil(0.99 * len(ordered)) - 1, 0)]


class Program:
    """A program started as a child, drawing with the software renderer on the X server or, without
    one, offscreen, that reports each drawn frame to a file."""

    def __init__(self, work, display, command, name):
        self.report = work / f"{name}.frames"
        self.report.unlink(missing_ok=True)
        environment = dict(os.environ, QT_QUICK_BACKEND="software", SETTEE_FRAME_REPORT=str(self.report),
                           XDG_DATA_HOME=str(work / "xdg"), XDG_RUNTIME_DIR=str(work / "runtime"))
        for variable in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            environment.pop(variable, None)
        if display:
            environment["DISPLAY"] = display
        else:
            environment["QT_QPA_PLATFORM"] = "offscreen"
        self.started = now_ns()
        self.process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=open(work / f"{name}.log", "w"))

    def frames(self):
        """Each drawn frame so far: milliseconds since the start, and the screen on top."""
        if not self.report.exists():
            return []
        frames = []
        for line in self.report.read_text().splitlines():
            stamp, _, screen = line.partition(" ")
            frames.append(((int(stamp) - self.started) / 1e6, screen))
        return frames

    def wait_for(self, screen, seconds=LONGEST_START_SECONDS):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SystemExit(f"{self.process.args[0]} ended before it showed {screen}")
            for stamp, shown in self.frames():
                if shown == screen:
                    return stamp
            time.sleep(0.005)
        raise SystemExit(f"{self.process.args[0]} did not show {screen}")

    def top_screen(self):
        frames = self.frames()
        return frames[-1][1] if frames else ""

    def tap(self, point, display):
        """A real click through the X server; the window stands at the screen's top left corner."""
        subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"], check=True,
                       env=dict(os.environ, DISPLAY=display))
        time.sleep(TAP_PAUSE_SECONDS)

    def status(self, key):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith(key + ":"):
                return int(line.split()[1])
        raise SystemExit(f"no {key} for {self.process.args[0]}")

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def end_couriers(data):
    """The app may leave its reminder courier running for a folder; these folders are gone afterwards."""
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            arguments = (entry / "cmdline").read_bytes().split(b"\0")
        except OSError:
            continue
        if arguments and arguments[0].endswith(b"settee-reminders") and str(data).encode() in arguments:
            os.kill(int(entry.name), signal.SIGTERM)


class Display:
    """A virtual X server of its own, so that nothing else draws or clicks on it."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "480x900x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait()


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


class Bench:
    def __init__(self, bin_folder, runs, work, display):
        self.bin = bin_folder
        self.runs = runs
        self.work = work
        self.display = display
        (work / "runtime").mkdir(mode=0o700)

    def drive(self, folder, requests):
        """Runs the driver on the folder, and answers its replies to "state"."""
        result = subprocess.run([str(self.bin / "settee-drive"), "--data", str(folder), "--now",
                                 time.strftime("%Y-%m-%d %H:%M:%S")],
                                input="".join(json.dumps(request) + "\n" for request in requests), text=True,
                                check=True, capture_output=True)
        replies = [json.loads(line) for line in result.stdout.splitlines()]
        if not all(reply["ok"] for reply in replies):
            raise SystemExit(f"the driver failed: {result.stdout}")
        return [reply for reply in replies if "targets" in reply]

    def locate(self, profile):
        """Where the journey of the memory figure taps, as the driver finds it on a copy of the profile."""
        folder = self.work / "located"
        shutil.copytree(profile, folder, ignore=shutil.ignore_patterns("lock"))
        wait, state = {"do": "wait", "seconds": 1}, {"do": "state"}
        home, start, play = self.drive(folder, [
            {"do": "wait", "seconds": 3}, state,
            {"do": "tap", "command": "Activity_Pack_Interact"}, wait, state,
            {"do": "tap", "command": "Start"}, wait, state])
        shutil.rmtree(folder)

        def find(reply, command, text=""):
            for target in reply["targets"]:
                if target["command"] == command and text in target["text"]:
                    return centre(target["rect"])
            raise SystemExit(f"the driver found no {command} {text}")

        return {"tabs": [find(home, "Open_Canvas", tab) for tab in TABS],
                "pack": find(home, "Activity_Pack_Interact"), "start": find(start, "Start"),
                "next": find(play, "Card_Next")}

    def floor(self, display=None):
        """Its first frame and its peak resident memory, offscreen or on the X server."""
        first_frames, memory = [], []
        for _ in range(self.runs):
            floor = Program(self.work, display, [str(self.bin / "settee-floor")], "floor")
            first_frames.append(floor.wait_for("Floor"))
            time.sleep(1)
            memory.append(floor.status("VmHWM"))
            floor.stop()
        return statistics.median(first_frames), statistics.median(memory)

    def new_profile(self):
        """A couple who has just passed the welcome flow, today."""
        folder = self.work / "new"
        folder.mkdir()
        requests = [{"do": "wait", "seconds": 3}]
        for command in WELCOME:
            requests += [{"do": "tap", "command": command}, {"do": "wait", "seconds": 1}]
        self.drive(folder, requests)
        return folder

    def old_profile(self):
        folder = self.work / "old"
        folder.mkdir()
        subprocess.run([str(self.bin / "settee-five-years"), str(folder)], check=True)
        return folder

    def long_name_profile(self, profile):
        """The new profile, with a name of a megabyte that the field could never have taken."""
        folder = self.work / "long-name"
        shutil.copytree(profile, folder, ignore=shutil.ignore_patterns("lock"))
        saved = folder / "File_Profile.txt"
        records = json.loads(saved.read_text(encoding="utf-8"))
        for record in records["databaseInfoProfile"]:
            for partner in record.get("lstinfo_InfoPortfolio") or []:
                if partner.get("int_ID") == 1:
                    partner["str_Name"] = "Maya " + "a" * (1 << 20)
        saved.write_text(json.dumps(records, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
        return folder

    def start_app(self, profile, display=None):
        data = self.work / "data"
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(profile, data, ignore=shutil.ignore_patterns("lock"))
        return Program(self.work, display, [str(self.bin / "settee"), "--data", str(data)], "settee"), data

    def starts(self, profile):
        first_frames, home_readies = [], []
        for _ in range(self.runs):
            app, data = self.start_app(profile)
            home = app.wait_for(HOME)
            first_frames.append(app.frames()[0][0])
            home_readies.append(home - SPLASH_WAITS_MS)
            app.stop()
            end_couriers(data)
        return statistics.median(first_frames), statistics.median(home_readies)

    def idle(self, profile):
        app, data = self.start_app(profile)
        app.wait_for(HOME)
        # Past the input block and whatever the home screen animates as it opens.
        time.sleep(2)
        frames, cpu, started = len(app.frames()), app.cpu_seconds(), time.monotonic()
        time.sleep(IDLE_SECONDS)
        repaints = len(app.frames()) - frames
        cpu_share = (app.cpu_seconds() - cpu) / (time.monotonic() - started)
        app.stop()
        end_couriers(data)
        return repaints, cpu_share

    def memory(self, profile):
        """The peak resident memory of the real app after every tab and a whole pack, tapped by hand."""
        places = self.locate(profile)
        app, data = self.start_app(profile, self.display)
        app.wait_for(HOME)
        time.sleep(TAP_PAUSE_SECONDS)
        for tab in places["tabs"]:
            shown = app.top_screen()
            app.tap(tab, self.display)
            if tab != places["tabs"][-1] and app.top_screen() == shown:
                raise SystemExit(f"a tap on a tab left {shown} on top")
        app.tap(places["pack"], self.display)
        app.tap(places["start"], self.display)
        for _ in range(100):
            if app.top_screen() != "Canvas_Pack_Play":
                break
            app.tap(places["next"], self.display)
        app.wait_for("Canvas_Pack_Finished", 5)
        time.sleep(1)
        peak = app.status("VmHWM")
        app.stop()
        end_couriers(data)
        return peak

    def journey(self, *options):
        result = subprocess.run([str(self.bin / "settee-journey"), *options], check=True, capture_output=True, text=True,
                                env=dict(os.environ, XDG_RUNTIME_DIR=str(self.work / "runtime")))
        return json.loads(result.stdout.splitlines()[-1])

    def stores(self):
        result = subprocess.run([str(self.bin / "settee-bench"), "--benchmark_format=json"], check=True,
                                capture_output=True, text=True, env=dict(os.environ, TMPDIR=str(self.work)))
        return {run["name"].split("/")[0]: run for run in json.loads(result.stdout)["benchmarks"]}


def card_taps(journey):
    """The median time from a tap to the card that it brings: the first card, then each next one."""
    return statistics.median(tap["ms"] for tap in journey["taps"] if tap["tap"] in ("Start", "Card_Next"))


def main():
    bin_folder = Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    # On the disk of the data folder's home, not in memory, so that a sync costs what it costs.
    work = Path(tempfile.mkdtemp(prefix="settee-bench-", dir=os.environ.get("SETTEE_BENCH_FOLDER", Path.home())))
    display = Display()
    try:
        bench = Bench(bin_folder, runs, work, display.name)
        # Starts, taps and frames are measured offscreen, memory on the X server: the floor is measured on both.
        floor_first_frame, _ = bench.floor()
        _, floor_memory = bench.floor(display.name)
        new_profile = bench.new_profile()
        new_first_frame, new_home_ready = bench.starts(new_profile)
        _, old_home_ready = bench.starts(bench.old_profile())
        _, long_name_home_ready = bench.starts(bench.long_name_profile(new_profile))
        repaints, idle_cpu = bench.idle(new_profile)
        memory = bench.memory(new_profile)
        journey = bench.journey()
        # A card tap takes a few milliseconds, so one blip of the machine would decide one journey's median:
        # the two kinds of journey are taken in turn, as often as the starts, and their medians compared.
        short_cards, long_cards = [card_taps(journey)], []
        for index in range(runs):
            long_cards.append(card_taps(bench.journey("--long-names")))
            if index + 1 < runs:
                short_cards.append(card_taps(bench.journey()))
        stores = bench.stores()
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)

    save, load = stores["Save_Five_Year_Profile"], stores["Load_All_Content"]
    figures = {
        "first_frame": (new_first_frame, "ms", floor_first_frame, 2, "the floor's first frame"),
        "home_ready": (new_home_ready, "ms", floor_first_frame, 5, "the floor's first frame"),
        "memory": (memory / 1024, "MiB", floor_memory / 1024, 2.5, "the floor's peak"),
        "old_profile": (old_home_ready, "ms", new_home_ready, 1.25, "a new profile's home_ready"),
        # The name alone makes the profile larger than five years of use, which is read and written at the start.
        "long_name": (long_name_home_ready, "ms", new_home_ready, 1.5, "a new profile's home_ready"),
        "long_name_cards": (statistics.median(long_cards), "ms", statistics.median(short_cards), 1.5,
                            "the same with short names"),
        "tap_p99": (p99([tap["ms"] for tap in journey["taps"]]), "ms", floor_first_frame, 1, "the floor's first frame"),
        "frame_p99": (p99(journey["frames_ms"]), "ms", FRAME_MS_AT_60_HZ, 0.5, "a 60 Hz frame"),
        "idle_repaints": (repaints, "", None, 0, f"frames drawn in {IDLE_SECONDS} s at rest"),
        "save": (save["real_time"], "ms", save["bare_ms"], 4, "a bare write, sync and rename"),
    }

    print(f"All measured in this run. Starts are the median of {runs}, each from the process's start, and so are")
    print("the card taps of the two journeys; the journey's other figures, the walk for the memory figure and the")
    print("rest on the home screen run once.")
    print(f"{'key':<14} {'figure':>12} {'floor':>12} {'at most':>12}  {'':<4} the bound")
    missed = 0
    for key, (value, unit, floor, times, floor_is) in figures.items():
        bound = times * floor if floor is not None else times
        passes = value <= bound
        missed += not passes
        floor_text = f"{floor:.1f} {unit}" if floor is not None else "-"
        bound_is = f"{times} x {floor_is}" if floor is not None else floor_is
        print(f"{key:<14} {value:>9.1f} {unit:<3}{floor_text:>12} {bound:>9.1f} {unit:<3} "
              f"{'ok' if passes else 'MISS':<4} {bound_is}")
    print(f"idle CPU on the home screen: {100 * idle_cpu:.2f} % of a core (aim: under 1 %)")
    print(f"loading all shipped content: {load['real_time']:.2f} ms, {load['ratio']:.2f} x parsing the same "
          f"bytes into RapidJSON documents (at most 4 x)")
    print(f"saving the five-year profile ({save['bytes'] / 1024:.0f} KiB): {save['ratio']:.2f} x a bare write, "
          f"sync and rename")
    slowest = sorted(journey["taps"], key=lambda tap: -tap["ms"])[:3]
    print("slowest taps: " + ", ".join(f"{tap['tap']} {tap['ms']:.1f} ms" for tap in slowest))
    if journey["problems"]:
        print(f"the journey met {journey['problems']} problems on its screens")
    print(json.dumps({key: round(value, 2) for key, (value, *_) in figures.items()}))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
