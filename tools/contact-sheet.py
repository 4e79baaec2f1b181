#!/usr/bin/env python3
"""Writes a contact sheet of every screen, or of all the art.

    tools/contact-sheet.py [--size WxH] [--language German] OUT.png
    tools/contact-sheet.py --art OUT.png

The first form walks settee-drive through the app on a scratch profile: the welcome steps with the
questionnaire, every home tab, an Explore topic, each kind of play from its introduction to the
screens after it, the phone's own dialogs, and, through the developer panel, every section of the tabs
and every screen that a journey reaches only rarely.
Each screen is shot once and tiled with its name. On the way it lists, per screen, what the driver
reports as a problem (QML warnings, texts cut off) and any text that looks like a raw text key, a
placeholder or "NA". It exits with 1 when it found any. The second form tiles every drawing in
content/images/ with its file name.

Both need `tools/build.sh release settee-drive settee-sheet` first, or `--bin` with another build's.
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "release" / "bin"
DEVICE = "contact-sheet"
NOW = "2026-03-05 19:00:00"

# Texts that a couple should never read.
RAW_KEY = re.compile(r"^[A-Za-z][A-Za-z0-9]*(?:[_-][A-Za-z0-9]+)*_[A-Za-z0-9_-]+$")
PLACEHOLDER = re.compile(r"\{[^}]*\}|^NA$")

# Result screens whose end is worth a shot of its own.
LONG_RESULTS = ("Canvas_Quiz_Finished", "Canvas_Score_Finished")

# What moves each kind of screen forward, most specific first.
FORWARD = ("Start", "Accept", "Card_Next", "Score_Next", "Quiz_Next", "Continue", "Next", "Notnow", "Close")


class Drive:
    def __init__(self, folder, size, language):
        self.folder = Path(tempfile.mkdtemp(dir=folder))
        self.shots = []
        self.findings = []
        self.seen = set()
        settings = self.folder / "settings.json"
        settings.write_text(json.dumps({"developer_devices": [DEVICE]}))
        data = self.folder / "data"
        arguments = [str(BIN / "settee-drive"), "--data", str(data), "--device-id", DEVICE,
                     "--settings", str(settings), "--now", NOW, "--size", size]
        if language:
            arguments += ["--system-language", language]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def request(self, **fields):
        self.process.stdin.write(json.dumps(fields) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver stopped at {fields}")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def wait(self, seconds=0.6):
        self.request(do="wait", seconds=seconds)

    def state(self):
        return self.request(do="state")

    def commands(self):
        return [target["command"] for target in self.state()["targets"]]

    def top(self):
        return self.state()["screens"][-1]

    def tap(self, command, **fields):
        """Taps and waits; a tap that finds nothing to press is a finding."""
        reply = self.request(do="tap", command=command, **fields)
        self.wait()
        if not reply.get("ok"):
            self.findings.append(f"{self.top()}: {reply.get('error')}")
        return reply.get("ok", False)

    def shot(self, label, once=None):
        """Shoots the window unless a shot with the same `once` key was taken already."""
        if once is not None:
            if once in self.seen:
                return
            self.seen.add(once)
        if label != "Splash":
            self.wait(0.4)
        path = self.folder / f"{len(self.shots):03}.png"
        self.request(do="shot", path=str(path))
        self.shots.append((label, path))
        state = self.state()
        found = list(state.get("problems", []))
        if state["screens"][-1] != "Canvas_Dev":
            for text in state.get("texts", []):
                for line in str(text).splitlines():
                    line = line.strip()
                    if RAW_KEY.match(line) or PLACEHOLDER.search(line):
                        found.append(f"suspect text: {line!r}")
        self.findings += [f"{label}: {problem}" for problem in found]

    def welcome(self, answer=True):
        if not answer:
            self.wait(3)
            for command in ("Intro_Next", "Personalize_Skip", "Name_Next", "Gift_Next"):
                self.tap(command)
            return
        self.wait(0.4)
        self.shot("Splash")
        self.wait(3)
        self.shot("Welcome: introduction")
        self.tap("Intro_Next")
        self.shot("Welcome: personalize")
        self.tap("Personalize_Next")
        for page in range(1, 12):
            commands = self.commands()
            if "MoreInfo_Next" not in commands:
                break
            if "Switch_Active" in commands:
                self.tap("Switch_Active")
            else:
                for index in range(4):
                    if not self.request(do="choose", row=1 + index % 2, index=index).get("ok"):
                        break
                    self.wait()
            self.shot(f"Welcome: question {page}")
            self.tap("MoreInfo_Next")
        self.shot("Welcome: names")
        self.request(do="type", text="Sam")
        self.request(do="type", text="Alex", index=1)
        self.tap("Name_Next")
        self.shot("Welcome: gift")
        self.tap("Gift_Next")

    def tab(self, index):
        self.tap("Open_Canvas", index=index)

    def scrolled(self, label, stops=(0.5, 1.0)):
        self.shot(label)
        for stop in stops:
            self.request(do="scroll", to=stop)
            self.wait(0.5)
            self.shot(f"{label} ({int(stop * 100)} %)")
        self.request(do="scroll", to=0)
        self.wait(0.3)

    def play(self, name, open_command, index=0):
        """Opens an activity and moves on, one shot per new kind of screen, until the tabs are back."""
        if not self.tap(open_command, index=index):
            return
        stalls = 0
        for step in range(80):
            state = self.state()
            top = state["screens"][-1]
            if top.startswith("Canvas_Home_"):
                return
            commands = [target["command"] for target in state["targets"]]
            texts = {target["command"]: target["text"] for target in state["targets"]}
            # A play screen is shot at its first card and once later; a check-in's introduction at each panel.
            moment = step > 2 if top.endswith("_Play") else step if top == "Canvas_Score_Introduction" else ""
            label = f"{name}: {top.removeprefix('Canvas_').replace('_', ' ')}"
            if top.endswith("_Finished") and (name, top, "") not in self.seen:
                # A quiz or check-in first reads the answers for a moment, and its result may run long.
                self.wait(4)
                self.scrolled(label, stops=(1.0,) if top in LONG_RESULTS else ())
                self.seen.add((name, top, ""))
            self.shot(label, once=(name, top, moment))
            if "Spin" in commands and (name, "spun") not in self.seen:
                self.seen.add((name, "spun"))
                self.tap("Spin")
                self.wait(4)
                self.shot(f"{name}: spun")
            if top.endswith("_Play"):
                if "Switch_Active" in commands and "Card_Next" not in commands:
                    self.tap("Switch_Active")
                # Both high, both low, then far apart, so that a check-in has something to say. Cards
                # without a scale ignore it.
                first, second = ((1, 1), (0, 0), (1, 0))[step % 3]
                self.request(do="scale", value=first)
                self.request(do="scale", value=second, index=1)
                self.wait()
            forward = next((command for command in FORWARD if command in commands), None)
            if top == "Canvas_Daily_Play":
                # The question of the day is done by closing it.
                forward = "Close_Game"
            if forward is None:
                forward = next((command for command in commands if command.endswith("_Next")), None)
            if forward is None:
                stalls += 1
                if stalls > 6:
                    self.findings.append(f"{name}: stuck on {top} with {commands}")
                    return
                self.wait(2)
                continue
            stalls = 0
            if forward == "Card_Next" and "Finish" in texts.get(forward, "") and top.endswith("_Play"):
                self.shot(f"{name}: last card")
            self.tap(forward)
        self.findings.append(f"{name}: did not end")

    def open_panel(self):
        self.request(do="touch", count=4)
        self.wait()

    def developer_screen(self, label, command):
        self.open_panel()
        if not self.tap(command):
            self.request(do="tap", command="Close")
            return
        self.wait(1)
        self.shot(label)


def walk(folder, size, language):
    chapters = []

    def chapter(function):
        chapters.append(function)
        return function

    @chapter
    def first_run(drive):
        drive.welcome()
        drive.scrolled("This week", stops=(0.35, 0.7, 1.0))
        drive.tab(1)
        drive.scrolled("Explore")
        drive.tap("Open_Section_Activity", index=0)
        drive.shot("Explore: by type")
        drive.tap("Close")
        drive.tap("Open_Section_Activity", index=4)
        drive.scrolled("Explore: topic", stops=(1.0,))
        drive.tap("Close")
        drive.tab(2)
        drive.scrolled("Score", stops=(1.0,))
        drive.tab(3)
        drive.scrolled("Settings")
        drive.tap("CopyUserID")
        drive.shot("Settings: a toast")
        drive.wait(4)
        drive.tab(0)
        drive.tap("Open_Streak")
        drive.shot("Streak from a tab")
        drive.tap("Close")

    @chapter
    def plays(drive):
        drive.welcome(answer=False)
        drive.play("Daily", "Activity_Daily_Interact")
        drive.play("Questions", "Activity_Pack_Interact", 0)
        drive.play("Game", "Activity_Pack_Interact", 1)
        drive.play("Quiz", "Activity_Quiz_Interact")
        drive.play("Exercise", "Activity_Exercise_Interact")
        drive.tab(2)
        drive.play("Check-in", "Score_Play")
        drive.scrolled("Score after a check-in", stops=(1.0,))
        for command, label in (("Open_Detail", "Score: an achievement"), ("Open", "Score: a past check-in"),
                               ("Achievement_View_All", "Score: all achievements")):
            drive.tap(command)
            drive.wait(0.5)
            drive.shot(label)
            drive.tap("Close")
        drive.tab(0)
        drive.shot("This week after playing")

    @chapter
    def settings(drive):
        drive.welcome(answer=False)
        drive.tab(3)
        for command, label in (("Portfolio", "Settings: names"), ("Goal", "Settings: goal"),
                               ("Language", "Settings: language"), ("Notification", "Settings: reminders"),
                               ("ShareFeedback", "Settings: feedback")):
            if drive.tap(command):
                drive.wait(0.5)
                drive.shot(label)
                for back in ("Close", "Back", "Previous"):
                    if back in drive.commands():
                        drive.tap(back)
                        break
            if not drive.top().startswith("Canvas_Home_"):
                drive.findings.append(f"{label}: did not lead back to the settings")
                return

    @chapter
    def every_section(drive):
        # The panel can show every section whatever its view rules, prompts included.
        drive.welcome(answer=False)
        drive.open_panel()
        drive.tap("Game_ShowAllActivity")
        drive.tap("Close")
        drive.scrolled("Every section", stops=(0.2, 0.4, 0.6, 0.8, 1.0))
        drive.tab(1)
        drive.scrolled("Every section of Explore", stops=(1.0,))

    @chapter
    def system_sheets(drive):
        drive.welcome(answer=False)
        drive.tap("Activity_Pack_Interact")
        drive.tap("Start")
        drive.tap("Share_Question")
        shares = drive.request(do="outside").get("shares") or [""]
        for name in ("share", "permission", "settings"):
            drive.request(do="sheet", name=name, text=shares[-1])
            drive.wait(0.5)
            drive.shot(f"System sheet: {name}")
            drive.request(do="sheet", name="none")
            drive.wait(0.5)

    @chapter
    def developer(drive):
        drive.welcome(answer=False)
        drive.open_panel()
        drive.shot("Developer panel")
        drive.request(do="tap", command="Close")
        drive.wait()
        for label, command in (
                ("Streak", "Screen_Streak"), ("Goal explanation", "Screen_Goal_Explanation"),
                ("Goal progress", "Screen_Goal_Progress"), ("Achievements", "Screen_Achievement_List"),
                ("Achievement", "Screen_Achievement_Detail"), ("Achievement earned", "Screen_Achievement_Earned"),
                ("Progress summary", "Screen_Progress_Summary"), ("Rating prompt", "Screen_RateUs_Prompt"),
                ("Permission prompt", "Screen_Notifications_Prompt"),
                ("Reminder prompt", "Screen_Notifications_Reminder"), ("App update", "Screen_AppUpdate"),
                ("Migration", "Screen_Migration"), ("Language", "Screen_Language"), ("Names", "Screen_UpdateName"),
                ("App goal", "Screen_UpdateGoal"), ("Reminders", "Screen_Notifications"),
                ("Feedback", "Screen_Feedback"), ("Loading", "Screen_Loading")):
            drive.developer_screen(label, command)

    shots, findings = [], []
    for function in chapters:
        drive = Drive(folder, size, language)
        try:
            function(drive)
        except (RuntimeError, KeyError, IndexError) as error:
            drive.findings.append(f"{function.__name__}: {error}")
        finally:
            drive.close()
        shots += drive.shots
        findings += drive.findings
    return shots, findings


def tile(out, tiles, columns, width, title):
    arguments = [str(BIN / "settee-sheet"), str(out), "--columns", str(columns), "--width", str(width),
                 "--title", title]
    arguments += [f"{label}={path}" for label, path in tiles]
    subprocess.run(arguments, check=True, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("--size", default="390x844")
    parser.add_argument("--language", default="")
    parser.add_argument("--art", action="store_true", help="tile the drawings instead of the screens")
    parser.add_argument("--keep", type=Path, help="also keep the single shots in this folder")
    parser.add_argument("--bin", type=Path, help="where settee-drive and settee-sheet are, if not in a release build")
    options = parser.parse_args()
    if options.bin:
        global BIN
        BIN = options.bin.resolve()

    if options.art:
        drawings = sorted((ROOT / "content" / "images").rglob("*.svg"))
        tiles = [(f"{path.parent.name}: {path.stem}", path) for path in drawings]
        tile(options.out, tiles, 10, 160, f"Art: {len(tiles)} drawings")
        return 0

    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        shots, findings = walk(folder, options.size, options.language)
        if options.keep:
            options.keep.mkdir(parents=True, exist_ok=True)
            for index, (label, path) in enumerate(shots):
                name = re.sub(r"[^A-Za-z0-9]+", "-", label).strip("-").lower()
                shutil.copy(path, options.keep / f"{index:03}-{name}.png")
        width = int(options.size.split("x")[0])
        title = f"{options.size} {options.language or 'English'}: {len(shots)} screens"
        tile(options.out, shots, 8, width, title)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
