"""A first evening by the keyboard alone, heard through the Orca screen reader itself.

The shipped program runs in a desktop of its own (tools/reader/listen.py) with Orca listening, and the walk
below is played by keys as a blind couple would: Tab until Orca names the control, Return, type, and Orca's
own review keys. Each step says what Orca must have said while its keys were pressed, and what it must not.
The argument is the folder that holds the programs."""

import os
import re
import shutil
import sys
import tempfile
import unittest
from dataclasses import dataclass, field
from pathlib import Path

BIN = Path(sys.argv.pop(1))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "reader"))
import listen  # noqa: E402


@dataclass
class Step:
    """One step of the walk: its keys, then what Orca said meanwhile.

    keys: xdotool key names, "type:TEXT" to type, "to:TEXT" for Tab until Orca names a control with TEXT in
    what it says, "until:TEXT" for Return until Orca says TEXT, "chain:TEXT" for on through the screens after
    a result, each by its way on, until Orca says TEXT, "review" for Orca's flat review of the whole window (the
    numpad's plus, twice), "sleep:SECONDS" to wait.
    heard: patterns that each match one utterance, in this order. unheard: patterns that match none. once:
    patterns that match one utterance at most."""

    name: str
    keys: list
    heard: list = field(default_factory=list)
    unheard: list = field(default_factory=list)
    once: list = field(default_factory=list)
    # Orca's flat review of the window, by the Orca that has listened since the start, must read what a newly
    # started one reads. This restarts Orca after the step.
    afresh: bool = False


# Orca names what it says of a control after the control: "Next push button.", "This week heading.". A bar that
# is heard by its value alone, out of the blue, tells nothing.
BARE = r"^\d+ percent\.$"
# What a newly started Orca says of where it finds itself: the window, and the dialog open in it.
LANDING = r"^Settee$| dialog\b"
# The page that Orca names again where the focus seems to come into it afresh: the window, or a dialog.
AFRESH = r"^Settee$|\bdialog\b"
# An hour, as a reminder's time says it.
HOUR = r"^\d+ [ap]m\.?$"
# The controls that lead on from each screen after a result.
WAYS_ON = "Continue push button|We’ll take it! push button"


def again(sheet):
    """A sheet is heard as a dialog, by its name and its texts, as it opens: its name said a second time as a
    heading is said twice."""
    return rf"^{re.escape(sheet)} heading\."


