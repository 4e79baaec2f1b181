"""What a word can be in a sentence, from the morphological analysers of Debian's apertium language data.

Each analyser gives every reading of each word of a text: "Raconte" is a first or third person present, or the
singular imperative of "raconter". That tells the person of a verb whose pronoun is left out, which no word list
can for every verb of a language.
"""

import re
import shutil
import subprocess
from functools import cache
from pathlib import Path

DATA = Path("/usr/share/apertium")
# The analyser of each language, and the Debian package that holds it.
ANALYSERS = {
    "French": ("apertium-fr-es", "fr-es.automorf.bin"),
    "Italian": ("apertium-spa-ita", "ita-spa.automorf.bin"),
    "Polish": ("apertium-pol-szl", "pol-szl.automorf.bin"),
    "Spanish": ("apertium-fr-es", "es-fr.automorf.bin"),
}
# Languages whose verbs always have a subject, so that a clause opened by a verb is an imperative. Elsewhere the
# subject may be left out or come after the verb ("Gana quien acierte"), and only a form that no other person
# shares tells.
SUBJECT_FIRST = {"French"}
VERB = re.compile(r"<(?:vblex|vbser|vbhaver|vbmod|vaux)>")
TOKEN = re.compile(r"\^((?:[^$\\]|\\.)*)\$")
SINGULAR, PLURAL = "<sg>", "<pl>"


class Word:
    def __init__(self, surface, readings, opens_imperative):
        self.surface = surface
        self.readings = readings  # the tags of each reading, of the word itself, not of a pronoun joined to it
        self.opens_imperative = opens_imperative  # whether it opens a clause in which a verb comes first
        self.next = None

    def __repr__(self):
        return f"Word({self.surface!r}, {self.readings!r})"

    def _addressed(self, reading, number):
        return bool(VERB.search(reading)) and "<p2>" in reading and number in reading

    def speaks(self, number):
        """Whether the word is a verb that says "you" to one person (SINGULAR) or to several (PLURAL): every
        reading of it does, or it can be the imperative and opens a clause where a verb first is one. A word that
        can also be a noun counts there only before an article or a pronoun, as "Ferme les yeux" but not
        "Cuisine italienne"; one that can be a word of any other kind does not count there."""
        if not self.readings:
            return False
        if all(self._addressed(reading, number) for reading in self.readings):
            return True
        if not self.opens_imperative:
            return False
        if not any(self._addressed(reading, number) and "<imp>" in reading for reading in self.readings):
            return False
        if any(re.match(r"<(?:pr|adv|preadv|cnj\w*|det|prn)>", reading) for reading in self.readings):
            return False  # "Entre nous", "Comme toujours"
        named = any(re.match(r"<(?:n|np|adj)>", reading) for reading in self.readings)
        return not named or bool(self.next) and any(re.match(r"<(?:det|prn)>", r) for r in self.next.readings)

    def only_named(self):
        """Whether the word is known only as a noun, so that it cannot say "you"."""
        return bool(self.readings) and all(re.match(r"<(?:n|np)>", reading) for reading in self.readings)


class Analyser:
    def __init__(self, language):
        self._subject_first = language in SUBJECT_FIRST
        package, name = ANALYSERS[language]
        path = DATA / package / name
        if not shutil.which("lt-proc") or not path.exists():
            raise RuntimeError(f"the {language} analyser is missing: install lttoolbox and {package} "
                               "(tools/install-packages.sh test)")
        self._process = subprocess.Popen(["lt-proc", "-a", "-z", str(path)], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE)

    def words(self, text):
        # The analyser's own marks (superblanks, tags, escapes) and placeholders are no words.
        text = re.sub(r"\{[^{}]*\}|[\0\\^$/\[\]{}<>@*#]", " ", text)
        self._process.stdin.write(text.encode() + b"\0")
        self._process.stdin.flush()
        output = b""
        while not output.endswith(b"\0"):
            chunk = self._process.stdout.read1(65536)
            if not chunk:
                raise RuntimeError("the analyser stopped")
            output += chunk
        words, starts_clause = [], True
        for token in TOKEN.findall(output[:-1].decode()):
            surface, *readings = re.split(r"(?<!\\)/", token)
            if readings and readings[0].startswith("*") or not readings and surface.startswith("*"):
                readings = []
            tags = [reading[reading.find("<"):].split("+")[0] if "<" in reading else "" for reading in readings]
            if any(t.startswith(("<sent>", "<lquest>")) for t in tags):
                starts_clause = True
                continue
            if any(t.startswith(("<cm>", "<lpar>", "<rpar>", "<guio>", "<apos>", "<percent>")) for t in tags):
                continue
            words.append(Word(surface.lstrip("*"), tags, starts_clause and self._subject_first))
            starts_clause = False
        for word, following in zip(words, words[1:]):
            word.next = following
        return words


@cache
def analyser(language):
    return Analyser(language) if language in ANALYSERS else None


@cache
def words(language, text):
    """The words of the text with their readings, or None where the language has no analyser here."""
    found = analyser(language)
    return found.words(text) if found else None
