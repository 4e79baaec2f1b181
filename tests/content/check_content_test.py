#!/usr/bin/env python3
"""Breaks a copy of the real content in one way after another; the check must report each."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from check_content import BOTH, ONE, addressing, find_problems

FIRST = None
REMOVED = None

# (kind, id or text key of the record or a tuple of ids, changed fields or REMOVED, the start of the problem, words
# in the rest of it)
# "{id}" stands for the changed record's id.
BROKEN_RECORDS = [
    ("Stat", 2, {"int_ID": 1}, "File_Stat.txt: id 1: int_ID", "already used"),
    ("Stat", 2, {"bln_Is_Enabled": "yes"}, "File_Stat.txt: id 2: bln_Is_Enabled", "type"),
    ("Stat", 2, {"str_Description_Loc": "Nope"}, "File_Stat.txt: id 2: str_Description_Loc", "File_Loc_English"),
    ("Section", 1004, {"lstint_Specific_ActivityID": [101, 77]}, "File_Section.txt: id 1004", "77 is not in"),
    ("Activity", 101, {"str_GameRule_Name": "pack_turn"}, "File_Activity.txt: id 101: str_GameRule_Name", "not in"),
    ("Browse", 1, {"str_Illustration_Sprite_Name": "Nope"}, "File_Browse.txt: id 1", "File_GameSprite"),
    ("GameSprite", -1, {"str_FileName": "nope"}, "File_GameSprite.txt: id -1: str_FileName", "does not exist"),
    ("Score_Card", FIRST, {"lstinfo_G_Description": [{"str_Type": "Image", "str_Value": "Nope"}]},
     "File_Score_Card.txt: id {id}: str_Value", "File_GameSprite"),

    ("Loc_Polish", "Card_10101", REMOVED, "File_Loc_Polish.txt: id {id}: str_Key", "missing"),
    ("Loc_German", "Section_Daily_Name", {"str_Description": "Frage"}, "File_Loc_German.txt: id {id}", "placeholders"),
    ("Loc_French", "Card_10101", {"str_Description": "{p_moi} ?"}, "File_Loc_French.txt: id {id}", "stray brace"),
    ("Daily", FIRST, {"str_Main_Description_Loc": "Section_Daily_Name"}, "File_Daily.txt: id {id}", "fills {0}"),
    ("Loc_German", "Daily_4", {"str_Description": "Zeichne dein Gegenüber."}, "File_Daily.txt: id 4", "'dein'"),
    ("Loc_Spanish", "Daily_1", {"str_Description": "¿Qué sonido os encanta?"}, "File_Daily.txt: id 1", "'os'"),
    ("Loc_English", "Section_Label_RefreshRate_Day", REMOVED, "File_Label.txt: id 2", "needs the text"),
    ("Loc_English", "MoreInfo_Features_Hint_WithLimit", REMOVED, "File_MoreInfo.txt: id 2", "needs the text"),
    ("Loc_Italian", "MoreInfo_Parent-Status_3", {"str_Description": "No"}, "File_MoreInfo_Options.txt", "Italian"),

    ("Browse", 1, {"str_Color_Hex_Background": "#12345"}, "File_Browse.txt: id 1", "not a colour"),
    ("Activity", 101, {"bln_Use_Dark_Mode": False}, "File_Activity.txt: id 101: str_Color_Hex", "contrast"),
    ("Label", 1, {"str_Background_Color_Hex": "#FCC"}, "File_Label.txt: id 1", "contrast"),

    ("Card", 10101, {"str_Card_Type": "Choice"}, "File_Card.txt: id 10101: str_Card_Type", "none of"),
    ("Card", 10101, {"str_Card_Type": "Spinner"}, "File_Card.txt: id 10101", "two or more options"),
    ("Card", 10102, {"str_Main_Description_Loc": "Card_10101"}, "File_Card.txt: id 10102", "repeats id 10101"),
    ("Loc_English", "Card_20101", {"str_Description": "Go on, {p_me}."}, "File_Card.txt: id 20101", "nobody's turn"),
    ("Loc_French", "Card_10101", {"str_Description": "Dis-le. Dis-le autrement. Dis-le autrement."},
     "File_Loc_French.txt: id {id}", "twice in a row"),
    ("Loc_German", "Card_10103", {"str_Description": "Erfindet ein Wort, das nur du verstehst."},
     "File_Loc_German.txt: id {id}", "card for both"),
    ("Loc_German", "Card_15601", {"str_Description": "Nenn deine Lieblingsfrucht."}, "File_Loc_German.txt: id {id}",
     "card for both"),
    ("Loc_Spanish", "Card_15101", {"str_Description": "¿Quién de los dos haría tu maleta?"},
     "File_Loc_Spanish.txt: id {id}", "card for both"),
    ("Loc_English", "Card_10103", {"str_Description": "Write yourself a dictionary of words only you two know."},
     "File_Loc_English.txt: id {id}", "card for both"),
    ("Loc_French", "Card_10103", {"str_Description": "Rédigez les trois premières entrées de ton dictionnaire."},
     "File_Loc_French.txt: id {id}", "card for both"),
    ("Loc_Italian", "Card_10103", {"str_Description": "Scrivete tre voci del dizionario che hai inventato."},
     "File_Loc_Italian.txt: id {id}", "card for both"),
    ("Loc_Polish", "Card_10103", {"str_Description": "Ułóżcie trzy hasła do słownika, który zna twoja rodzina."},
     "File_Loc_Polish.txt: id {id}", "card for both"),
    ("Loc_Portuguese", "Card_15101", {"str_Description": "Quem levaria a tua mala com nove mudas de roupa?"},
     "File_Loc_Portuguese.txt: id {id}", "card for both"),
    ("Loc_French", "Card_10103", {"str_Description": "Raconte votre premier rendez-vous."},
     "File_Loc_French.txt: id {id}", "card for both: 'Raconte'"),
    ("Loc_Polish", "Card_10103", {"str_Description": "Narysuj wasz wymarzony dom."}, "File_Loc_Polish.txt: id {id}",
     "card for both: 'Narysuj'"),
    ("Loc_Italian", "Daily_1", {"str_Description": "Che cosa vi ha fatto sorridere oggi?"}, "File_Daily.txt: id 1",
     "'vi'"),
    ("Loc_Spanish", "Daily_37", {"str_Description": "Haz una lista de canciones."}, "File_Daily.txt: id 37",
     "'Haz'"),
    ("Loc_Polish", "Activity_113_Tail", {"str_Description": "Jeśli kłótnie budzą w tobie strach, zadzwoń."},
     "File_Activity.txt: id 113: str_Intro_Tailing_Description_Loc", "'tobie'"),
    ("Loc_German", "Activity_101_Intro", {"str_Description": "Erzähle, was dich bewegt."},
     "File_Activity.txt: id 101: str_Intro_Description_Loc", "'Erzähle'"),
    ("Activity", 102, {"int_ID": 199}, "File_Activity.txt: id 199", "no enabled card"),
    ("Card", (20601, 20602, 20603), REMOVED, "File_Activity.txt: id 206", "cannot count 4 cards"),
    ("Quiz_Card", FIRST, REMOVED, "File_Activity.txt: id 301", "equally many"),
    ("Quiz_Feedback", FIRST, {"bln_Is_Enabled": False}, "File_Activity.txt: id 301", "no enabled feedback"),
    ("Score_Feedback", FIRST, REMOVED, "File_Score_Card.txt", "feedback"),
    ("Score", FIRST, {"bln_G_Has_Skip": True, "int_G_Skip_Step": 2, "int_G_Steps_Default": 2},
     "File_Score.txt: id {id}: int_G_Skip_Step", "default step"),

    ("Activity", 600, {"str_RefreshRate_Name": ""}, "File_Activity.txt: id 600: str_RefreshRate_Name", "604800"),
    ("Refresh_Rate", 1, {"str_Date_Start": "2999-01-01 00:00:00"}, "File_Refresh_Rate.txt: id 1", "in the past"),
    ("Section", 1001, REMOVED, "File_Section.txt", "must list the 'Goal' activity"),
    ("Section", 1004, {"lstint_Specific_ActivityID": [101, 500]}, "File_Activity.txt: id 500", "more than one"),
    ("Section", 1004, {"lstint_Specific_ActivityID": [116]}, "File_Activity.txt: id 101", "the first activity"),
    ("Section", 2101, {"lstint_Specific_ActivityID": [101]}, "File_Activity.txt: id 101", "not by 2"),
    ("Section", 3000, {"str_Type_Contains": "Specific"}, "File_Section.txt: id 3000", "personal picks"),
    ("Section", 3000, {"int_Display_Priority": 45}, "File_Section.txt: id 3000", "before the weekly picks"),
    ("Section", 1005, {"lstint_Specific_ActivityID": [201, 155]}, "File_Section.txt: id 1005", "in section 1004"),
    ("Activity", 155, {"bln_Is_Part_Section_Weekly": True}, "File_Section.txt: id 1004", "drawn for the picks"),
    ("Section_P_Sort", 1, {"lstint_Welcome_Section_ActivityID": [118, 151, 116]}, "File_Section.txt: id 1004",
     "drawn for the picks"),
    ("Section", 1100, {"int_Display_Priority": 999}, "File_Section_View.txt: id 1101", "too late"),
    ("Section", 1004, {"int_Dependency_Section_Finished_ID": 3000}, "File_Section.txt: id 1004", "also blocks"),
    ("Section_View", 1104, REMOVED, "File_Section.txt: id 1104", "every launch"),
    ("Section_P_Sort", 3, REMOVED, "File_Section_P_Sort.txt", "'Learn'"),

    ("Achievement", 1, {"lstflt_Requirement_Amount": [3, -1]}, "File_Achievement.txt: id 1", "must rise"),
    ("Achievement", 22, {"lstflt_Requirement_Amount": [1, 500]}, "File_Achievement.txt: id 22", "can be reached"),
    ("Achievement", 2, {"str_Trigger": "Streak_Longest"}, "File_Achievement.txt: id 2", "only one"),
    ("Notification", 20, {"int_ID": 14}, "File_Notification.txt: id 14", "share ids"),
    ("Profile", 1, {"str_Language_Pref": "English"}, "File_Profile.txt: id 1: str_Language_Pref", "empty"),
]

# Every word by which each language says "you" to one partner and to both, and texts that say it to nobody: what
# only looks like an address word, and quoted speech.
ADDRESS_FORMS = {
    "English": ("yourself",
                "yourselves, you two, both of you, you both, each of you",
                ["What do you miss?", "Say “Tell me about yourself” as a stranger would.",
                 "Say ‘Tell me about yourself’ as a stranger would.", "A do-it-yourself evening.",
                 "Don’t say ‘yourself’."]),
    "French": ("tu te t’ t' toi ton ta tes tien tienne tiennes",
               "vous votre vos vôtre vôtres",
               ["Sur quel ton ?", "Quand le ton monte, on respire.", "Le tonton arrive.", "Je tiens parole.",
                "Le tien, le mien.", "Ton sur ton.", "Cuisine italienne"]),
    "German": ("du dich dir dein deine deinem deinen deiner deines bist hast wirst warst wärst kannst könntest "
               "willst wolltest magst möchtest musst müsstest sollst solltest darfst dürftest weißt wüsstest "
               "würdest hättest erzähl erzähle nenn nenne sag zeig zeige beschreib beschreibe schreib schreibe "
               "denk denke überleg überlege schau hör höre frag gib nimm lies such wähl wähle lass mach mache "
               "erinnere verrate erfinde komm sieh sprich vergiss triff hilf wirf",
               "euch euer eure eurem euren eurer eures seid habt wart wärt könnt wollt mögt müsst sollt dürft wisst "
               "würdet hättet",
               ["Was sagt der Hund dazu?", "Er hat ihr geholfen.", "Dubai ist weit.", "Sagt „Du zuerst!“",
                "Ich erzähle es morgen.", "Die Stelle, der Plan, das Spiel.", "Das Du kam spät."]),
    "Italian": ("tu ti te tuo tua tuoi tue hai avevi eri puoi vuoi sai devi fai stai vai potresti vorresti dovresti "
                "saresti avresti faresti sceglieresti preferiresti dimmi fammi dammi raccontami mostrami spiegami",
                "voi vostro vostra vostri vostre siete avete eravate potete volete sapete dovete potreste vorreste "
                "dovreste sareste avreste fareste scegliereste preferireste ditemi raccontateci vi",
                ["Le foreste del nord.", "Sei scomparti per gli attrezzi.", "Un tè con le amiche.",
                 "Parla solo chi lo tiene."]),
    "Polish": ("ty ci cię ciebie tobie tobą twój twoja twoje twojego twojej twojemu twoim twoją twoi twoich twoimi "
               "twe twego twej twym twą jesteś byłeś byłaś zrobiłbyś zrobiłabyś żebyś masz znasz chcesz możesz "
               "lubisz myślisz słyszysz powiedz opowiedz pokaż wybierz zrób wymień pomyśl wyobraź zastanów spróbuj "
               "zdradź wskaż dokończ nazwij zgadnij",
               "wy wam was wami wasz wasza wasze waszego waszej waszym waszymi wasi jesteście macie byliście "
               "byłyście zrobilibyście",
               ["Rodzina to ci, którzy nas wychowali.", "To ci sami ludzie.", "Nasz dom stoi.", "Tomasz gotuje.",
                "Mysz w spiżarni.", "Ktoś coś kiedyś powiedział.", "Ci ludzie jedzą gulasz.", "Kiedyś {p_me}."]),
    "Portuguese": ("tu você te ti contigo teu tua teus tuas",
                   "vocês vós convosco vosso vossa vossos vossas",
                   ["Até amanhã.", "Um chá com torradas.", "Digam “Te amo” baixinho."]),
    "Spanish": ("tú tu tus te ti contigo tuyo tuya tuyos tuyas usted eres fuiste estás estabas has habías tienes "
                "tenías puedes podías quieres querías sabes sabías vas haces hiciste harías podrías dime cuéntame "
                "hazme dame",
                "vosotros vosotras ustedes os vuestro vuestra vuestros vuestras sois erais fuisteis estáis habéis "
                "tenéis podéis queréis sabéis vais hacéis haríais podríais dejasteis perdisteis decidme contadme",
                ["Las estanterías del salón.", "Una tarde de té.", "Mi tío dice «¿Tú qué sabes?»",
                 "Las alegrías pequeñas.", "Gana quien acierte tres primero.", "Para calentar, una palabra."]),
}

# Texts whose verbs tell who is spoken to where no pronoun does; those for both say "you" to one partner only in
# what they quote or by a word that only looks like an address.
ADDRESSED = [
    ("French", "Raconte votre premier rendez-vous.", ONE),
    ("French", "Ferme les yeux et écoutez.", ONE),
    ("French", "Décrivez la soirée, puis dis-moi tout.", ONE),
    ("French", "Changez de ton.", BOTH),
    ("French", "Dites « Tu viens ? »", BOTH),
    ("German", "Erzähle von eurem ersten Date.", ONE),
    ("German", "Seid ihr schon per Du?", BOTH),
    ("Italian", "Descrivi la vostra serata ideale.", ONE),
    ("Italian", "Che cosa vi ha fatto sorridere oggi?", BOTH),
    ("Italian", "Dite «Ti amo» in tre lingue.", BOTH),
    ("Polish", "Narysuj wasz wymarzony dom.", ONE),
    ("Polish", "Co pamiętacie z pierwszej randki?", BOTH),
    ("Polish", "Ugotujcie razem gulasz.", BOTH),
    ("Polish", "Powiedzcie „Kocham cię” szeptem.", BOTH),
    ("Spanish", "Haz una lista de tres cosas.", ONE),
    ("Spanish", "¿Qué recordáis de aquel día?", BOTH),
    ("Spanish", "Recordad las alegrías.", BOTH),
]

SOURCES = {
    "src/a.cpp": 'show("Cpp_Key"_loc, "Activity_Type_Game"_loc, "Plain");\n// For example "Comment"_loc.',
    "ui/A.qml": 'Label { key: "Qml-Key"; name: "Plain" }\n'
                'text: Loc.text("Call_Key", "Argument")\n'
                'key: mode === "Plain" ? "Then_Key" : "Else_Key"\n'
                'key: "Stem_" + name + "_Suffix"',
}


class CheckContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(PROJECT / "content", self.root / "content")

    def file_of(self, kind):
        return self.root / "content" / "Files" / f"File_{kind}.txt"

    def problems_with(self, kind, which, changes):
        """The changed record's id and the problems found, leaving the copy as it was."""
        path = self.file_of(kind)
        intact = path.read_bytes()
        document = json.loads(intact)
        (records,) = document.values()
        chosen = [r for r in records if which is FIRST or which in (r["int_ID"], r.get("str_Key"))
                  or (isinstance(which, tuple) and r["int_ID"] in which)]
        record = chosen[0]
        for each in chosen if isinstance(which, tuple) else [record]:
            if changes is REMOVED:
                records.remove(each)
            else:
                each.update(changes)
        path.write_text(json.dumps(document))
        try:
            return record["int_ID"], find_problems(self.root)
        finally:
            path.write_bytes(intact)

    def test_each_broken_record_is_reported(self):
        before = set(find_problems(self.root))
        for kind, which, changes, start, words in BROKEN_RECORDS:
            with self.subTest(kind=kind, which=which, changes=changes):
                record_id, problems = self.problems_with(kind, which, changes)
                new = set(problems) - before
                start = start.format(id=record_id)
                self.assertTrue(any(line.startswith(start) and words in line for line in new), new)

    def test_every_address_word_is_known(self):
        for language, (one, both, nobody) in ADDRESS_FORMS.items():
            for whom, words in ((ONE, one), (BOTH, both)):
                for word in words.split(", " if "," in words else " "):
                    for text in (f"{word.capitalize()} …", f"… {word}?"):
                        with self.subTest(language=language, text=text):
                            self.assertTrue(addressing(language, whom, text))
                            self.assertFalse(addressing(language, 1 - whom, text))
            for text in nobody:
                with self.subTest(language=language, text=text):
                    self.assertFalse(addressing(language, ONE, text) or addressing(language, BOTH, text))

    def test_verbs_tell_who_is_spoken_to(self):
        for language, text, whom in ADDRESSED:
            with self.subTest(language=language, text=text):
                self.assertTrue(addressing(language, whom, text))
                if whom == BOTH:
                    self.assertFalse(addressing(language, ONE, text))

    def test_keys_spelled_out_in_code_and_screens_must_exist(self):
        for name, source in SOURCES.items():
            (self.root / name).parent.mkdir()
            (self.root / name).write_text(source)
        reported = {line.split("'")[1] for line in find_problems(self.root) if line.startswith(tuple(SOURCES))}
        self.assertEqual(reported, {"Cpp_Key", "Qml-Key", "Call_Key", "Then_Key", "Else_Key"})

    def test_unreadable_files_fail_the_command(self):
        self.file_of("Goal").unlink()
        self.file_of("Stat").write_text('{"databaseInfoStats":[]}')
        self.file_of("AB").write_text("{}")
        run = subprocess.run([sys.executable, PROJECT / "tools" / "check_content.py", self.root],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1)
        self.assertEqual([line.split(":")[0] for line in run.stdout.splitlines()], ["File_Goal.txt", "File_Stat.txt"])


if __name__ == "__main__":
    unittest.main()