WALK = [
    Step("The welcome is heard as it opens", [], heard=[r"^Ten minutes, just the two of you heading\.$"]),
    Step("Its first control, by Tab", ["to:Get started"], heard=[r"^Get started push button\.$"]),
    Step("Return goes on to the next step", ["Return"], heard=[r"^Let’s make it feel like yours heading\.$"]),
    Step("The questionnaire is skipped", ["to:Skip", "Return"], heard=[r"^Who’s on the sofa\? heading\.$"]),
    Step("The first name", ["to:Your name", "type:Maya"], heard=[r"^Your name text\."]),
    Step("The second name", ["to:Your partner’s name", "type:Tom"], heard=[r"^Your partner’s name text\."]),
    Step("The names are read with what they hold", ["review"], heard=[r"^Maya$", r"^Tom$"]),
    Step("The names lead to the gift", ["to:Next", "Return"], heard=[r"^Maya and Tom, this is for you heading\.$"]),
    Step("The gift reads whole", ["review"], heard=[r"^Back$", r"^Open our gift$"], afresh=True),
    Step("The gift opens home", ["to:Open our gift", "Return"], heard=[r"^This week heading\.$"], unheard=[BARE]),

    # A pack, from its cover to its end.
    Step("A pack's cover", ["to:Questions, 16 cards.", "Return"], heard=[r" heading\.$"]),
    # Which pack comes first, and so whose turn its first card is, depends on the day.
    Step("Its first card", ["to:Start", "Return"], heard=[r"(’s turn|^Together) heading\.$"], unheard=[BARE]),
    Step("Its bar is read with what it measures", ["review"], heard=[r"Progress 0 %"], unheard=[r"progress bar"]),
    Step("Its cards, one by one, to its end", ["to:Next", "until:Nicely done", "sleep:1"],
         heard=[r"’s turn heading\.$"] * 8 + [r"^Nicely done, Maya and Tom! heading\.$"], unheard=[BARE]),
    Step("The weekly goal explained", ["to:We liked it", "Return", "sleep:2"],
         heard=[r"^Your weekly goal dialog A little and often "], unheard=[BARE, again("Your weekly goal")]),
    Step("What the evening added up to", ["to:Continue", "Return", "sleep:2"],
         heard=[r"^Time well spent dialog Here’s what"], unheard=[BARE, again("Time well spent")]),
    Step("The first achievement", ["to:Continue", "Return", "sleep:1"],
         heard=[r"^To the last card heading\.$", r"^New achievement\. Maya and Tom"]),
    Step("The streak", ["to:take it", "Return", "sleep:1"],
         heard=[r"^Day 1 of your streak dialog Maya and Tom, .+\.$", r"^Done: \w+day\.$"],
         unheard=[again("Day 1 of your streak")]),
    Step("Back home", ["to:Continue", "Return", "sleep:1"], heard=[r" push button\.$"]),
    Step("Home reads as a new Orca reads it", ["review"], heard=[r"^Weekly goal$"], afresh=True),

    # A quiz, from Explore.
    Step("Explore", ["to:Explore page tab", "Return"], heard=[r"^Explore heading\.$"]),
    Step("The quizzes", ["to:Quizzes", "Return"], heard=[r"^Quizzes heading\.$"]),
    Step("A quiz's cover", ["to:recharge", "Return"], heard=[r"^How do you recharge\? heading\.$"]),
    Step("Its first statement", ["to:Start", "Return"], heard=[r"^When plans fall through"], unheard=[BARE]),
    Step("Its statements", ["to:Next", "until:My idea of luxury"], unheard=[BARE]),
    Step("Its result", ["to:See the result", "Return", "sleep:4"], heard=[r"^The window seat heading\.$"]),
    Step("The result reads as a new Orca reads it", ["review"], heard=[r"^Maya, here is your result$"],
         afresh=True),
    Step("What the quiz added up to", ["to:Continue", "Return", "sleep:2"], heard=[r"^Time well spent dialog"],
         unheard=[BARE, again("Time well spent")]),

    # A check-in, from the Score tab.
    Step("Back to the tabs", ["chain:Quiz.", "to:Back", "Return", "to:Score page tab", "Return"], heard=[r"^Score heading\.$"]),
    Step("The check-in's introduction", ["to:Start the check-in", "Return"],
         heard=[r"^How are the two of you\? heading\.$"]),
    Step("Its rule", ["to:Next", "Return"], heard=[r"^One phone, two answers heading\.$"]),
    Step("Its first statement", ["to:Start", "Return"], heard=[r"^Weekly check-in heading\.$"], unheard=[BARE]),
    Step("Its statements", ["to:Next", "until:I had space for my own things"], unheard=[BARE]),
    Step("Its result", ["to:Finish", "Return", "sleep:7"], heard=[r"^Your check-in heading\.$", r" out of 100\."]),
    Step("The result reads as a new Orca reads it", ["review"], heard=[r"^\d+ out of 100$"], afresh=True),

    # The question of the day, from home.
    # The check-in added to the time spent together, which is heard with its unit.
    Step("Home again", ["chain:page tab", "to:This week page tab", "Return"],
         heard=[r"\d of 1 hour\.$", r"^This week heading\.$"], unheard=[BARE, r" of 1\.0\.$"]),
    Step("The question of the day", ["to:of the day.", "Return", "sleep:1"], heard=[r" heading\.$"]),
    Step("What the question added up to", ["to:We liked it", "Return", "sleep:2"], heard=[r"^Time well spent dialog"],
         unheard=[BARE, again("Time well spent")]),

    # Settings: the names, and a language and back.
    Step("Settings", ["chain:of the day.", "to:Settings page tab", "Return"], heard=[r"^Settings heading\.$"]),
    Step("The names", ["to:Your names", "Return"], heard=[r"^Your names dialog\b"], unheard=[again("Your names")]),
    Step("The first name, with what it holds", ["to:Your name text"], heard=[r"^Your name text\.$", r"^Maya\.$"]),
    Step("The second name, with what it holds", ["to:Your partner’s name text"],
         heard=[r"^Your partner’s name text\.$", r"^Tom\.$"]),
    Step("The names sheet reads as a new Orca reads it", ["review"], heard=[r"^Maya$", r"^Tom$"], afresh=True),
    Step("The names are saved, and a notification says so", ["to:Save", "Return", "sleep:1"],
         heard=[r"^Your names push button\.$", r"Your names are saved\."]),
    Step("German", ["to:Language push", "Return", "to:English.", "Down", "Down", "space", "to:Speichern push", "Return",
                    "sleep:1"], heard=[r"^Sprache push button\.$"]),
    Step("And back", ["to:Sprache push", "Return", "to:Deutsch.", "Up", "Up", "space", "to:Save push", "Return",
                      "sleep:1"], heard=[r"^Language push button\.$"]),
    # A reminder's time: its list opens and closes within the sheet, which is not named again.
    Step("Reminders", ["to:Reminders push", "Return"], heard=[r"^Reminders dialog"],
         unheard=[again("Reminders")]),
    Step("A reminder, once allowed", ["to:Question of the day check box", "space", "to:Allow push", "Return", "space"],
         heard=[r"^Allow Settee to send you notifications\? dialog", r"^checked$"], once=[r"^checked$"]),
    Step("Its time", ["to:Time combo box"], heard=[r"^Question of the day: Time combo box\.$", HOUR]),
    Step("Its list opens", ["space"], heard=[r"^Question of the day: Time\.$", r"^List with \d+ items\.$", HOUR],
         unheard=[AFRESH]),
    Step("The arrows move in it", ["Down"], heard=[HOUR], unheard=[AFRESH]),
    Step("Return chooses, and the list closes within the sheet", ["Return"],
         heard=[r"^Question of the day: Time combo box\.$", HOUR], unheard=[AFRESH]),
    Step("Escape closes it within the sheet too", ["space", "Escape"],
         heard=[r"^List with \d+ items\.$", r"^Question of the day: Time combo box\.$", HOUR], unheard=[AFRESH]),
    Step("The sheet closes unsaved", ["Escape"], heard=[r"^Reminders push button\.$"]),
    Step("This week, after a change of language and back", ["to:This week page tab", "Return", "sleep:1"],
         heard=[r"^This week heading\.$"], unheard=[BARE]),
    Step("This week reads as a new Orca reads it", ["review"], heard=[r"^This week Explore Score Settings$"],
         afresh=True),
]

