"""The shipped program in a real window, read through the desktop's accessibility bus as a screen reader reads it.

It runs in a session of its own: a private session bus, the accessibility bus that its launcher starts, and
Xvfb. The argument is the folder that holds the programs. It walks a first evening, from the welcome to a
finished pack and the streak, and on each screen checks what the reader hears as the screen opens (the
focus event and the name it carries) and what the screen exposes."""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))
BUS = """<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>"""


class Session:
    """A bus, a display and the accessibility bus, which the environment then points at."""

    def __init__(self, folder):
        self.processes = []
        (folder / "bus.conf").write_text(BUS)
        for variable in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.environ[variable] = str(folder)
        os.environ.pop("WAYLAND_DISPLAY", None)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.first_line("dbus-daemon", "--nofork", "--print-address",
                                                                 "--config-file", folder / "bus.conf")
        os.environ["DISPLAY"] = ":" + self.first_line("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                                                      "800x1000x24")
        self.start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        # The reader asks the launcher for the accessibility bus as it starts, so the launcher must be there.
        for _ in range(100):
            asked = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                    "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"], capture_output=True)
            if asked.returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("the accessibility bus does not start")

    def start(self, *arguments, **options):
        process = subprocess.Popen([str(a) for a in arguments], **options)
        self.processes.append(process)
        return process

    def first_line(self, *arguments):
        return self.start(*arguments, stdout=subprocess.PIPE, text=True).stdout.readline().strip()

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()


class Reader:
    """What a screen reader knows of the app: its tree of accessible objects, and the focus events."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.atspi, self.loop = pyatspi, GLib.MainContext.default()
        self.focused = []
        # What the reader was told of each object it has met: whether it is showing and visible. A reader
        # keeps these from the moment it meets an object, and after that goes by what it is told.
        self.kept = {}
        # The values that changed, with the object that says so.
        self.changes = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.changed, "object:property-change:accessible-value")
        pyatspi.Registry.registerEventListener(self.told, "object:state-changed:showing",
                                               "object:state-changed:visible")
        # What the reader was told of each object's selection, last first.
        self.selections = []
        pyatspi.Registry.registerEventListener(self.chosen, "object:state-changed:selected")
        # What the reader was told of each object's checked state, in order.
        self.checks = []
        pyatspi.Registry.registerEventListener(self.checked, "object:state-changed:checked")
        # The bars whose value a reader heard change while they were out of sight.
        self.unseen_values = []
        pyatspi.Registry.registerEventListener(self.valued, "object:property-change:accessible-value")
        # The names and descriptions a reader was told of as they changed, which it says of the object in focus.
        self.descriptions = []
        pyatspi.Registry.registerEventListener(self.described, "object:property-change:accessible-description",
                                               "object:property-change:accessible-name")

    def heard(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def changed(self, event):
        self.changes.append((event.type.split(":")[-1], event.source))

    def told(self, event):
        if event.source in self.kept:
            self.kept[event.source][event.type.split(":")[-1]] = bool(event.detail1)

    def chosen(self, event):
        self.selections.insert(0, (event.source, bool(event.detail1)))

    def checked(self, event):
        self.checks.append((event.source, bool(event.detail1)))

    def described(self, event):
        self.descriptions.append((event.type.split("-")[-1], event.source, event.any_data))

    def told_selected(self, accessible):
        return next((selected for source, selected in self.selections if source == accessible), None)

    def valued(self, event):
        if not {"showing", "visible"} <= self.states(event.source):
            self.unseen_values.append(event.source.name)

    def meet(self, accessible):
        if accessible not in self.kept:
            states = self.states(accessible)
            self.kept[accessible] = {state: state in states for state in ("showing", "visible")}

    def misread(self):
        """The objects in the tree that the reader takes to be in sight though they are not, or out of sight
        though they are back: what it was told of them against what it reads of them now."""
        wrong = []
        for accessible in self.reachable(self.frame()):
            kept, states = self.kept[accessible], self.states(accessible)
            if not states:  # an object the program has destroyed, which the reader learns as it asks
                continue
            now = {state: state in states for state in kept}
            if kept["visible"] != now["visible"] or (kept["showing"] and not (now["showing"] and now["visible"])):
                wrong.append(f"{accessible.getRoleName()} {accessible.name!r}: told {kept}, now {now}")
        return wrong

    def pump(self, seconds):
        for _ in range(int(seconds * 50)):
            while self.loop.iteration(False):
                pass
            time.sleep(0.02)

    def frame(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == "settee" and application.childCount:
                return application.getChildAtIndex(0)
        return None

    def states(self, accessible):
        return {self.atspi.stateToString(state) for state in accessible.getState().getStates()}

    def shown(self, root=None):
        """Every object in sight, in the order in which the reader goes through them."""
        found = []

        def walk(accessible):
            for index in range(accessible.childCount):
                child = accessible.getChildAtIndex(index)
                if child is not None:
                    self.meet(child)
                if child is not None and "showing" in self.states(child):
                    found.append(child)
                    walk(child)

        walk(root or self.frame())
        return found

    def reachable(self, root):
        """Every object that the reader can come to from root, in sight or not."""
        found = []

        def walk(accessible):
            for index in range(accessible.childCount):
                child = accessible.getChildAtIndex(index)
                if child is not None:
                    self.meet(child)
                    found.append(child)
                    walk(child)

        walk(root)
        return found

    def find(self, role, name, root=None):
        for accessible in self.shown(root):
            if role in (None, accessible.getRoleName()) and accessible.name == name:
                return accessible
        raise AssertionError(f"no {role} {name!r} in sight: {self.describe()}")

    def describe(self):
        return "; ".join(f"{a.getRoleName()} {a.name!r}" for a in self.shown())

    def act(self, accessible, name):
        """Does the action as a screen reader's own command, voice control or switch access would."""
        action = accessible.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index(name))


