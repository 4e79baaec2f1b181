"""What a word can be in a sentence, from the morphological analysers of Debian's apertium language data.

Each analyser gives every reading of each word of a text: "Raconte" is a first or third person present, or the
singular imperative of "raconter". That tells the person of a verb whose pronoun is left out, which no word list
can for every verb of a language.
"""

import os
import re
import select
import shutil
import subprocess
from functools import cache
from pathlib import Path

DATA = Path("/usr/share/apertium")
PROGRAM = ("lt-proc", "-a", "-z")
# How long an analyser may take over one text: it answers in milliseconds, so one that takes longer has hung.
TIME_LIMIT = 20
# The analyser of each language, and the Debian package that holds it.
ANALYSERS = {
    "French": ("apertium-fr-es", "fr-es.automorf.bin"),
    "Italian": ("apertium-spa-ita", "ita-spa.automorf.bin"),
    "Polish": ("apertium-pol-szl", "pol-szl.automorf.bin"),
    "Portuguese": ("apertium-es-pt", "pt-es.automorf.bin"),
    "Spanish": ("apertium-fr-es", "es-fr.automorf.bin"),
}
VERB = re.compile(r"<(?:vblex|vbser|vbhaver|vbmod|vaux)>")
TOKEN = re.compile(r"\^((?:[^$\\]|\\.)*)\$")
SINGULAR, PLURAL = "<sg>", "<pl>"

# The readings of a verb that, where it opens a clause, can only be a command to one person or to several. French
# verbs always have a subject, so that a clause opened by a verb is an imperative. Elsewhere the subject may be
# left out, so only an imperative tells, and in Italian and Spanish the third person present, which has the form of
# the singular imperative ("Racconta", "Cuenta"), where a card for both opens with it. Brazilian Portuguese says
# "você" and "vocês" with the third person: a clause that opens with that person of a verb speaks to whoever reads,
# as a Spanish command in the third person speaks to "usted" or "ustedes" ("Siéntese", "Cuenten").
COMMANDS = {
    "French": {SINGULAR: r"<imp><p2><sg>", PLURAL: r"<imp><p2><pl>"},
    "Italian": {SINGULAR: r"<p2><sg>|^<vblex><pri><p3><sg>", PLURAL: r"<p2><pl>"},
    "Polish": {SINGULAR: r"<imp><p2><sg>", PLURAL: r"<imp><p2><pl>"},
    "Portuguese": {SINGULAR: r"<imp><p3><sg>", PLURAL: r"^<vblex><(?!pp|ger|inf)\w+><p[23]><pl>"},
    "Spanish": {SINGULAR: r"<imp><p[23]><sg>", PLURAL: r"<p2><pl>|<imp><p3><pl>"},
}
# Where a clause opens within a sentence: after a comma or a colon, and after the words that join two commands.
JOINS = {
    "French": {"et", "puis", "ou", "mais", "ensuite", "alors", "sinon"},
    "Italian": {"e", "poi", "o", "ma", "quindi", "allora"},
    "Polish": {"i", "a", "potem", "albo", "lub", "oraz"},
    "Portuguese": {"e", "depois", "ou", "mas", "então"},
    "Spanish": {"y", "e", "luego", "después", "o", "pero"},
}
# A negation keeps the clause open for the verb that follows it; after it, an Italian infinitive is the singular
# command ("Non dire").
NEGATIONS = {"ne", "n’", "n'", "non", "no", "não", "nie"}
# The words that leave the next one opening its clause: adverbs, and in Portuguese also "where" or "when", as
# "Onde comeram…?" asks "vocês".
TRANSPARENT = {"Portuguese": r"<(?:adv|ij|rel><adv)>"}
# The demonstratives and the times of day and of the week by which a clause can open as with an adverb ("Esta noche
# deja el móvil…", "Ce soir, …", "Questa sera lascia…").
DEMONSTRATIVES = {"este", "esta", "questo", "questa", "ce", "cet", "cette", "esse", "essa", "neste", "nesta",
                  "nesse", "nessa", "w", "we", "ten", "ta", "tego", "tej"}