# The tab bar, the languages and a quiz from home, after a welcome walked as above.
TABS_AND_A_QUIZ = [step for step in WALK[:WALK.index(next(step for step in WALK if step.name == "The gift opens home")) + 1]
                   if not step.afresh] + [
    # The arrows go from tab to tab, as in a desktop's tab list.
    Step("The tab bar", ["to:Settings page tab"], heard=[r"^Settings page tab\.$"]),
    Step("Left goes to the tab before", ["Left"], heard=[r"^Score page tab\.$"]),
    Step("Right comes back, and Return opens it", ["Right", "Return"],
         heard=[r"^Settings page tab\.$", r"^Settings heading\.$"]),
    # A language whose own name is its English one says it once.
    Step("The languages", ["to:Language", "Return", "to:English"],
         heard=[r"^Language dialog\b", r"^English\.$", r"^selected radio button$"],
         unheard=[r"radio button English", again("Language")]),
    # Space chooses a language, heard once as it changes.
    Step("Another language, by Space", ["Down", "space"], heard=[r"^Français\.$", r"^selected$"], once=[r"^selected$"]),
    Step("And back", ["Up", "space"], heard=[r"^English\.$", r"^selected$"], once=[r"^selected$"]),
    Step("Back home", ["Escape", "to:This week page tab", "Return"], heard=[r"^This week heading\.$"]),
    # A tile says what it is, and whether it is new, as its badge does.
    Step("A quiz's tile", ["to:Quiz."], heard=[r" push button\.$", r"^(New, )?Quiz\.$"]),
    Step("Its cover", ["Return"], heard=[r" heading\.$"]),
    Step("Its first statement", ["to:Start", "Return"], heard=[r" heading\.$", r"\w"]),
    # Whose turn it is, with the answer in the words of the labels, then all of them; not a share of the way.
    Step("The quiz's scale", ["to:slider"], heard=[r"^Maya’s turn: \w.* slider \d+\.$", r"^\w+.*, \w+.*\.$"],
         unheard=[r"slider 0\.\d", r"^0\.\d$"]),
    Step("The arrows move it in words", ["Right"], heard=[r"^Maya’s turn: \w"]),
    Step("End and Home go to its ends", ["End", "Home"], heard=[r"^Maya’s turn: \w", r"^Maya’s turn: \w"]),
    Step("On to its end", ["to:Next"] + ["Return"] * 11, heard=[r" heading\.$"] * 11),
    # The result is heard with whose it is and what it says, not as its heading alone.
    Step("Its result", ["Return", "sleep:7"], heard=[r" heading\.$", r"^Maya, here is your result\. \w.{40,}"]),
    Step("The screens after it, to home", ["to:Continue", "Return"], heard=[r"heading\.| dialog\b"]),
]