class Screen_Reader(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.session = Session(folder)
        self.addCleanup(self.session.close)
        self.reader = Reader()
        self.data = folder / "data"
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.app = self.session.start(BIN / "settee", "--data", self.data, env=environment,
                                      stderr=subprocess.PIPE, text=True)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.app.pid)],
                                capture_output=True, text=True, check=True).stdout.split()[-1]
        # As a desktop gives a window that has just opened; the reader hears nothing of a window without focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        for _ in range(300):
            self.reader.pump(0.1)
            # The splash holds the focus, unnamed, until the welcome opens.
            if self.reader.focused and self.reader.focused[-1].name:
                break

    def click(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(self.reader.atspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                        "mousedown", "1", "sleep", "0.1", "mouseup", "1"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def arrive(self, heading, act, role="heading"):
        """Does what leads to the next screen, and checks that its name is the last focus event heard. It also
        checks that the reader was told all that came into sight and left it."""
        self.reader.focused.clear()
        act()
        self.reader.pump(1.5)
        self.assertTrue(self.reader.focused, f"nothing is heard on {heading!r}: {self.reader.describe()}")
        last = self.reader.focused[-1]
        self.assertEqual((last.getRoleName(), last.name), (role, heading), self.reader.describe())
        self.assertIn("focused", self.reader.states(last))
        # The heading is heard once: the resting place stands for it.
        headings = [a.name for a in self.reader.shown() if a.getRoleName() == role]
        self.assertEqual(headings.count(heading), 1, headings)
        # Each bar says what it measures.
        bars = [a for a in self.reader.shown() if a.getRoleName() == "progress bar"]
        self.assertEqual([a for a in bars if not a.name], [], heading)
        # A reader that has run since the start reads the screen as one started now would.
        self.assertEqual(self.reader.misread(), [], heading)
        return last

    def choose_by_pointer(self, box):
        """Opens the dropdown and taps a row: the reader is back on the box, which gives the row as its value."""
        reader = self.reader
        self.click(box)
        reader.pump(1)
        rows = [a for a in reader.shown() if a.getRoleName() == "list item"]
        self.assertTrue(rows, reader.describe())
        # The open list is the box's own, within its page: not a window of its own beside the page.
        holder = rows[-1].parent
        self.assertEqual((holder.getRoleName(), holder.parent.getRoleName(), holder.parent.name),
                         ("list", "combo box", box.name))
        row = rows[-1].name
        reader.focused.clear()
        self.click(rows[-1])
        reader.pump(1)
        self.assertTrue(reader.focused, "nothing is heard after the choice")
        self.assertEqual((reader.focused[-1].getRoleName(), reader.focused[-1].name), ("combo box", box.name))
        self.assertIn("focused", reader.states(box))
        text = box.queryText()
        self.assertEqual(text.getText(0, text.characterCount), row)
        self.assertEqual(box.description, "")

    def refuse_a_pick(self):
        """Ticks one option more than the question takes: the refused one is heard saying why."""
        reader = self.reader
        boxes = [a for a in reader.shown() if a.getRoleName() == "check box"]
        hint = next(a.name for a in reader.shown() if a.name.startswith("Choose up to"))
        limit = int(hint.split()[-1].rstrip("."))
        self.assertGreater(len(boxes), limit)
        for box in boxes[:limit + 1]:
            reader.descriptions.clear()
            reader.act(box, "Toggle")
            reader.pump(0.6)
        refused = boxes[limit]
        self.assertNotIn("checked", reader.states(refused))
        self.assertEqual(refused.description, hint)
        self.assertIn(("description", refused, hint), reader.descriptions)
        # Those chosen say nothing of it, and the refused one says it again at each try, here by the keyboard.
        self.assertEqual([a.description for a in boxes[:limit]], [""] * limit)
        for _ in range(12):
            if "focused" in reader.states(refused):
                break
            self.key("Tab")
            reader.pump(0.3)
        reader.descriptions.clear()
        self.key("space")
        reader.pump(0.6)
        self.assertIn(("description", refused, hint), reader.descriptions)
        for box in boxes[:limit]:
            reader.act(box, "Toggle")
            reader.pump(0.6)
        self.assertEqual([a for a in boxes if "checked" in reader.states(a)], [])

    def names(self):
        """The names typed in the welcome, as Settings shows them: each field is heard with its text."""
        reader = self.reader
        # Back to home through whatever the check-in leads to.
        for _ in range(6):
            names = [a.name for a in reader.shown()]
            if "Settings" in names:
                break
            self.click(reader.find("push button", next(n for n in ("Continue", "We’ll take it!", "Close") if n in names)))
            reader.pump(2)
        self.visit("Settings", lambda: self.click(reader.find(None, "Settings")))
        self.arrive("Your names", lambda: self.click(reader.find("push button", "Your names")), role="dialog")
        fields = [a for a in reader.shown() if a.getRoleName() == "text"]
        heard = []
        for field in fields:
            text = field.queryText()
            heard.append((field.name, text.getText(0, text.characterCount), field.description))
        self.assertEqual(heard, [("Your name", "Maya", ""), ("Your partner’s name", "Tom", "")])
        # Emptied, a field gives its example, as in the welcome; typed in again, its text.
        self.click(fields[1])
        self.key("ctrl+a")
        self.key("BackSpace")
        reader.pump(0.6)
        self.assertNotEqual(fields[1].description, "")
        subprocess.run(["xdotool", "type", "--delay", "30", "Tom"], check=True)
        reader.pump(0.6)
        self.assertEqual(fields[1].description, "")

    def profile(self):
        return json.loads((self.data / "File_Profile.txt").read_text())["databaseInfoProfile"][0]

    def expose(self, heading):
        """Checks what the screen must expose, as SCREENS lists it."""
        shown = self.reader.shown()
        for roles, name, states, *actions in SCREENS[heading]:
            with self.subTest(screen=heading, role=roles, name=name):
                found = [a for a in shown if a.getRoleName() in roles.split("|") and a.name.startswith(name)]
                self.assertTrue(found, f"no {roles} {name!r}: {self.reader.describe()}")
                has = self.reader.states(found[0])
                self.assertLessEqual({s for s in states if not s.startswith("!")}, has)
                self.assertFalse({s[1:] for s in states if s.startswith("!")} & has)
                if actions:
                    action = found[0].queryAction()
                    self.assertLessEqual(set(actions[0]), {action.getName(i) for i in range(action.nActions)})

    def visit(self, heading, act, role="heading"):
        self.arrive(heading, act, role)
        if heading in SCREENS:
            self.expose(heading)

    def test_each_screen_is_heard_as_it_opens_and_exposes_what_it_is(self):
        reader = self.reader
        self.assertEqual(reader.focused[-1].name, "Ten minutes, just the\xa0two of you")
        self.assertNotEqual(reader.frame().description, reader.frame().name, "the frame says its name twice")
        self.expose("Ten minutes, just the\xa0two of you")
        # The keyboard sees no difference: Tab goes to the first control, Enter presses it.
        self.key("Tab")
        reader.pump(0.5)
        self.assertEqual(reader.focused[-1].name, "Get started")
        self.visit("Let’s make it feel like yours", lambda: self.key("Return"))
        # The Press action does what a tap does, and the step it opens is heard.
        self.visit("What would you like more of?", lambda: reader.act(reader.find("push button", "Ask away"), "Press"))
        # So does Toggle on a choice: the rules tick it, and save it with the answers.
        quality = reader.find("check box", "Quality time")
        reader.act(quality, "Toggle")
        reader.pump(0.6)
        self.assertIn("checked", reader.states(quality))
        # A question of each kind: choices to rank, a dropdown, and two questions on one page.
        for choice, way_on, heading in [(None, "Next", "What sounds most like you?"),
                                        ("Packs for a long evening", "Next", "Where are you two at?"),
                                        (None, "Skip", "Do you live together?"),
                                        (None, "Skip", "Who’s on the sofa?")]:
            if choice:
                # A tap ticks it once, as the rules do: the reader hears no state that comes and goes before.
                box = reader.find("check box", choice)
                reader.checks.clear()
                self.click(box)
                reader.pump(0.6)
                self.assertEqual(reader.checks, [(box, True)], [(a.name, on) for a, on in reader.checks])
            self.visit(heading, lambda: self.click(reader.find("push button", way_on)))
            reader.pump(0.5)
            if heading == "What sounds most like you?":
                self.refuse_a_pick()
            if heading == "Where are you two at?":
                self.choose_by_pointer(reader.find("combo box", heading))
        for index, name in enumerate(["Maya", "Tom"]):
            self.click([a for a in reader.shown() if a.getRoleName() == "text"][index])
            subprocess.run(["xdotool", "type", "--delay", "30", name], check=True)
        reader.pump(0.5)
        self.expose("Who’s on the sofa?")
        self.visit("Maya and Tom, this is for you", lambda: self.click(reader.find("push button", "Next")))
        self.assertEqual(self.profile()["lstinfo_MoreInfo_Save"][0]["lststr_Option_Name"], ["Quality Time"])
        self.visit("This week", lambda: self.click(reader.find("push button", "Open our gift")))
        # Each tab switch is heard.
        for tab in ["Explore", "Score", "Settings", "This week"]:
            self.visit(tab, lambda: self.click(reader.find(None, tab)))
            # The reader was told which tab is the open one, and that the others are not.
            told = {t.name: reader.told_selected(t) for t in reader.shown() if t.getRoleName() == "page tab"}
            self.assertEqual(told, {name: name == tab for name in told}, tab)
        # Scrolled to its end and back, the page is read as a reader started then would read it, the tiles that
        # passed the window's edge among it.
        for end in ["End", "Home"]:
            self.key(end)
            reader.pump(1)
            self.assertEqual(reader.misread(), [], end)

        # A pack: its cover, its cards and its end.
        tiles = [a for a in reader.shown() if a.getRoleName() == "push button" and "cards" in " ".join(
            [a.name, a.description] + [a.getChildAtIndex(i).name for i in range(a.childCount)])]
        self.assertTrue(tiles, reader.describe())
        pack = tiles[0].name.split(",")[0]
        self.arrive(pack, lambda: self.click(tiles[0]))
        self.expose("cover")
        start = [a for a in reader.shown() if a.getRoleName() == "push button"][-1]
        reader.focused.clear()
        self.click(start)
        reader.pump(2)
        play = reader.focused[-1]
        self.assertEqual(play.getRoleName(), "heading")
        self.expose("play")
        first_card = play.description
        self.assertTrue(first_card, "the first card is not heard as play opens")
        # On by the keyboard: each new card takes the focus, and is heard after the screen's name. The resting
        # place that holds it stands in for Next, so Enter goes on to the card after.
        for _ in range(8):
            if reader.focused[-1].name == "Next":
                break
            self.key("Tab")
            reader.pump(0.4)
        self.assertEqual(reader.focused[-1].name, "Next")
        cards = [first_card]
        for move in ["Return", "Return", "Right", "Left"]:
            reader.focused.clear()
            self.key(move)
            reader.pump(1.5)
            self.assertTrue(reader.focused, f"{move}: the new card is not heard")
            card = reader.focused[-1]
            self.assertEqual(card.getRoleName(), "heading")
            self.assertIn("focused", reader.states(card))
            cards.append(card.description)
        self.assertEqual(len(set(cards[:4])), 4, cards)
        self.assertEqual(cards[4], cards[2])
        # The pack's bar moved as the cards went by, and only bars in sight were heard to move.
        self.assertEqual(reader.unseen_values, [])
        # Tab goes on from Next as it did before the card came: back to the control before it.
        self.key("shift+Tab")
        reader.pump(0.5)
        self.assertEqual(reader.focused[-1].name, "Back")

        # The end of the pack, and the screens after it, each heard as it opens.
        for _ in range(40):
            if "We liked it" in [a.name for a in reader.shown()]:
                break
            reader.focused.clear()
            self.click([a for a in reader.shown() if a.getRoleName() == "push button"][-1])
            reader.pump(1)
        self.assertEqual(reader.focused[-1].getRoleName(), "heading")
        self.assertEqual(reader.focused[-1].name, "Nicely done,\nMaya and Tom!")
        self.expose("end")
        reader.focused.clear()
        self.click(reader.find("push button", "We liked it"))
        # The weekly goal, "Time well spent", an achievement and the streak come as they are due; a sheet is
        # heard as a dialog, which holds the focus itself as it opens, so that its name is heard once.
        heard, achievement = [], None
        for _ in range(6):
            reader.pump(2.5)
            last = reader.focused[-1]
            heard.append((last.name, last.getRoleName()))
            if last.name == "This week":
                break
            reader.focused.clear()
            names = [a.name for a in reader.shown()]
            if "We’ll take it!" in names:
                # An achievement is heard as one, and its Close, drawn top right, comes first.
                achievement = last.description
                # Its stars say what they are.
                self.assertTrue([n for n in names if n.startswith("Stars: 1 of ")], names)
                self.assertLess(names.index("Close"), names.index("We’ll take it!"), names)
            self.click(reader.find("push button", next(n for n in ("Continue", "We’ll take it!") if n in names)))
        self.assertIn(("Time well spent", "dialog"), heard)
        self.assertRegex(achievement, r"^New achievement\. Maya and Tom, “.+” is yours\.")
        self.assertIn(("Day 1 of your streak", "dialog"), heard)
        self.assertEqual(heard[-1][0], "This week")

        # The streak as a sheet over home: its close button comes first, and Tab stays within it. Home, which
        # still shows through, is one object out of sight with nothing in it, and comes back as the sheet closes.
        home = {(a.getRoleName(), a.name) for a in reader.shown() if a.name}
        dialog = self.arrive("Day 1 of your streak", lambda: self.click(reader.find("push button", "Streak: 1")),
                             role="dialog")
        # Heard after its name: what it means, a text of its own that a reader reads with the dialog, and the one
        # day done, today.
        self.assertIn("Maya and Tom, a few minutes a day keep the fire going.", [a.name for a in reader.shown(dialog)])
        self.assertRegex(dialog.description, r"^Done: \w+day\.$", reader.describe())
        within = [dialog] + reader.reachable(dialog)
        beneath = [a for a in reader.reachable(reader.frame()) if a not in within]
        # What the reader passes by are the screens that are not shown, and home as one object with nothing in it.
        self.assertEqual([(a.getRoleName(), a.name) for a in beneath if {"showing", "visible"} & reader.states(a)], [])
        covered = [a for a in beneath if a.getRoleName() == "filler" and not a.name]
        self.assertEqual([a.childCount for a in covered], [0])
        controls = [a for a in reader.shown(dialog) if "focusable" in reader.states(a) and a.getRoleName() != "label"]
        self.assertEqual([a.name for a in controls], ["Close"], "the day marks only show the streak")
        for _ in range(3):
            self.key("Tab")
            reader.pump(0.4)
            self.assertEqual(reader.focused[-1].name, "Close")
        self.arrive("This week", lambda: self.key("Return"))
        self.assertEqual({(a.getRoleName(), a.name) for a in reader.shown() if a.name}, home)

        self.check_in()
        self.names()

    def check_in(self):
        """Does a check-in from the Score tab to its result, as a reader hears it."""
        reader = self.reader
        self.visit("Score", lambda: self.click(reader.find(None, "Score")))

        # Each page of the introduction is a step heard with what it says: the second one, the rule.
        first = self.arrive("How are the two of you?", lambda: self.click(reader.find("push button", "Start the check-in")))
        self.assertTrue(first.description.startswith("Eight statements"), first.description)
        rule = self.arrive("One phone, two answers", lambda: self.click(reader.find("push button", "Next")))
        self.assertTrue(rule.description.startswith("Maya takes the first scale and Tom the second."), rule.description)
        reader.changes.clear()
        play = self.arrive("Weekly check-in", lambda: self.click(reader.find("push button", "Start")))
        statements = [play.description]

        # Each scale is heard as whose it is with its answer in the scale's words, then all of its words; its
        # value is the position it is at, not a share of the way.
        scales = [a for a in reader.shown() if a.getRoleName() == "slider"]
        words = "Not really, Partly, Very much"
        self.assertEqual([(a.name, a.description) for a in scales], [("Maya: Partly", words), ("Tom: Partly", words)])
        for scale in scales:
            self.assertEqual(scale.childCount, 0)
            value = scale.queryValue()
            self.assertEqual((value.minimumValue, value.currentValue, value.maximumValue), (1, 3, 5))
        for _ in range(8):
            if reader.focused[-1] == scales[0]:
                break
            self.key("Tab")
            reader.pump(0.4)
        self.assertEqual(reader.focused[-1], scales[0])

        # Each move tells the reader of the new position, and the name says it in words.
        heard = []
        for scale, move, names in [(0, "Right", ["Maya: Between Partly and Very much", "Maya: Very much"]),
                                   (1, "Left", ["Tom: Between Not really and Partly", "Tom: Not really"])]:
            if scale:
                self.key("Tab")
                reader.pump(0.5)
            for name in names:
                reader.changes.clear()
                reader.descriptions.clear()
                self.key(move)
                reader.pump(0.6)
                told = {kind for kind, a in reader.changes if a == scales[scale]}
                # The new name is told with its words, which a reader says of the scale in focus.
                self.assertIn(("name", scales[scale], name), reader.descriptions)
                heard.append((scales[scale].name, scales[scale].queryValue().currentValue, told))
        self.assertEqual(heard, [("Maya: Between Partly and Very much", 4, {"accessible-value"}),
                                 ("Maya: Very much", 5, {"accessible-value"}),
                                 ("Tom: Between Not really and Partly", 2, {"accessible-value"}),
                                 ("Tom: Not really", 1, {"accessible-value"})])
        # Every object that tells of a new value is one the reader can come to: none hides under a scale.
        unlisted = [(a.getRoleName(), a.parent.getRoleName()) for kind, a in reader.changes
                    if kind == "accessible-value" and a.parent.getChildAtIndex(a.getIndexInParent()) != a]
        self.assertEqual(unlisted, [])

        # On by the keyboard through the statements, each heard as it comes, to the result, which is heard
        # as it appears.
        for _ in range(8):
            if reader.focused[-1].name == "Next":
                break
            self.key("Tab")
            reader.pump(0.4)
        for _ in range(12):
            if "Finish" in [a.name for a in reader.shown()]:
                break
            reader.focused.clear()
            self.key("Return")
            reader.pump(1.2)
            self.assertTrue(reader.focused, "the new statement is not heard")
            statements.append(reader.focused[-1].description)
        self.assertEqual(len(set(statements)), 8, statements)
        # Finish lets the bar come to its end first.
        reader.focused.clear()
        self.key("Return")
        for _ in range(40):
            reader.pump(0.25)
            if reader.focused and reader.focused[-1].name:
                break
        self.assertEqual(reader.focused[-1].name, "Laying your answers side by side…")
        for _ in range(40):
            reader.pump(0.25)
            if reader.focused[-1].name != "Laying your answers side by side…":
                break
        result = reader.focused[-1]
        self.assertEqual((result.getRoleName(), result.name), ("heading", "Your check-in"), reader.describe())
        self.assertIn("focused", reader.states(result))
        # The score is heard with the scale it is on, as one text.
        score = next(a.name for a in reader.shown() if a.name.endswith(" out of 100")).removesuffix(" out of 100")
        self.assertTrue(score.isdigit(), score)
        groups = [name for name in ["Going well", "Worth some care", "Seen differently"]
                  if name in [a.name for a in reader.shown()]]
        self.assertIn("Seen differently", groups)
        self.assertEqual(result.description, ". ".join([score + " out of 100"] + groups))


SCREENS = {
    "Ten minutes, just the\xa0two of you": [("push button", "Get started", {"focusable"})],
    "What would you like more of?": [("panel", "What would you like more of?", set()),
                                     ("check box", "Quality time", {"!checked", "focusable"}, ["Toggle"])],
    "What sounds most like you?": [("check box", "Packs for a long evening", {"!checked"}, ["Toggle"]),
                                   ("label", "Step 2 of 4", set())],
    "Where are you two at?": [("combo box", "Where are you two at?", {"focusable"})],
    "Do you live together?": [("panel", "Do you live together?", set()),
                              ("panel", "Do you have children?", set()),
                              ("radio button|check box", "Yes", {"!checked"}, ["Toggle"]),
                              ("radio button|check box", "No", {"!checked"}, ["Toggle"])],
    "Who’s on the sofa?": [("text", "Your name", {"focusable"}), ("text", "Your partner’s name", {"focusable"})],
    "This week": [("page tab list", "Home", set()), ("page tab", "This week", {"selected"}),
                  ("page tab", "Explore", {"!selected"})],
    "cover": [("push button", "Close", {"focusable"}, ["Press"])],
    "play": [("progress bar", "", set()), ("push button", "Next", {"focusable"})],
    "end": [("push button", "We liked it", {"focusable"}, ["Press"])],
}


if __name__ == "__main__":
    unittest.main()