TIMES = {"noche", "tarde", "mañana", "semana", "finde", "sábado", "domingo", "sera", "notte", "mattina",
         "pomeriggio", "settimana", "weekend", "sabato", "domenica", "soir", "soirée", "matin", "après-midi",
         "semaine", "week-end", "samedi", "dimanche", "noite", "manhã", "sábado", "fim", "wieczór", "wieczorem",
         "rano", "weekend", "sobotę", "niedzielę", "tydzień", "tygodniu"}
# Verbs whose subject comes after them ("Basta un minuto", "Vale tudo"), which are no commands, and the relative
# pronoun that names such a subject ("Vince chi…", "Gana quien…").
SUBJECT_AFTER = {"bastare", "restare", "rimanere", "servire", "mancare", "capitare", "succedere", "toccare",
                 "valere", "importare", "piacere", "sembrare", "bastar", "soler", "caber", "quedar", "faltar",
                 "sobrar", "tocar", "valer", "servir", "costar", "parecer", "importar", "gustar", "acontecer",
                 "custar", "ocorrer", "vincere", "perdere", "ganar", "perder", "ganhar", "vencer", "arrivare",
                 "llegar", "chegar", "esistere", "existir"}
# "Conta solo il pensiero", "Cuenta mucho la intención": before an adverb of degree, "count" means "matter", and
# what matters follows it.
MATTERS = {"contare", "contar"}
DEGREE = {"solo", "soltanto", "molto", "poco", "tanto", "davvero", "più", "sólo", "mucho", "más", "só", "muito",
          "mais", "bastante"}
# Portuguese verbs that ask about things rather than people ("Tem que ser hoje?", "Dá para ir a pé?").
IMPERSONAL = {"ser", "estar", "haver", "ter", "dar", "fazer"}
WHOEVER = {"chi", "quien", "quienes", "quem", "celui", "celle", "ceux", "celles", "quiconque"}
# The words before a Portuguese "seu" by which it says "his", "her" or "their", not "your".
THIRD_PERSON = {"cada", "quem", "ele", "ela", "eles", "elas", "outro", "outra"}
# The pronouns that Italian joins to the end of a command ("Mandagli", "Raccontamelo"), which its analyser does
# not know so joined.
ITALIAN_ENCLITICS = r"(?:glie|[mtcvs]e)(?:lo|la|li|le|ne)|gli|lo|la|li|le|ne|mi|ti|ci|vi|si"
# Verbal prefixes of Italian, longest first.
ITALIAN_PREFIXES = ("sopra", "sotto", "stra", "dis", "rim", "pre", "con", "com", "tra", "ri", "re", "in", "im", "s")
# Verbal prefixes of Polish, by which a verb that the analyser lacks ("Zatańcz") is found from one it knows.
POLISH_PREFIXES = ("prze", "przy", "roz", "pod", "nad", "od", "do", "na", "za", "po", "wy", "ob", "u", "s", "z",
                   "w", "o")