class First_Evening_Heard(unittest.TestCase):
    """Each walk has a desktop and a couple of its own, from their first start."""

    def setUp(self):
        if listen.missing():
            self.skipTest("Orca cannot run here: this machine lacks " + ", ".join(listen.missing()))
        self.folder = Path(tempfile.mkdtemp(prefix="settee-orca-"))
        self.desktop = listen.Desktop(self.folder)
        try:
            self.desktop.start([BIN / "settee", "--data", self.folder / "data"])
        except listen.Unavailable as reason:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.skipTest(f"Orca cannot run here: {reason}")
        self.addCleanup(self.leave)

    def leave(self):
        self.desktop.stop()
        # SETTEE_KEEP_DESKTOP keeps the folder: what Orca said (speech.log) and why (orca-debug*.txt).
        if os.environ.get("SETTEE_KEEP_DESKTOP"):
            print(f"Orca's desktop was in {self.folder}", file=sys.stderr)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def press(self, keys):
        """Presses the step's keys and answers what Orca said meanwhile, from the start of the desktop on the
        first step, which Orca said as the app opened."""
        desktop = self.desktop
        heard = [] if self.started else desktop.said_since(0)
        self.started = True
        for key in keys:
            if key.startswith("to:"):
                heard += self.tab_to(key[3:])
            elif key.startswith("until:"):
                heard += self.until(key[6:], ["Return"])
            elif key.startswith("chain:"):
                heard += self.chain(key[6:])
            elif key == "review":
                heard += self.review()
            else:
                heard += desktop.keys(key)
        return heard

    def tab_to(self, name):
        """Tab until Orca names a control whose words hold `name`, or one of them, split by "|"."""
        heard = []
        for _ in range(30):
            said = self.desktop.keys("Tab", quiet=0.6)
            heard += said
            if any(part in line for line in said for part in name.split("|")):
                return heard
        self.fail(f"Tab never reaches {name!r}: {heard}")

    def chain(self, text):
        """On through the screens after a result, each by its way on, until Orca says `text`."""
        heard = []
        for _ in range(6):
            heard += self.tab_to(WAYS_ON + "|" + text)
            if not any(text in line for line in heard):
                heard += self.press(["Return", "sleep:1"])
            if any(text in line for line in heard):
                return heard
        self.fail(f"the screens after a result never lead to {text!r}: {heard}")

    def until(self, text, keys, most=40):
        heard = []
        for _ in range(most):
            said = self.press(keys)
            heard += said
            if any(text in line for line in said):
                return heard
        self.fail(f"{keys} never lead to {text!r}: {heard}")

    def review(self):
        return self.desktop.keys("KP_Add KP_Add", quiet=1.5)

    def test_a_first_evening_by_keyboard_is_heard_as_it_is(self):
        self.walk(WALK)

    def test_the_tab_bar_the_languages_and_a_quiz_are_heard_as_they_are(self):
        self.walk(TABS_AND_A_QUIZ)

    def walk(self, steps):
        self.started = False
        for step in steps:
            heard = self.press(step.keys)
            # What Orca said at each step, which tells where a walk that fails went.
            print(f"{step.name}: {heard}", file=sys.stderr, flush=True)
            if step.afresh:
                running = self.review()
                self.desktop.restart_orca()
                fresh = self.review()
                with self.subTest(step.name, afresh=True):
                    # A new Orca starts by naming the window and the dialog it finds itself in, which the one
                    # that has run since the start said as they opened.
                    missing = [line for line in fresh if line not in running and not re.search(LANDING, line)]
                    stale = [line for line in running if line not in fresh and not re.search(LANDING, line)]
                    self.assertEqual((missing, stale), ([], []), f"read by a new Orca, and not; {running}")
            with self.subTest(step.name):
                at = 0
                for pattern in step.heard:
                    found = next((i for i in range(at, len(heard)) if re.search(pattern, heard[i])), None)
                    self.assertIsNotNone(found, f"not heard: {pattern!r}, in {heard[at:]}")
                    at = (found or 0) + 1
                for pattern in step.unheard:
                    self.assertEqual([line for line in heard if re.search(pattern, line)], [], f"heard: {pattern!r}")
                for pattern in step.once:
                    self.assertLessEqual(len([line for line in heard if re.search(pattern, line)]), 1,
                                         f"heard more than once: {pattern!r}, in {heard}")


if __name__ == "__main__":
    unittest.main()
