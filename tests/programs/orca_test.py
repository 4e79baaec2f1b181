"""A first evening by the keyboard alone, heard through the Orca screen reader itself.

The shipped program runs in a desktop of its own (tools/reader/listen.py) with Orca listening, and the walk
below is played by keys as a blind couple would: Tab until Orca names the control, Return, type, and Orca's
own review keys. Each step says what Orca must have said while its keys were pressed, and what it must not.
The argument is the folder that holds the programs."""

import re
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
    what it says, "review" for Orca's flat review of the whole window (the numpad's plus, twice).
    heard: patterns that each match one utterance, in this order. unheard: patterns that match none."""

    name: str
    keys: list
    heard: list = field(default_factory=list)
    unheard: list = field(default_factory=list)


# Orca names what it says of a control after the control: "Next push button.", "This week heading.".
WALK = [
    Step("The welcome is heard as it opens", [],
         heard=[r"^Ten minutes, just the two of you heading\.$"]),
    Step("Its first control, by Tab", ["to:Get started"], heard=[r"^Get started push button\.$"]),
    Step("Return goes on to the next step", ["Return"], heard=[r"^Let’s make it feel like yours heading\.$"]),
    Step("The questionnaire is skipped", ["to:Skip", "Return"], heard=[r"^Who’s on the sofa\? heading\.$"]),
    Step("The first name", ["to:Your name", "type:Maya"], heard=[r"^Your name text\."]),
    Step("The second name", ["to:Your partner’s name", "type:Tom"], heard=[r"^Your partner’s name text\."]),
    Step("The names lead to the gift", ["to:Next", "Return"], heard=[r"^Maya and Tom, this is for you heading\.$"]),
    Step("The gift opens home", ["to:Open our gift", "Return"], heard=[r"^This week heading\.$"]),
    # The arrows go from tab to tab, as in a desktop's tab list.
    Step("The tab bar", ["to:Settings page tab"], heard=[r"^Settings page tab\.$"]),
    Step("Left goes to the tab before", ["Left"], heard=[r"^Score page tab\.$"]),
    Step("Right comes back, and Return opens it", ["Right", "Return"],
         heard=[r"^Settings page tab\.$", r"^Settings heading\.$"]),
    # A language whose own name is its English one says it once.
    Step("The languages", ["to:Language", "Return", "to:English"],
         heard=[r"^Language heading\.$", r"^English\.$", r"^selected radio button$"], unheard=[r"radio button English"]),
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
    Step("The screens after it, to home", ["to:Continue", "Return"], heard=[r"heading\."]),
]


class First_Evening_Heard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if listen.missing():
            raise unittest.SkipTest("Orca cannot run here: this machine lacks " + ", ".join(listen.missing()))
        cls.folder = Path(tempfile.mkdtemp(prefix="settee-orca-"))
        cls.desktop = listen.Desktop(cls.folder)
        try:
            cls.desktop.start([BIN / "settee", "--data", cls.folder / "data"])
        except listen.Unavailable as reason:
            raise unittest.SkipTest(f"Orca cannot run here: {reason}") from None

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def press(self, keys):
        """Presses the step's keys and answers what Orca said meanwhile, from the start of the desktop on the
        first step, which Orca said as the app opened."""
        desktop = self.desktop
        heard = [] if self.started else desktop.said_since(0)
        self.started = True
        for key in keys:
            if key.startswith("to:"):
                heard += self.tab_to(key[3:])
            elif key == "review":
                heard += desktop.keys("KP_Add KP_Add", quiet=1.5)
            else:
                heard += desktop.keys(key)
        return heard

    def tab_to(self, name):
        heard = []
        for _ in range(40):
            said = self.desktop.keys("Tab", quiet=0.6)
            heard += said
            if any(name in line for line in said):
                return heard
        self.fail(f"Tab never reaches {name!r}: {heard}")

    def test_a_first_evening_by_keyboard_is_heard_as_it_is(self):
        self.started = False
        for step in WALK:
            heard = self.press(step.keys)
            with self.subTest(step.name):
                at = 0
                for pattern in step.heard:
                    found = next((i for i in range(at, len(heard)) if re.search(pattern, heard[i])), None)
                    self.assertIsNotNone(found, f"not heard: {pattern!r}, in {heard[at:]}")
                    at = (found or 0) + 1
                for pattern in step.unheard:
                    self.assertEqual([line for line in heard if re.search(pattern, line)], [], f"heard: {pattern!r}")


if __name__ == "__main__":
    unittest.main()