class Word:
    def __init__(self, surface, lemmas, readings, clitics):
        self.surface = surface
        self.lemmas = lemmas
        self.readings = readings  # the tags of each reading, of the word itself, not of a pronoun joined to it
        self.clitics = clitics  # for each reading, the tags of the pronouns joined to it, as in "siéntate"
        self.opens = False  # whether it opens a sentence, or follows only a negation or adverbs that do
        self.joined = False  # whether it opens a clause within a sentence, after a comma, a colon or an "and"
        self.negated = False
        self.subject_before = False  # whether an earlier verb of its sentence has a subject of its own
        self.question = False  # whether its sentence asks
        self.sentence = 0
        self.clause = 0  # which clause of the text it stands in, as commas, colons and "and" divide them
        self.fronted = False  # whether its clause stands before a comma or a colon
        self.previous = self.next = None

    def __repr__(self):
        return f"Word({self.surface!r}, {self.readings!r})"

    def has(self, pattern):
        return any(re.search(pattern, reading) for reading in self.readings)

    def addresses(self, reading, number):
        return bool(VERB.search(reading)) and "<p2>" in reading and number in reading

    def joined_to(self, number):
        """Whether a pronoun joined to the word says "you" in that number in every reading ("siéntate")."""
        def says(clitics):
            return any("<p2>" in clitic and number in clitic for clitic in clitics)

        return bool(self.clitics) and all(says(clitics) for clitics in self.clitics)

    def may_be_joined_to(self, number):
        """Whether it does so in any reading ("Daos")."""
        return any("<p2>" in clitic and number in clitic for clitics in self.clitics for clitic in clitics)

    def is_finite_verb(self):
        return bool(self.readings) and all(VERB.search(r) and re.search(r"<p[13]>", r) for r in self.readings)


class Analyser:
    def __init__(self, language, program=PROGRAM):
        self.language = language
        package, name = ANALYSERS[language]
        path = DATA / package / name
        if not shutil.which(program[0]) or not path.exists():
            raise RuntimeError(f"the {language} analyser is missing: install lttoolbox and {package} "
                               "(tools/install-packages.sh test)")
        self._process = subprocess.Popen([*program, str(path)], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def _tokens(self, text):
        """The analyser's answer for one text: a (surface, readings) for each of its tokens."""
        self._process.stdin.write(text.encode() + b"\0")
        self._process.stdin.flush()
        output = b""
        while not output.endswith(b"\0"):
            ready, _, _ = select.select([self._process.stdout], [], [], TIME_LIMIT)
            chunk = os.read(self._process.stdout.fileno(), 65536) if ready else None
            if not chunk:
                self._process.kill()
                self._process.communicate()
                analyser.cache_clear()
                what = "stopped" if chunk == b"" else f"gave no answer within {TIME_LIMIT} seconds"
                raise RuntimeError(f"the {self.language} analyser ({' '.join(self._process.args)}) {what}")
            output += chunk
        tokens = []
        for token in TOKEN.findall(output[:-1].decode()):
            surface, *readings = re.split(r"(?<!\\)/", token)
            if readings and readings[0].startswith("*") or not readings and surface.startswith("*"):
                readings = []
            tokens.append((surface.lstrip("*"), readings))
        return tokens

    def _second_looks(self, tokens):
        """Readings for the words that the analyser misses: Italian verbs with a pronoun joined ("Siediti",
        "Sedetevi"), which it knows only bare, and Polish verbs with a prefix that it knows only without one."""
        guesses = {}
        for surface, readings in tokens:
            tags = [reading[reading.find("<"):] for reading in readings]
            if self.language == "Italian" and re.fullmatch(r"\w{3,}[tv]i", surface) and \
                    all(re.match(r"<vblex><(?:pp|inf)>", tag) for tag in tags):
                guesses[surface] = (surface[:-2], "<prn><enc><p2><mf>" + (SINGULAR if surface[-2] == "t" else PLURAL))
            if self.language == "Polish" and not readings:
                for prefix in POLISH_PREFIXES:
                    if surface.casefold().startswith(prefix) and len(surface) > len(prefix) + 2:
                        guesses.setdefault(surface, (surface[len(prefix):], None))
        found = self._italian_looks(tokens) if self.language == "Italian" else {}
        if not guesses:
            return found
        answers = self._tokens(" ".join(stem for stem, _ in guesses.values()))
        for (surface, (stem, clitic)), (_, readings) in zip(guesses.items(), answers):
            verbs = [reading for reading in readings if VERB.search(reading)]
            if verbs:
                found[surface] = ([reading + ("+" + clitic if clitic else "") for reading in verbs])
        return found

    def _italian_looks(self, tokens):
        """Readings for the Italian verbs that the analyser does not know: commands with a pronoun joined
        ("Mandagli", "Raccontatelo"), as only a command takes a pronoun at its end and its singular is spelled as
        the present of "you" or, for verbs in "-are", of the third person; and verbs with a prefix that it knows
        only without ("rimpiangete"). Of the ways to part a word, the first that leaves a verb counts."""
        splits = {}
        for surface, readings in tokens:
            if not readings and re.fullmatch(r"\w+", surface):
                splits[surface] = [(surface[:end], True) for end in range(len(surface) - 2, 2, -1)
                                   if re.fullmatch(ITALIAN_ENCLITICS, surface[end:], re.IGNORECASE)] + \
                                  [(surface[len(prefix):], False) for prefix in ITALIAN_PREFIXES
                                   if surface.casefold().startswith(prefix) and len(surface) > len(prefix) + 3]
        stems = [stem for parts in splits.values() for stem, _ in parts]
        if not stems:
            return {}
        # A full stop between the stems keeps the analyser from taking two of them as one expression.
        answers = iter([readings for _, readings in self._tokens(" . ".join(stems)) if readings != [".<sent>"]])
        found = {}
        for surface, parts in splits.items():
            for stem, command in parts:
                readings = next(answers)
                if command:
                    readings = [re.sub(r"<(?:imp|pri)><p(?:[23]><sg|2><(pl))>.*",
                                       lambda m: f"<imp><p2><{m[1] or 'sg'}>", reading) + "+<prn><enc>"
                                for reading in readings
                                if re.search(r"^[^<]*<vblex><(?:imp|pri)><p(?:[23]><sg|2><pl)>", reading)]
                verbs = [reading for reading in readings if VERB.search(reading)]
                if verbs and surface not in found:
                    found[surface] = verbs
        return found

    def words(self, text):
        # The analyser's own marks (superblanks, tags, escapes) and placeholders are no words.
        text = re.sub(r"\{[^{}]*\}|[\0\\^$/\[\]{}<>@*#]", " ", text)
        tokens = self._tokens(text)
        second = self._second_looks(tokens)
        words, opens, joined, negated, subject, subordinate, main_subject = [], True, False, False, False, False, False
        timed = False  # whether the last word was a demonstrative, as in "Esta noche"
        sentence = clause = 0
        asking = set()
        for surface, readings in tokens:
            readings = second.get(surface, readings)
            if self.language == "Italian":
                # The analyser lacks the imperative of some verbs in "-are", which is spelled as their third person
                # present: "respira", as "parla".
                readings = readings + [reading.replace("<pri><p3>", "<imp><p2>") for reading in readings
                             if re.fullmatch(r"[^<+]*are<vblex><pri><p3><sg>", reading, re.IGNORECASE) and
                             reading.replace("<pri><p3>", "<imp><p2>") not in readings]
            lemmas = [reading[:reading.find("<")].casefold() for reading in readings if "<" in reading]
            parts = [reading[reading.find("<"):].split("+") if "<" in reading else [""] for reading in readings]
            tags = [part[0] for part in parts]
            clitics = [[clitic[clitic.find("<"):] for clitic in part[1:]] for part in parts]
            if any(t.startswith(("<sent>", "<lquest>")) for t in tags):
                if surface == ":":
                    for word in words:
                        word.fronted = word.fronted or word.clause == clause
                clause += 1
                if surface in (":", ";"):
                    # What follows a colon is a clause of its own: "Un litigio non è una guerra: ascolta…"
                    joined, subject, subordinate = True, False, False
                else:
                    if "?" in surface:
                        asking.add(sentence)
                    opens, joined, subject, subordinate, sentence = True, False, False, False, sentence + 1
                continue
            if any(t.startswith("<cm>") for t in tags):
                for word in words:
                    word.fronted = word.fronted or word.clause == clause
                # The subject of a clause that "if" or "when" opened ends with it: "Quand ça chauffe, respire".
                subject = main_subject if subordinate else subject
                joined, subordinate, clause = True, False, clause + 1
                continue
            if any(t.startswith(("<lpar>", "<rpar>", "<guio>", "<apos>", "<percent>")) for t in tags):
                continue
            word = Word(surface, lemmas, tags, clitics)
            word.opens, word.joined, word.negated = opens, joined, negated
            word.subject_before = subject or subordinate
            word.sentence, word.clause = sentence, clause
            words.append(word)
            folded = surface.casefold()
            if folded in NEGATIONS:
                negated = True
            elif folded in JOINS.get(self.language, ()):
                joined, negated, clause = True, False, clause + 1
                continue
            elif negated and any(t.startswith("<prn><pro>") for t in tags):
                pass  # the pronoun that a negation puts before its verb: "Não se esqueça", "No se lo digas"
            elif (opens or joined) and (folded in DEMONSTRATIVES or timed and folded in TIMES):
                pass  # a time that opens the clause, as an adverb would: "Esta noche deja el móvil…"
            elif not (tags and all(re.match(TRANSPARENT.get(self.language, r"<(?:adv|ij)>(?!<itg>)"), t)
                                   for t in tags) and (opens or joined)):
                opens = joined = negated = False
            # A verb of the third or first person has a subject, and so has one whose subject follows it and a
            # clause that "who" or "that" opens; one that "if" or "when" opens ends at the next comma.
            when = word.opens and word.has(r"^<rel><adv>")  # "Quand ça chauffe, …"
            subject = subject or word.is_finite_verb() and not word.has(r"<imp>|<p2>") or \
                word.has(r"^<(?:rel|prn><itg)") and not when or \
                bool(set(lemmas) & SUBJECT_AFTER) and word.has(r"<p3>")  # "«Ti ho pensato» basta e avanza"
            if not subordinate and (word.has(r"^<cnjsub>") or when):
                main_subject, subordinate = subject, True
            timed = folded in DEMONSTRATIVES
        for word, following in zip(words, words[1:]):
            word.next, following.previous = following, word
        for word in words:
            word.question = word.sentence in asking
        return words


class Reading:
    """The words of one text in one language, and what they tell of who is spoken to."""

    def __init__(self, language, words):
        self.language = language
        self.words = words

    def _all(self, surface):
        """The words of a surface, also where the analyser takes it together with others ("a sua")."""
        return [word for word in self.words if surface.casefold() in word.surface.casefold().split()]

    def only_named(self, surface):
        """Whether the analyser knows the word only as a noun, so that it cannot say "you"."""
        found = self._all(surface)
        return bool(found) and all(word.readings and all(re.match(r"<(?:n|np)>", r) for r in word.readings)
                                   for word in found)

    def knows(self, surface):
        return any(word.readings for word in self._all(surface))

    def knows_in_second_person(self, surface):
        return any(word.has("<p2>") for word in self._all(surface))

    def named_here(self, surface):
        """Whether a word that can be a possessive or a noun ("ton") is the noun wherever it stands: after an
        adjective, or before a word that no noun can be."""
        def noun(word):
            after = word.previous and word.previous.has(r"^<adj>") and not word.previous.has(r"^<(?:det|prn)>")
            return after or bool(word.next) and not word.next.has(r"^<(?:n|np|adj)>")

        found = self._all(surface)
        return bool(found) and all(noun(word) for word in found)

    def before_name(self, surface):
        """Whether a word stands before a name wherever it stands ("Seu Jorge")."""
        found = self._all(surface)
        return bool(found) and all(word.next and word.next.surface[:1].isupper() and (
            not word.next.readings or all(reading.startswith("<np>") for reading in word.next.readings))
            for word in found)

    def before_plural(self, surface):
        """Whether a word that can be a pronoun or a demonstrative ("ci") is the demonstrative wherever it stands:
        before a plural or a preposition ("ci sąsiedzi", "ci z pracy")."""
        found = self._all(surface)
        return bool(found) and all(word.next and word.next.has(r"^<(?:n|adj|det)>.*<pl>.*<nom>|^<pr>")
                                   for word in found)

    def third_person_before(self, surface):
        """Whether the sentence gives a word that can say "your" or "their" ("seu") a subject in the third person
        before it: a plural verb, "cada um", "quem", "ele", "ela"."""
        found = self._all(surface)
        if not found:
            return False
        earlier = [word for word in self.words[:self.words.index(found[0])] if word.sentence == found[0].sentence]
        parts = found[0].surface.casefold().split()  # "Cada um na sua", as the analyser takes it
        return any(word.has(r"^<vblex>.*<p3><pl>") or set(word.surface.casefold().split()) & THIRD_PERSON
                   for word in earlier) or bool(set(parts[:parts.index(surface.casefold())]) & THIRD_PERSON)

    def speaker(self, number):
        """The first word that says "you" to one person (SINGULAR) or to several (PLURAL): a verb whose every
        reading does or that has a pronoun joined that does, or a command that opens a clause."""
        for word in self.words:
            if word.surface[:1].isupper() and not word.opens:
                continue  # a name or a title: "o das Sobras Suspeitas"
            if self.language != "Portuguese" and word.readings and \
                    all(word.addresses(reading, number) for reading in word.readings):
                return word.surface
            # The Italian analyser also takes participles for a verb with a pronoun joined ("contestati").
            if word.joined_to(number) and (self.language != "Italian" or word.opens or word.joined):
                return word.surface
            if self._commands(word, number) or self._describes(word, number) or \
                    self.language == "Portuguese" and self._asks(word, number):
                return word.surface
        return None

    def _describes(self, word, number):
        """Whether a question without a verb asks after the reader by an adjective that opens it, whose gender and
        number show how many it is said to: "Prête pour une soirée ?", "Gotowi?"."""
        if not (word.opens and word.question and word.has(rf"^<(?:adj|vblex><pp)><(?!mf>)[a-z]+>.*{number}")) or \
                word.has(r"^<(?:det|prn|adv|num|cnj\w*|pr)>|<pos>|<p[123]>.*\+"):
            return False  # "Impossible de choisir ?", "Même au plus fort…", "Quale?", "¿Tuyos?", "Immaginati…"
        following = word.next if word.next and word.next.sentence == word.sentence else None
        return (not following or following.has(r"^<pr>")) and not any(
            other.sentence == word.sentence and other is not word and other.readings and
            all(VERB.search(reading) and re.search(r"<p[123]>", reading) for reading in other.readings)
            for other in self.words)

    def _asks(self, word, number):
        """Whether a Portuguese question asks "vocês" or "você" by its verb: a plural verb in a question that names
        nobody else in the plural and has no verb before it ("Do que mais sentem falta?", not "Que livro você queria
        que lessem…?"), or a singular one that opens it before the verb
        or the "de" or "que" that it governs ("Quer dar risada?", "Lembra do primeiro show?")."""
        if not word.question or not word.readings or set(word.lemmas) & SUBJECT_AFTER:
            return False
        if number == PLURAL:
            earlier = self.words[:self.words.index(word)]
            return all(re.match(r"<(?:vblex|vbmod|vbser|vbhaver)><(?!pp|ger|inf)\w+><p3><pl>", reading)
                       for reading in word.readings) and not any(
                other.sentence == word.sentence and other.has(r"^<(?:n|np|prn|det)>.*<pl>") for other in self.words) \
                and not any(other.sentence == word.sentence and other.is_finite_verb() for other in earlier)
        following = word.next
        return word.opens and not set(word.lemmas) & IMPERSONAL and bool(following) and \
            word.has(r"^<(?:vblex|vbmod)><(?:pri|pii|ifi|cni|fti)><p3><sg>") and (
                following.has(r"^<vblex><inf>") and not set(following.lemmas) & {"ser", "estar", "haver"} or
                following.surface.casefold() in ("de", "do", "da", "dos", "das", "que"))

    def _commands(self, word, number):
        """Whether the word is a command that opens a clause. A word that can also be a noun counts only before an
        article or a pronoun, as "Ferme les yeux" but not "Cuisine italienne"; one that can be a word of any other
        kind does not count."""
        language = self.language
        pattern = COMMANDS.get(language, {}).get(number)
        if not pattern or not (word.opens or word.joined):
            return False
        if word.joined and (word.subject_before or language == "Polish"):
            return False  # "Chacun choisit un souvenir, puis raconte pourquoi"
        if language == "Italian" and number == SINGULAR and word.negated and word.has(r"^<vblex><inf>"):
            return True  # "Non dire niente"
        other = PLURAL if number == SINGULAR else SINGULAR
        if not word.has(pattern) or word.may_be_joined_to(other) or word.has(rf"{VERB.pattern}.*<p2>{other}"):
            return False  # "Daos", "parlatene"
        if word.next and set(word.next.surface.casefold().split()) & WHOEVER:
            return False  # "Gagne celui qui…"
        if word.surface.casefold() in ("viva", "vivan") and not word.has(r"<p2>"):
            return False  # the wish "¡Viva el amor!", whose subject follows
        if language in ("Italian", "Spanish", "Portuguese"):
            if word.question and word.has(r"<pri><p3><sg>"):
                return False  # "¿Dónde acaba lo privado?"
            if number == PLURAL and word.previous and word.previous.has("<itg>") and any(
                    w.sentence == word.sentence and w.has(r"^<(?:n|prn)>.*<pl>") for w in self.words):
                return False  # "Onde moram seus pais?"
            if word.joined and word.has(r"^<vb(?:ser|haver)>"):
                return False  # "seja em casa, seja fora", "tenha sido ontem ou há anos"
            if set(word.lemmas) & SUBJECT_AFTER:
                return False
            if set(word.lemmas) & MATTERS and word.next and word.next.surface.casefold() in DEGREE:
                return False  # "Conta solo il pensiero"
            if number == SINGULAR and word.joined and not word.has(r"<imp>|<p2>"):
                return False
            later = word.next
            while later and later.sentence == word.sentence:
                if set(later.surface.casefold().split()) & WHOEVER:
                    return False
                later = later.next
        if any(re.match(r"<(?:pr|adv|preadv|cnj\w*|det|prn|num|ij)>", reading) for reading in word.readings):
            return False  # "Entre nous", "Comme toujours"
        named = any(re.match(r"<(?:n|np|adj)>", reading) for reading in word.readings)
        following = word.next
        if not named:
            return True
        if not following:
            return False
        # A French command names whom it is for with "à" ("Montre à l’autre"), which a noun rarely takes.
        if language == "French" and following.surface.casefold() in ("à", "au", "aux"):
            return True
        if following.has(r"^<(?:det|prn|num)>") and not following.has(r"^<pr>"):
            return True
        # A noun opens a clause with its article; one that opens it bare, before a preposition or an
        # adverb, is the verb of a clause that has no other ("Balla con l’altra persona", "leggi ad alta voce"),
        # unless the clause stands before a comma or a colon as a phrase of its own ("Cuenta atrás: tenéis un
        # minuto", "Montre en main, vous avez…").
        return following.has(r"^<(?:pr|adv)>") and not word.fronted and not any(
            other is not word and other.clause == word.clause and other.has(rf"{VERB.pattern}.*<p[123]>") and
            not other.has(r"^<(?:adv|pr|adj|det|prn|cnj\w*|num)>") for other in self.words)


@cache
def analyser(language):
    return Analyser(language) if language in ANALYSERS else None


@cache
def reading(language, text):
    """The words of the text with their readings, or None where the language has no analyser here."""
    found = analyser(language)
    return Reading(language, found.words(text)) if found else None


def check_all():
    """Starts every analyser, so that a missing one is reported before anything relies on it."""
    for language in ANALYSERS:
        analyser(language)
