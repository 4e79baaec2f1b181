#!/usr/bin/env python3
"""Checks the built-in content for mistakes that the app would hide or trip over.

    tools/check_content.py [PROJECT_DIR]

Prints one "file: id: field: what is wrong" line per problem and exits with 1 if there are any.
Unknown field names are left to the tests of the C++ record reader.
"""

import json
import re
import sys
from collections import Counter, defaultdict
from datetime import datetime, time
from pathlib import Path

import morphology
from content import LANGUAGES, root_key

KINDS = """AB AB_Setup Achievement Activity Browse Card Daily GameRule GameSprite Goal Label Language MoreInfo
    MoreInfo_Options Notification Profile Progression_P_Sort Quiz_Card Quiz_Feedback Refresh_Calendar
    Refresh_Rate Score Score_Card Score_Feedback Section Section_P_Sort Section_View Stat Threshold""".split()
TEXT_KINDS = [f"Loc_{language}" for language in LANGUAGES]
FIELD_TYPES = {"int": (int,), "flt": (int, float), "bln": (bool,), "str": (str,), "info": (dict,)}

INK, PAPER = "#2B1B2E", "#FBF6F0"
MIN_CONTRAST = 4.5
DAY, WEEK = 86400, 604800

DAILY_IDS, GOAL_ID, GRATITUDE_ID, WELCOME_ID, FALLBACK_SPRITE_ID = (500, 501), 600, 201, 3000, -1
DEVELOPER_ACTIVITY_IDS = (99, 999)
LAST_UNPICKED_ID = 7
WELCOME_COUNT = 3
MIN_WEEKLY_POOL = 5 + 5 + WELCOME_COUNT  # This week's picks avoid last week's and the welcome picks.
MIN_DAILIES = 366  # Every day of use takes one for good.

THIS_WEEK, EXPLORE = "Canvas_Home_ThisWeek", "Canvas_Home_Explore"
PLAYABLE_TYPES = ["Pack", "Exercise", "Quiz"]
TYPE_NAMES = ["Question", "Game", "Exercise", "Quiz"]
TURN_RULES = ["Pack_Turn", "Pack_WhoKnowsWho"]
GAME_RULES = TURN_RULES + ["Pack_WhoIs", "Pack_Exercise"]
FEEDBACK_CATEGORIES = ["Positive", "Negative", "Difference"]
LIST_SECTIONS = ["Activity", "Activity_Detail", "Activity_Daily", "Activity_Goal", "Activity_Weekly",
                 "Activity_Continue"]
PROMPT_SECTIONS = ["Share", "Feedback", "Update_MoreInfo", "Survey", "Survey_Premium", "RateUs", "Social_IG",
                   "Social_TikTok", "Score_Reminder", "Check_In"]
SECTION_KINDS = LIST_SECTIONS + PROMPT_SECTIONS + ["Activity_Welcome", "Explore", "Title_Only", "Browse"]
SECTION_LOGICS = ["Specific", "Logic_Section_Weekly_Picks", "Logic_Section_Continue", "Dev_All_Activity"]
TOPICS = ["Physical Intimacy", "Healthy Relationship", "Communication", "Conflict", "Emotional Intimacy",
          "Growing Together", "Home Life", "Finances", "Friends and Family"]
COUNTDOWN_LABELS = ["Section_Label_RefreshRate", "Section_Label_TimeLimited"]
MONTHS = "January February March April May June July August September October November December".split()

TOPIC_TRIGGERS = {f"Pack_Section_{topic.replace(' ', '')}_Finish": topic for topic in TOPICS}
TYPE_TRIGGERS = {f"Pack_Type_{name}_Finish": name for name in ("Game", "Quiz", "Exercise")}
RECORD_TRIGGERS = ["Streak_Longest", "Pack_Duration_Finish"]
TRIGGERS = [*TOPIC_TRIGGERS, *TYPE_TRIGGERS, *RECORD_TRIGGERS, "Daily_Finish", "Pack_Finish", "Goal_Finish",
            "Score_Finish", "Pack_Name_DailyGratitude_Finish", "Daily_Pack_Score_Duration"]

# Analytics knows the questions, options and sections by these names, misspelling included.
QUESTIONS = {
    "GoalofApp": ["Conflicts", "Emotional Intimacy", "Learn", "Quality Time", "Serious topics", "Sex Intimacy"],
    "Features": ["Achievements", "Daily", "Packs", "Progress", "Weekly Goals"],
    "Living-Together": ["Yes", "No Close", "No Long Distance"],
    "Parent-Status": ["Yes", "No", "Expecting"],
    "Relationship-Duration": ["Less than 6months", "6-1 year", "1-4 years", "5-10 years", "10+ years"],
    "Relationship-Status": ["Hanging", "Dating", "Relationship", "Engaged", "Married"],
}
SECTION_NAMES = {
    THIS_WEEK: ["Question of the Day", "Welcome Package", "Weekly Picks", "Weekly Goal", "Continue",
                "Latest Packs", "Exericse - ThisWeek", "Rate Us", "Survey", "Survey Premium", "Share", "Check In",
                "Explore", "Score Reminder", *(f"Update MoreInfo - {question}" for question in QUESTIONS)],
    EXPLORE: [*TOPICS, "Exercises", "Other", "Browse by type", "Browse by topic", "Social IG", "Social TikTok",
              "Feedback"],
}
THRESHOLDS = """Threshold_Score_Graph_Dots_Count Threshold_Score_Play_Timeout
    Threshold_Score_Result_History_Counter_Max Threshold_Score_Achievement_Counter_Max
    Threshold_Specific_Inputfield_Character_Counter_Misc_Percent
    Threshold_Specific_Inputfield_Character_Counter_Misc_Actual
    Threshold_Master_Pack_Finished_InputField_Character_Count_Min Threshold_Score_Feedback_Positive_Min
    Threshold_Score_Feedback_Negative_Max Threshold_Score_Feedback_Difference_Min Threshold_Score_Feedback_Count
    Threshold_Progress_Summary_Top Threshold_Section_Weekly_Max Threshold_Welcome_Section_Activity_Count
    Threshold_Section_Continue_Max Threshold_Notifications_TotalPlayedCount Threshold_RateUs_Condition_Day_Counter
    Threshold_RateUs_Condition_Pack_Duration Duration_RateUs_Later Duration_Specific_Notification_Dev""".split()

# Fields for which the app needs each value, on an enabled record, and knows no other.
COMPLETE_FIELDS = {
    ("AB_Setup", "str_Name"): ["AB_Finish_Flow", "AB_Weekly_Goal_Size", "AB_Score_Version",
                               "AB_Explore_Section_Sort", "AB_Scale_UI"],
    ("Achievement", "str_Trigger"): TRIGGERS,
    ("Activity", "str_Type_Activity"): PLAYABLE_TYPES + ["Daily", "Goal"],
    ("Browse", "str_Activity_Mixpanel_Type_Name"): TYPE_NAMES,
    ("GameRule", "str_Name"): GAME_RULES,
    ("Label", "str_Name"): COUNTDOWN_LABELS + ["Activity_Label_New"],
    ("Language", "str_Name_English"): LANGUAGES,
    ("MoreInfo", "str_Question_Name"): list(QUESTIONS),
    ("Progression_P_Sort", "str_Name"): ["Header", "Personalize", "Stat", "Achievement", "Score-Empty",
                                         "Score-Overview", "Button", "Score-History"],
    ("Section", "str_Type_Section"): SECTION_KINDS,
    ("Stat", "str_Measurement"): ["Daily_Finish", "Pack_Finish", "Daily_Pack_Score_Duration", "Streak_Longest"],
}
# Fields that take one of a few values.
CHOICE_FIELDS = {
    **COMPLETE_FIELDS,
    # A "Choice" card hides the Next button and a "Gradiant" card is blank.
    ("Card", "str_Card_Type"): ["Question", "Spinner"],
    ("Card", "str_Type_Turn"): ["", "Portfolio", "Together", "Countdown"],
    ("Daily", "str_Type"): ["Question", "Quote", "Challenge", "Tip"],
    ("MoreInfo", "str_Type"): ["List", "DropDown"],
    ("Notification", "int_Index_Preference_Day_Default"): range(7),
    ("Notification", "int_Index_Preference_Hour_Default"): range(24),
    ("Refresh_Calendar", "str_Type"): ["Section", "Activity"],
    ("Score", "int_Responders_Count"): [2],
    ("Score_Feedback", "str_Category"): FEEDBACK_CATEGORIES,
    ("Section", "str_Name_Canvas"): [THIS_WEEK, EXPLORE],
    ("Threshold", "str_Name"): THRESHOLDS,
}
# Fields that may not be empty or 0.
REQUIRED_FIELDS = {
    "Achievement": ["lstflt_Requirement_Amount", "str_Title_Loc", "str_Description_Detail_Loc",
                    "str_Description_Earned_Loc", "str_Color_Hex_Play_Background", "str_Illustration_Sprite_Name"],
    "Activity": ["str_Mixpanel_Name", "str_Name_Loc", "str_Color_Hex_Play_Background"],
    "Browse": ["int_Group_ID", "str_Color_Hex_Background", "str_Title_Loc", "str_Illustration_Sprite_Name"],
    "Card": ["int_Activity_ID", "str_Main_Description_Loc"],
    "Daily": ["lstint_Activity_ID", "str_Type_Loc", "str_Main_Description_Loc"],
    "MoreInfo": ["int_Page", "str_Description_Loc", "str_Toast_Save_Loc"],
    "MoreInfo_Options": ["str_Question_Name", "str_Description_Loc"],
    "Notification": ["str_Title_Loc", "str_Subtext_Loc", "str_Settings_Header_Loc", "str_Settings_Description_Loc"],
    "Quiz_Card": ["int_Activity_ID_Quiz", "str_Category", "str_Main_Description_Loc"],
    "Quiz_Feedback": ["int_Activity_ID_Quiz", "str_Category", "str_Header_Loc", "str_Description_Loc"],
    "Score": ["int_G_Steps_Counter", *(f"str_{name}_{panel}" for panel in (0, 1) for name in
                                       ("Intro_Header_Loc", "Intro_Description_Loc", "Illustration_Sprite_Name"))],
    "Score_Card": ["int_Score_ID", "str_Main_Description_Loc"],
    "Score_Feedback": ["int_Score_Card_ID", "str_Title_Loc", "str_Description_Loc"],
    "Section": ["str_Name_Loc"],
    "Section_P_Sort": ["lstinfo_MoreInfo_Save", "lstinfo_Display_Priority_Overwrite"],
    "Section_View": ["int_Section_ID"],
    "Stat": ["str_Description_Loc"],
}
# (kind, field, the field whose value the rivals share or None for the whole file)
UNIQUE_FIELDS = [
    *((kind, "int_ID", None) for kind in KINDS + TEXT_KINDS),
    *((kind, "str_Key", None) for kind in TEXT_KINDS),
    *((kind, "str_Name", None) for kind in ("AB_Setup", "GameRule", "GameSprite", "Label", "Progression_P_Sort",
                                            "Refresh_Rate", "Threshold")),
    *((kind, "int_Display_Priority", None) for kind in ("Achievement", "Activity", "Daily", "Stat")),
    ("Activity", "str_Mixpanel_Name", None),
    ("Browse", "int_Display_Priority", "int_Group_ID"),
    ("Card", "int_Display_Priority", "int_Activity_ID"),
    ("MoreInfo", "int_Display_Priority", "int_Page"),
    ("MoreInfo", "str_Question_Name", None),
    ("MoreInfo_Options", "int_Display_Priority", "str_Question_Name"),
    ("MoreInfo_Options", "str_Option_Name", "str_Question_Name"),
    ("Progression_P_Sort", "int_Priority", None),
    ("Quiz_Card", "int_Display_Priority", "int_Activity_ID_Quiz"),
    ("Score_Card", "int_Display_Priority", "int_Score_ID"),
    ("Section", "int_Display_Priority", "str_Name_Canvas"),
    ("Section", "str_Mixpanel_Name", None),
    ("Section_P_Sort", "int_Priority", None),
    ("Section_View", "int_Section_ID", None),
]
# Wherever one of these fields occurs, it names records of a kind by one of their fields.
REFERENCES = {
    **dict.fromkeys(["int_Activity_ID", "int_Activity_ID_Quiz", "lstint_Activity_ID", "lstint_Specific_ActivityID",
                     "lstint_Welcome_Section_ActivityID"], ("Activity", "int_ID")),
    **dict.fromkeys(["int_Group_ID", "int_Section_ID", "lstint_Section_ID", "int_Dependency_Section_Finished_ID"],
                    ("Section", "int_ID")),
    **dict.fromkeys(["lststr_B_Section_Mixpanel_Name", "str_Value_In"], ("Section", "str_Mixpanel_Name")),
    "int_Daily_ID": ("Daily", "int_ID"),
    "int_Score_Card_ID": ("Score_Card", "int_ID"),
    "int_Score_ID": ("Score", "int_ID"),
    "lststr_Option_Name": ("MoreInfo_Options", "str_Option_Name"),
    "str_GameRule_Name": ("GameRule", "str_Name"),
    "str_Question_Name": ("MoreInfo", "str_Question_Name"),
    "str_RefreshRate_Name": ("Refresh_Rate", "str_Name"),
}
TEXT, PICTURE = ("Loc_English", "str_Key"), ("GameSprite", "str_Name")

NAMES = {"{p_me}", "{p_babe}"}
# The placeholders that the app fills in the text a field names. Anywhere else they would show as they stand.
FIELD_PLACEHOLDERS = {
    ("Achievement", "str_Description_Detail_Loc"): {"{0}"},
    ("Achievement", "str_Description_Earned_Loc"): {"{0}"},
    ("Card", "str_Main_Description_Loc"): NAMES,
    ("Daily", "str_Main_Description_Loc"): NAMES,
    ("Score", "str_Intro_Description_Loc_1"): {"{0}", "{1}"},
}
# How many arguments the code passes to its own formats.
KEY_ARGUMENTS = {
    **dict.fromkeys(["Activity_Daily_Description_LikeThis", "Activity_Pack_Counter", "Pack-Play_Description_Turn",
                     "Pack-Finished_Description_Feedback_Freeform", "Pack-Finished_Description_Feedback_Rating",
                     "Quiz-Finished_Retake", "Quiz-Finished_Whose", "Section_Daily_Name"], 1),
    **dict.fromkeys(["Achievement-Detail_Value", "Home_ThisWeek_Personalized_Header_Names",
                     "Pack-Finished_Personalized"], 2),
    **dict.fromkeys(["Date_Format_MonthDay", "Date_Format_MonthYear"], 3),
    "Achievement-Earned_Description": 4,
}
PLACEHOLDER = re.compile(r"\{(?:\d+|p_me|p_babe)\}")

# German verbs by the stem that is their singular imperative, with or without an "e", and those whose imperative
# changes the stem. Lower case, they are commands wherever they stand; written with a capital, only where they open a
# sentence, as elsewhere they are nouns ("zur Schau", "ein kleiner Verrat", "Ein Koch").
GERMAN_STEMS = (r"erzähl|nenn|zeig|beschreib|schreib|denk|überleg|schau|hör|wähl|mach|erinner|verrat|find|erfind|"
                r"sing|hol|bring|geh|komm|lach|probier|plan|koch|lauf|leg|öffn|atm|zeichn|rechn|ordn|red|bad|"
                r"antwort|arbeit|schick|tanz|kauf|ruf|trink|stell|setz|räum|deck|pack|küss|umarm|streichel|kuschel|"
                r"massier|flüster|träum|wünsch|schenk|back|bastel|spiel|lern|versuch|entscheid|entdeck|erleb|genieß|"
                r"gönn|schließ|zieh|fahr|flieg|sitz|steh|spring|schwimm|wink|lächel|tausch|teil|verzeih|besuch|"
                r"bestell|kost|überrasch|merk|notier|schätz|verbring|lösch|schalt|dreh|misch|schneid|rühr|würz|"
                r"putz|pflanz|gieß|lausch|beobacht|sammel|samml|sortier|stimm|entspann|schlaf|roll|kletter|wander|"
                r"spazier|renn|bleib|nutz|benutz|versteck|verpack|zähl|wiederhol|beend|fang|send|sag|frag|such|"
                r"erklär|beantwort|begrüß|dank|feier|koste|leih|ruh|schweig|kleb|füll|leer|mal|bau|bet|halt|acht|"
                r"bereit|vorbereit|pflück|verwöhn|schmück|gestalt|richt|press|drück|streich|"
                r"bemal|verschenk|lös|rat|schnapp|greif|heb|wisch|kämm|föhn|schmier|servier|lächl|kuschl|streichl|"
                r"bastl|wechsl|segl|kitzl|wackl")
GERMAN_STRONG = r"warte|sei|hab|tu|gib|nimm|lies|sieh|sprich|vergiss|vergib|triff|hilf|iss|wirf|brich|lass|miss|empfiehl"
# Stems that, lower case, are also other words ("noch mal", "halt", "acht", "wach") or whose "e" form is a noun.
GERMAN_NOT_COMMANDS = r"mal|halt|acht|bet|wach|reise|frage|suche|rede|liebe|decke|bitte|male|sage|spiele|lage|sorge"
GERMAN_COMMAND = re.compile(rf"(?!(?:{GERMAN_NOT_COMMANDS})\b)(?:(?:{GERMAN_STEMS})e?|{GERMAN_STRONG})", re.IGNORECASE)
# The words that give away who is spoken to in each language: one partner, then both. English says "you" to
# either, so only its reflexives, "you two" and "your partner" tell. Where a pronoun can be left out, the verb
# tells: the forms of the second person that no other person shares; beyond these, the analysers of `morphology`
# find the person of any verb in French, Italian, Polish, Portuguese and Spanish. What a text quotes may say
# anything, so quoted speech is left out, and so is what only looks like an address word.
ADDRESS_WORDS = {
    "English": (r"yourself|your (?:partner|other half|significant other|better half)",
                r"yourselves|you two|both of you|you both|each of you|the two of you|the pair of you|you guys"),
    "French": (r"tu|te|t(?=[’'])|toi|ton|ta|tes|tien|tienne|tiennes|(?<=les )tiens",
               r"vous|votre|vos|vôtres?"),
    "German": (r"du|dich|dir|dein\w*|bist|hast|wirst|warst|wärst|kannst|könntest|willst|wolltest|magst|"
               r"möchtest|musst|müsstest|sollst|solltest|darfst|dürftest|weißt|wüsstest|würdest|hättest|"
               rf"{GERMAN_COMMAND.pattern}",
               r"ihr|euch|euer|eure\w*|seid|habt|wart|wärt|könnt|wollt|mögt|müsst|sollt|dürft|wisst|würdet|hättet|"
               r"möchtet|könntet|solltet|müsstet|dürftet|wolltet|werdet"),
    "Italian": (r"tu|ti|te|tuo|tua|tuoi|tue|hai|avevi|eri|puoi|vuoi|sai|devi|fai|stai|vai|potresti|vorresti|"
                r"dovresti|saresti|avresti|faresti|\w+[ei]resti|dimmi|fammi|dammi|raccontami|mostrami|spiegami",
                r"voi|vostr\w*|siete|avete|eravate|potete|volete|sapete|dovete|potreste|vorreste|dovreste|"
                r"sareste|avreste|fareste|\w+[ei]reste|ditemi|raccontateci|vi"),
    "Polish": (r"ty|ci|cię|ciebie|tobie|tobą|twój|twoj\w*|twoi\w*|twe\w*|twym|twą|jesteś|\w+łeś|\w+łaś|\w*byś|"
               r"\w+[aeiy]sz|powiedz|opowiedz|pokaż|wybierz|zrób|wymień|pomyśl|wyobraź|zastanów|spróbuj|zdradź|"
               r"wskaż|dokończ|nazwij|zgadnij",
               r"wy|wam|was|wami|wasz\w*|wasi|jesteście|macie|\w+liście|\w+łyście|\w*byście"),
    "Portuguese": (r"tu|você|te|ti|contigo|teu|tua|teus|tuas|seu|sua|seus|suas",
                   r"vocês|vós|convosco|voss[oa]s?"),
    "Spanish": (r"tú|tu|tus|te|ti|contigo|tuy[oa]s?|usted|eres|fuiste|estás|estabas|has|habías|tienes|tenías|"
                r"puedes|podías|quieres|querías|sabes|sabías|vas|haces|hiciste|\w+rías|dime|cuéntame|hazme|dame",
                r"vosotros|vosotras|ustedes|os|vuestr\w*|sois|erais|fuisteis|estáis|habéis|tenéis|podéis|"
                r"queréis|sabéis|vais|hacéis|\w+ríais|\w+asteis|\w+isteis|decidme|contadme"),
}
# The address words above that are guessed from an ending: they count only where the analyser knows the word as a
# verb, so that shops and sweets ("heladerías", "chucherías") and the names and nouns it lacks ("Łukasz",
# "kiermasz") are no address.
GUESSED = {
    "Italian": (r"\w+[ei]resti", r"\w+[ei]reste"),
    "Polish": (r"\w+łeś|\w+łaś|\w*byś|\w+[aeiy]sz", r"\w+liście|\w+łyście|\w*byście"),
    "Spanish": (r"\w+rías", r"\w+ríais|\w+asteis|\w+isteis"),
}
# Of those, the endings that no name or noun has, which count even where the analyser does not know the word
# ("Rozśmiesz").
UNKNOWN_ENDINGS = {"Polish": r"\w+[ey]sz"}
# Words spelled like an address word that say something else: a tone of voice, one's own and another's, "those"
# who, the "Du" that friends are on, the first person of a German imperative, a French "du" between names ("Côtes du
# Rhône"), the German "her" of someone left open, and a Polish "ci" before a plural ("ci sąsiedzi", "ci z pracy").
LOOKALIKES = {
    "English": r"\bdo-it-yourself\b",
    "French": r"\b(?:le|du|au|un|quel|ce|même|autre|bon|mauvais) ton\b|\b(?:de|sur) ton(?=\s*[.,;:!?]|$)|"
              r"\bton sur ton\b|\ble (?:tien,? (?:et )?le mien|mien,? (?:et )?le tien)\b",
    "German": rf"\b(?:per|das|beim|aufs|zum|ins|vom|ein|kein|im) (?-i:Du)\b|"
              rf"\bich (?:{GERMAN_STEMS})e\b|\b(?:{GERMAN_STEMS})e ich\b|"
              r"(?-i:(?<=[a-zà-ÿ]{2} )[A-ZÀ-Ý]\w*|[A-ZÀ-Ý]\w*[éèêëàâîïôûùçœ]\w*) du (?-i:[A-ZÀ-Ý])|"
              r"\b(?:ihr (?:oder|und) ihm|ihm (?:oder|und) ihr)\b|"
              r"\b(?:mit|von|zu|bei|aus|nach|seit|an|für|gegenüber|hat|ist|wird|gibt|hilft|gefällt|fällt|schmeckt|"
              r"gehört|fehlt|passt|steht|bedeutet|tut) ihr\b|(?<!t )\bihr (?:(?!morgen|gestern)\w+(?:es|en|er|em) )?"
              r"(?-i:[A-ZÄÖÜ])",
    "Polish": r"\bci(?=,?\s+(?:któr\w*|co|sami|wszyscy|ludzie|drudzy|pierwsi|najbliżsi|z|ze|od|zza|spod|spoza)\b)",
}
# The courtesy forms, which speak to one person as a stranger: the Italian "Lei", "Le" and "Suo", written with a
# capital within a sentence where no name follows ("a Le Havre"), and the Polish "pan" and "pani" after "niech" or
# "czy" or with a capital within a sentence, where they are no title before a name ("pan Tadeusz") nor "the teacher
# of" ("pani od polskiego").
COURTESY = {
    "Italian": r"(?-i:(?<=[\w,] )(?:Lei|Suo|Sua|Suoi|Sue|Le)\b(?!\s+[A-ZÀ-Ý]))",
    "Polish": r"(?:(?<=\bniech )|(?<=\bczy )|(?-i:(?<=[\w,] )(?=P)))(?:pan|pani|pana|panu|panem|panią)\b"
              r"(?-i:(?!\s+(?:[A-ZŁŚŻŹ]|od\b|z\b|ze\b)))",
}
# Quoted speech, in each language's marks; an English single quote closes where no letter follows, as an
# apostrophe would.
QUOTED = re.compile(r"„[^“”]*[“”]|«[^»]*»|»[^«]*«|“[^”]*”|‚[^‘]*‘|‘[^‘]*?’(?!\w)|\"[^\"]*\"")
# A question of the day asks one partner; a challenge or a tip is for both. A thought speaks to nobody.
DAILY_ADDRESS = {"Question": "one partner", "Challenge": "both partners", "Tip": "both partners"}
ONE, BOTH = 0, 1
# The German pronouns among the address words, which a letter may write with a capital anywhere.
GERMAN_PRONOUNS = r"du|dich|dir|dein\w*|ihr|euch|euer|eure\w*"
SENTENCE_START = re.compile(r"(?:^|[.!?:;„“”\"«»–—]\s*|[¿¡]\s*)$")


def shouted(said, match):
    """Whether a word in capitals stands among others in capitals ("YOUR PARTNER’S best"), as an abbreviation
    does not."""
    before = re.search(r"(\w+)\W+$", said[:match.start()])
    after = re.match(r"\W+(\w+)", said[match.end():])
    return " " in match[0] or any(word and len(word[1]) > 1 and word[1].isupper() for word in (before, after))


def is_address(language, whom, match, said, reading):
    """Whether an address word that the text holds speaks to someone, rather than only looking like one."""
    word = match[0]
    if len(word) > 1 and word.isupper() and not said.isupper() and not shouted(said, match):
        return False  # "com TI"
    if reading and reading.only_named(word):
        return False  # "alegrías"
    if language in GUESSED and re.fullmatch(GUESSED[language][whom], word, re.IGNORECASE):
        return not reading or reading.knows_in_second_person(word) or \
            not reading.knows(word) and bool(re.fullmatch(UNKNOWN_ENDINGS.get(language, "(?!)"), word, re.I))
    if language == "French" and word.casefold() == "ton" and reading and reading.named_here(word):
        return False  # "le plus joli ton de voix"
    if language == "Polish" and word.casefold() == "ci" and reading and reading.before_plural(word):
        return False  # "Ci sąsiedzi"
    if language == "Portuguese" and word.casefold() in ("seu", "sua", "seus", "suas"):
        if word[0].isupper() and reading and reading.before_name(word):
            return False  # "Seu Jorge", the title
        return reading is None or not reading.third_person_before(word)  # "Cada um conta a sua versão"
    if language == "German" and word[0].isupper() and not re.fullmatch(GERMAN_PRONOUNS, word, re.IGNORECASE) and \
            not SENTENCE_START.search(said[:match.start()]):
        return False  # a verb with a capital within a sentence is a noun: "in aller Hast"
    if language == "German" and whom == ONE and GERMAN_COMMAND.fullmatch(word):
        opening = SENTENCE_START.search(said[:match.start()])
        if word[0].isupper():
            # A noun that opens a sentence stands before a colon, another noun or a genitive: "Plan B", "Koch,
            # Gast", "Spiel des Abends".
            noun_after = r"\s+(?:[A-ZÄÖÜ]|des\b)" if word.endswith("e") else r"\s*(?:[:,\-–]|$)|\s+(?:[A-ZÄÖÜ]|des\b)"
            return bool(opening) and not re.match(noun_after, said[match.end():])
        return not re.search(r"\b(?:er|sie|es|man|wer)\s+$", said[:match.start()]) and \
            not (word == "sei" and re.match(r"\s+es\b", said[match.end():]))  # "und sei es"
    return True


def addressing(language, whom, text):
    """The first word of the text, outside quoted speech, that speaks to one partner (ONE) or both (BOTH): one
    of the address words that is no mere lookalike, or else a verb that the analyser finds in that person."""
    said = QUOTED.sub(" X ", text)  # a word in its place, as it may be the subject: "« c’est fini » compte aussi"
    if language in LOOKALIKES:
        said = re.sub(LOOKALIKES[language], " ", said, flags=re.IGNORECASE)
    reading = morphology.reading(language, said)
    for match in re.finditer(rf"(?<![\w’'])(?:{ADDRESS_WORDS[language][whom]})\b", said, re.IGNORECASE):
        if is_address(language, whom, match, said, reading):
            return match[0]
    if whom == ONE and language in COURTESY:
        courtesy = re.search(COURTESY[language], said, re.IGNORECASE)
        if courtesy:
            return courtesy[0]
    if language == "German" and whom == BOTH:
        # A plural command opens a sentence with a verb in "t" and no subject after it: "Beschreibt den Tag."
        for sentence in re.finditer(r"(?:^|(?<=[.!:;]\s))([A-ZÄÖÜ][a-zäöüß]+t)\b(?!\s+(?:er|sie|es|man|das|"
                                    r"der|die|ihr|du|jemand|einer|eine)\b)[^.!?]*[.!]", said):
            if sentence[1].casefold() not in GERMAN_NOT_PLURAL:
                return sentence[1]
    number = morphology.SINGULAR if whom == ONE else morphology.PLURAL
    return reading.speaker(number) if reading else None


# Words in "t" that can open a German sentence without being a command.
GERMAN_NOT_PLURAL = {"jetzt", "nicht", "erst", "selbst", "meist", "oft", "zuletzt", "seit", "statt", "bereits",
                     "heut", "nachts", "zeit", "arbeit", "nacht", "luft", "kraft", "stadt", "gut", "acht", "welt",
                     "zunächst", "spät", "fast", "geht", "gibt", "passt", "reicht", "zählt", "klappt", "hilft",
                     "fehlt", "kommt", "bleibt", "liegt", "steht", "gilt", "gewinnt", "verliert", "beginnt",
                     "startet", "endet", "folgt", "wirkt", "lohnt", "schadet", "macht", "braucht", "tut"}


class Record(dict):
    """A record as the app reads it: a field that is left out has its type's default."""

    def __init__(self, kind, fields):
        super().__init__(fields)
        self.kind = kind

    def __missing__(self, field):
        prefix = field.split("_")[0]
        return [] if prefix.startswith("lst") else FIELD_TYPES[prefix][0]()

    @property
    def id(self):
        return self["int_ID"]

    def nested(self, field):
        """The records of a list field. They take this record's id, so that problems point at its line."""
        return [Record(self.kind, {**fields, "int_ID": self.id}) for fields in self[field]]

    def problem(self, field, message):
        return f"File_{self.kind}.txt: id {self.id}: {field}: {message}"


def file_problem(kind, field, message):
    return f"File_{kind}.txt: no id: {field}: {message}"


class Catalogue:
    """All the content of one project directory."""

    def __init__(self, root):
        self.root = root
        self.records = {}
        self.unreadable = []
        for kind in KINDS + TEXT_KINDS:
            try:
                self.records[kind] = read_records(root / "content" / "Files" / f"File_{kind}.txt", kind)
            except (OSError, ValueError) as error:
                self.records[kind] = []
                self.unreadable.append(file_problem(kind, root_key(kind), f"cannot be read: {error}"))
        self.texts = {language: {str(text["str_Key"]): text for text in self.records[f"Loc_{language}"]}
                      for language in LANGUAGES}

    def enabled(self, kind, **fields):
        """The enabled records of a kind that have the given field values, in file order."""
        return [record for record in self.records[kind]
                if record["bln_Is_Enabled"] and all(record[field] == value for field, value in fields.items())]

    def find(self, kind, **fields):
        return next(iter(self.enabled(kind, **fields)), None)

    def playable(self):
        return [activity for activity in self.enabled("Activity") if activity["str_Type_Activity"] in PLAYABLE_TYPES]

    def sections_listing(self, activity_id, **fields):
        return [section for section in self.enabled("Section", **fields)
                if activity_id in section["lstint_Specific_ActivityID"]]

    def wording(self, key, language="English"):
        text = self.texts[language].get(key)
        return text["str_Description"] if text else ""

    def placeholders(self, key, language="English"):
        return set(PLACEHOLDER.findall(self.wording(key, language)))


def read_records(path, kind):
    root = json.loads(path.read_text(encoding="utf-8"))
    if not isinstance(root, dict) or set(root) - {root_key(kind)}:
        raise ValueError("expected an object with this one key")
    records = root.get(root_key(kind)) or []
    if not fits("lstinfo", records):
        raise ValueError("expected a list of records")
    return [Record(kind, fields) for fields in records]


def fits(field, value):
    """Whether a value has the type that the prefix of its field's name promises."""
    prefix = field.split("_")[0]
    if prefix.startswith("lst"):
        return isinstance(value, list) and all(fits(prefix[3:], item) for item in value)
    return type(value) in FIELD_TYPES.get(prefix, ())


def fields_of(catalogue, kinds):
    """Every (record, field, value) of some kinds, nested records included."""
    pending = [record for kind in kinds for record in catalogue.records[kind]]
    for record in pending:
        for field, value in record.items():
            yield record, field, value
            if field.startswith("lstinfo_") and fits(field, value):
                pending.extend(record.nested(field))


def repeats(records, identity):
    """Each record whose identity an earlier one has, paired with that earlier one."""
    first = {}
    for record in records:
        earlier = first.setdefault(identity(record), record)
        if earlier is not record:
            yield record, earlier


def folded(value):
    return value.strip().lower() if isinstance(value, str) else value


def parse_date(text):
    try:
        return datetime.strptime(text, "%Y-%m-%d %H:%M:%S")
    except ValueError:
        return None


def expect(record, **fields):
    for field, value in fields.items():
        if record[field] != value:
            yield record.problem(field, f"must be {value!r}")


def expect_filled(record, *fields):
    for field in fields:
        if not record[field]:
            yield record.problem(field, "must be filled in")


def expect_one_of(record, field, choices):
    if record[field] not in choices:
        yield record.problem(field, f"{record[field]!r} is none of {list(choices)}")


def expect_text(catalogue, record, field, key, placeholders=()):
    """For a key that the app builds from a record's field."""
    if key not in catalogue.texts["English"]:
        yield record.problem(field, f"needs the text {key!r}")
    elif catalogue.placeholders(key) != set(placeholders):
        yield record.problem(field, f"the text {key!r} must have the placeholders {list(placeholders)}")


# Rules for every kind

def check_field_types(catalogue):
    for record, field, value in fields_of(catalogue, KINDS + TEXT_KINDS):
        if not fits(field, value):
            yield record.problem(field, f"{value!r} is not of the type that the field's prefix names")


def check_required_fields(catalogue):
    for kind, records in catalogue.records.items():
        for record in records:
            yield from expect_filled(record, "int_ID", *REQUIRED_FIELDS.get(kind, []))


def check_unique_fields(catalogue):
    for kind, field, group in UNIQUE_FIELDS:
        def identity(record):
            # Text keys are the only names whose letter case counts.
            return record[group] if group else None, record[field] if field == "str_Key" else folded(record[field])

        for record, earlier in repeats(catalogue.records[kind], identity):
            yield record.problem(field, f"{record[field]!r} is already used by id {earlier.id}")


def check_choices(catalogue):
    for (kind, field), choices in CHOICE_FIELDS.items():
        for record in catalogue.records[kind]:
            yield from expect_one_of(record, field, choices)
    for (kind, field), values in COMPLETE_FIELDS.items():
        for value in values:
            if not catalogue.find(kind, **{field: value}):
                yield file_problem(kind, field, f"no enabled record has {value!r}")


def target_of(record, field):
    """The (kind, field) that a field refers to, if any."""
    if re.search(r"_Loc(_\d)?$", field):
        return TEXT
    if "Sprite_Name" in field:
        return PICTURE
    if field == "str_Value":
        return {"Loc": TEXT, "Image": PICTURE}.get(record["str_Type"])
    return REFERENCES.get(field)


def references_of(catalogue):
    for record, field, value in fields_of(catalogue, KINDS):
        if target := target_of(record, field):
            for item in value if isinstance(value, list) else filter(None, [value]):
                yield record, field, item, target


def check_references(catalogue):
    known = {(kind, field): {record[field] for record in catalogue.records[kind]}
             for kind, field in [*REFERENCES.values(), TEXT, PICTURE]}
    for record, field, value, target in references_of(catalogue):
        if value not in known[target]:
            yield record.problem(field, f"{value!r} is not in File_{target[0]}.txt")


def check_dates(catalogue):
    # The app would read a bare date as 00:00, closing a window a day earlier than it seems to.
    for record, field, value in fields_of(catalogue, KINDS):
        if field.startswith("str_") and "_Date_" in field and value and not parse_date(value):
            yield record.problem(field, f"{value!r} is not of the form 2020-01-06 00:00:00")


# Texts

def check_translations(catalogue):
    english = catalogue.texts["English"]
    for language in LANGUAGES[1:]:
        texts = catalogue.texts[language]
        for key, original in english.items():
            if key in texts:
                yield from compare_translation(catalogue, key, language)
            else:
                yield Record(f"Loc_{language}", original).problem("str_Key", f"{key!r} is missing")
        for key in texts.keys() - english.keys():
            yield texts[key].problem("str_Key", f"{key!r} has no English text")


def compare_translation(catalogue, key, language):
    text, original = catalogue.texts[language][key], catalogue.texts["English"][key]
    if text.id != original.id:
        yield text.problem("int_ID", f"{key!r} has the id {original.id} in English")
    if catalogue.placeholders(key, language) != catalogue.placeholders(key):
        yield text.problem("str_Description", f"{key!r} has other placeholders than in English")
    # A few words can be the same in two languages; a sentence cannot.
    words = re.findall(r"[A-Za-z]{2,}", PLACEHOLDER.sub("", original["str_Description"]))
    if len(words) > 3 and text["str_Description"] == original["str_Description"]:
        yield text.problem("str_Description", f"{key!r} is still in English")


# Three or more words said twice over, as a slip of the pen leaves them.
REPEATED_WORDS = re.compile(r"(?<!\w)(\w+(?:\W+\w+){2,}\W*?)\s+\1(?!\w)")


def check_wordings(catalogue):
    for texts in catalogue.texts.values():
        for key, text in texts.items():
            if not text["str_Description"].strip():
                yield text.problem("str_Description", f"{key!r} is empty")
            if re.search(r"[{}]", PLACEHOLDER.sub("", text["str_Description"])):
                yield text.problem("str_Description", f"{key!r} has a stray brace or an unknown placeholder")
            repeated = REPEATED_WORDS.search(text["str_Description"])
            if repeated:
                yield text.problem("str_Description", f"{key!r} says {repeated.group(1)!r} twice in a row")


def check_field_placeholders(catalogue):
    for record, field, key, target in references_of(catalogue):
        if target == TEXT:
            filled = FIELD_PLACEHOLDERS.get((record.kind, field), set())
            if record.kind == "Section" and record["str_Type_Section"] == "Explore":
                filled = {"{0}"}
            for placeholder in sorted(catalogue.placeholders(key) - filled):
                yield record.problem(field, f"nothing fills {placeholder} in {key!r}")


def check_format_arguments(catalogue):
    for key, count in KEY_ARGUMENTS.items():
        for placeholder in sorted(catalogue.placeholders(key) - {f"{{{index}}}" for index in range(count)}):
            yield catalogue.texts["English"][key].problem("str_Description", f"nothing fills {placeholder} in {key!r}")


def check_months(catalogue):
    if "Date_Format_MonthDay" not in catalogue.texts["English"]:
        return
    for month in MONTHS:
        if month not in catalogue.texts["English"]:
            yield file_problem("Loc_English", "str_Key", f"the date formats need {month!r}")
        for language, texts in catalogue.texts.items():
            name = catalogue.wording(month, language)
            if name != month and name in texts:
                yield texts[month].problem("str_Description", f"{name!r} is also a key and would be translated again")


def keys_in_line(line):
    """The text keys that a line of C++ or QML spells out in full."""
    if line.lstrip().startswith(("//", "/*", "*")):
        return
    yield from re.findall(r'"([^"]+)"_loc\b', line)
    for expression in re.findall(r'(?:\bkey:|\bLoc\.text\()((?:"[^"]*"|[^",;(){}])*)', line):
        # Takes "A" and both branches of x ? "A" : "B", but not the stem of "A_" + x.
        yield from re.findall(r'(?:^|[?:])\s*"([^"]+)"\s*(?=$|:|//)', expression)


def check_keys_in_code(catalogue):
    sources = (path for folder in ("src", "ui") for path in (catalogue.root / folder).rglob("*")
               if path.suffix in (".cpp", ".h", ".hpp", ".qml", ".js"))
    for path in sorted(sources):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for key in keys_in_line(line):
                if key not in catalogue.texts["English"]:
                    place = path.relative_to(catalogue.root)
                    yield f"{place}: line {number}: text key: {key!r} is not in File_Loc_English.txt"


# Pictures and colours

def check_pictures(catalogue):
    sprites = catalogue.records["GameSprite"]
    for sprite in sprites:
        path = Path("content/images") / f"{sprite['str_Folder']}{sprite['str_FileName']}.svg"
        if not sprite["str_Folder"].endswith("/"):
            yield sprite.problem("str_Folder", "must end with a slash")
        elif not (catalogue.root / path).is_file():
            yield sprite.problem("str_FileName", f"{path} does not exist")
    if all(sprite.id != FALLBACK_SPRITE_ID for sprite in sprites):
        yield file_problem("GameSprite", "int_ID", f"the fallback picture {FALLBACK_SPRITE_ID} is missing")


def luminance(colour):
    """The relative luminance of #RGB, #RGBA, #RRGGBB or #RRGGBBAA; None for any other text."""
    if not re.fullmatch(r"#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})", colour):
        return None
    digits = colour[1:] if len(colour) > 5 else "".join(digit * 2 for digit in colour[1:])
    channels = [byte / 255 for byte in bytes.fromhex(digits[:6])]
    red, green, blue = (c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def expect_contrast(record, field, foreground, background):
    levels = [luminance(foreground), luminance(background)]
    if None not in levels and (ratio := (max(levels) + 0.05) / (min(levels) + 0.05)) < MIN_CONTRAST:
        yield record.problem(field, f"{foreground} on {background} has a contrast of only {ratio:.1f}")


def label_colour(label, part):
    if label[f"bln_{part}_Use_Specific_Color"]:
        return label[f"str_{part}_Color_Hex"]
    return INK if label[f"bln_{part}_DarkMode"] else PAPER


def check_colours(catalogue):
    for record, field, value in fields_of(catalogue, KINDS):
        if "Color_Hex" in field and value and luminance(value) is None:
            yield record.problem(field, f"{value!r} is not a colour")
        elif "Color_Hex" in field and record.kind != "Label":
            light_text = record.kind == "Activity" and not record["bln_Use_Dark_Mode"]
            yield from expect_contrast(record, field, PAPER if light_text else INK, value)
    for label in catalogue.records["Label"]:
        background = label_colour(label, "Background") if label["bln_Has_Background"] else PAPER
        yield from expect_contrast(label, "str_Description_Color_Hex", label_colour(label, "Description"), background)


# Activities and what they hold

def check_activity_pool(catalogue):
    playable = catalogue.playable()
    for name in TYPE_NAMES:
        if all(activity["str_Mixpanel_Type_Name"] != name for activity in playable):
            yield file_problem("Activity", "str_Mixpanel_Type_Name", f"no enabled record has {name!r}")
    weekly = [activity for activity in playable
              if activity["bln_Is_Part_Section_Weekly"] and activity.id > LAST_UNPICKED_ID]
    if len(weekly) < MIN_WEEKLY_POOL:
        yield file_problem("Activity", "bln_Is_Part_Section_Weekly", f"the picks need {MIN_WEEKLY_POOL} activities")
    if not catalogue.find("Activity", int_ID=GRATITUDE_ID, str_Mixpanel_Name="Daily Gratitude"):
        yield file_problem("Activity", "str_Mixpanel_Name", f"{GRATITUDE_ID} must be 'Daily Gratitude'")
    # The developer panel earns goal points with the first activity, which has a save only once it is on a tab.
    first = catalogue.find("Activity")
    if first and not (first["str_Type_Activity"] == "Pack"
                      and catalogue.sections_listing(first.id, str_Type_Section="Activity")):
        yield first.problem("int_ID", "the first activity must be a pack that an 'Activity' section lists")


def check_playable_activities(catalogue):
    for activity in catalogue.playable():
        yield from expect_filled(activity, "str_Intro_Description_Loc", "str_Type_Name_Loc",
                                 "str_Illustration_Sprite_Name")
        yield from expect_one_of(activity, "str_Mixpanel_Type_Name", TYPE_NAMES)
        if activity.id in DEVELOPER_ACTIVITY_IDS:
            yield activity.problem("int_ID", "is reserved for the developer panel")
        if activity["str_Type_Activity"] == "Quiz":
            yield from check_quiz(catalogue, activity)
        else:
            yield from check_deck(catalogue, activity)
        # Only the first topic that lists an activity is credited when it is finished.
        topics = catalogue.sections_listing(activity.id, str_Name_Canvas=EXPLORE)
        if len(topics) != 1:
            yield activity.problem("int_ID", f"must be listed by one Explore section, not by {len(topics)}")


def check_deck(catalogue, activity):
    cards = catalogue.enabled("Card", int_Activity_ID=activity.id)
    yield from expect_filled(activity, "str_GameRule_Name")
    if not cards:
        yield activity.problem("int_ID", "has no enabled card")
    # The tile says "{0} cards" and, in Polish, "{0} kart", which is wrong for one card and for 2 to 4, 22 to 24...
    elif len(cards) == 1 or (len(cards) % 10 in (2, 3, 4) and len(cards) % 100 not in (12, 13, 14)):
        yield activity.problem("int_ID", f"the tile cannot count {len(cards)} cards in every language")
    for card in cards:
        if card["str_Card_Type"] == "Spinner" and len(card["lststr_S_Options_Text_Loc"]) < 2:
            yield card.problem("lststr_S_Options_Text_Loc", "a spinner needs two or more options")
        # Play can resume at any card, so a turn announced by an earlier one does not count.
        turn = card["str_Type_Turn"]
        announces_turn = turn == "Portfolio" or (not turn and activity["str_GameRule_Name"] in TURN_RULES)
        if "{p_me}" in catalogue.placeholders(card["str_Main_Description_Loc"]) and not announces_turn:
            yield card.problem("str_Main_Description_Loc", "{p_me} is empty on a card that is nobody's turn")


def check_repeated_questions(catalogue):
    packs = {activity.id for activity in catalogue.enabled("Activity", str_Type_Activity="Pack")}
    cards = [card for card in catalogue.enabled("Card", str_Card_Type="Question") if card["int_Activity_ID"] in packs]

    def question(record):
        return folded(catalogue.wording(record["str_Main_Description_Loc"]))

    for record, earlier in repeats(filter(question, cards + catalogue.enabled("Daily")), question):
        yield record.problem("str_Main_Description_Loc", f"repeats id {earlier.id} of File_{earlier.kind}.txt")


# A card that both partners answer speaks to both of them throughout.
def check_cards_for_both(catalogue):
    rules = {activity.id: activity["str_GameRule_Name"] for activity in catalogue.enabled("Activity")}
    for card in catalogue.enabled("Card"):
        turn = card["str_Type_Turn"]
        if turn not in ("Together", "Countdown") and (turn or rules.get(card["int_Activity_ID"]) != "Pack_WhoIs"):
            continue
        for key in [card["str_Main_Description_Loc"], *card["lststr_S_Options_Text_Loc"]]:
            for language in ADDRESS_WORDS:
                word = addressing(language, ONE, catalogue.wording(key, language))
                if word:
                    yield catalogue.texts[language][key].problem(
                        "str_Description", f"{key!r} speaks to one partner on a card for both: {word!r}")


# The cover of an activity that both partners play, its introduction and the note at its foot, speaks to both. A
# quiz is taken by one, and a turn described under "how it goes" may be spoken to whoever's turn it is.
def check_covers(catalogue):
    for activity in catalogue.enabled("Activity"):
        if activity["str_Type_Activity"] == "Quiz":
            continue
        for field in ("str_Intro_Description_Loc", "str_Intro_Tailing_Description_Loc"):
            key = activity[field]
            for language in ADDRESS_WORDS:
                word = key and addressing(language, ONE, catalogue.wording(key, language))
                if word:
                    yield activity.problem(field,
                                           f"the cover speaks to both partners, but the {language} says {word!r}")


def check_daily_address(catalogue):
    for daily in catalogue.enabled("Daily"):
        addressed = DAILY_ADDRESS.get(daily["str_Type"])
        if not addressed:
            continue
        for language in ADDRESS_WORDS:
            wrong = addressing(language, BOTH if addressed == "one partner" else ONE,
                               catalogue.wording(daily["str_Main_Description_Loc"], language))
            if wrong:
                kind = daily["str_Type"].lower()
                yield daily.problem("str_Main_Description_Loc",
                                    f"a {kind} speaks to {addressed}, but the {language} says {wrong!r}")


def check_step_labels(card, slots):
    for label in card.nested("lstinfo_G_Description"):
        yield from expect_one_of(label, "int_Step_Index", range(slots))
        yield from expect_one_of(label, "str_Type", ["Loc", "Image"])
        yield from expect_filled(label, "str_Value")


def check_quiz(catalogue, quiz):
    cards = catalogue.enabled("Quiz_Card", int_Activity_ID_Quiz=quiz.id)
    for card in cards:
        yield from check_step_labels(card, card["int_G_Steps_Counter"])
        if 2 * card["int_G_Steps_Default"] != card["int_G_Steps_Counter"] + 1:
            yield card.problem("int_G_Steps_Default", "the scale must start in the middle, as 3 of 5 steps does")
    counts = Counter(card["str_Category"] for card in cards)
    if len(counts) < 2 or len(set(counts.values())) > 1:
        yield quiz.problem("int_ID", f"needs two or more categories with equally many cards, not {dict(counts)}")
    results = catalogue.enabled("Quiz_Feedback", int_Activity_ID_Quiz=quiz.id)
    for category in counts.keys() - {result["str_Category"] for result in results}:
        yield quiz.problem("int_ID", f"has no enabled feedback for {category!r}")
    for result in results:
        yield from expect_one_of(result, "str_Category", counts)


def check_check_ins(catalogue):
    scores = catalogue.enabled("Score")
    if len(scores) != 1:
        yield file_problem("Score", "bln_Is_Enabled", f"one check-in is offered, but {len(scores)} are enabled")
    for score in scores:
        positions = score["int_G_Steps_Counter"] + 1
        yield from expect_one_of(score, "int_G_Steps_Default", range(positions))
        if score["bln_G_Has_Skip"] and score["int_G_Skip_Step"] == score["int_G_Steps_Default"]:
            yield score.problem("int_G_Skip_Step", "equals the default step, so an untouched scale would be skipped")
        cards = catalogue.enabled("Score_Card", int_Score_ID=score.id)
        if len(cards) < 5:
            yield score.problem("int_ID", "needs five or more enabled cards")
        for card in cards:
            yield from check_step_labels(card, positions)
            for category in FEEDBACK_CATEGORIES:
                if not catalogue.find("Score_Feedback", int_Score_Card_ID=card.id, str_Category=category):
                    yield card.problem("int_ID", f"has no enabled {category!r} feedback")


def expect_rate(catalogue, record, seconds):
    if not any(rate["str_Name"] == record["str_RefreshRate_Name"] and rate["flt_Duration"] == seconds
               for rate in catalogue.records["Refresh_Rate"]):
        yield record.problem("str_RefreshRate_Name", f"must name a rate of {seconds} seconds")


def check_refreshing_activities(catalogue):
    forms = {"Daily": (DAILY_IDS, "Logic_Activity_DailyQuestion", DAY),
             "Goal": ([GOAL_ID], "Logic_Activity_WeeklyGoal", WEEK)}
    for kind, (ids, logic, seconds) in forms.items():
        if not (catalogue.find("Activity", int_ID=ids[0], str_Type_Activity=kind) and catalogue.sections_listing(
                ids[0], str_Type_Section=f"Activity_{kind}", str_Type_Contains="Specific")):
            yield file_problem("Section", "lstint_Specific_ActivityID",
                               f"an 'Activity_{kind}' section must list the {kind!r} activity {ids[0]}")
        for activity in catalogue.enabled("Activity", str_Type_Activity=kind):
            yield from expect_one_of(activity, "int_ID", ids)
            yield from expect(activity, str_Type_Contains=logic, bln_Is_Part_Section_Weekly=False)
            yield from expect_rate(catalogue, activity, seconds)
            # Two items of one activity would each roll its one save over.
            if len(catalogue.sections_listing(activity.id)) > 1:
                yield activity.problem("int_ID", "is listed by more than one section")
            if activity["str_Mixpanel_Type_Name"] in TYPE_NAMES:
                yield activity.problem("str_Mixpanel_Type_Name", "would put it behind a browse tile as well")


def check_dailies_and_goal(catalogue):
    pool = [daily for daily in catalogue.enabled("Daily") if DAILY_IDS[0] in daily["lstint_Activity_ID"]]
    if len(pool) < MIN_DAILIES:
        yield file_problem("Daily", "lstint_Activity_ID", f"{len(pool)} questions do not last {MIN_DAILIES} days")
    goal = catalogue.find("Goal", int_Activity_ID=GOAL_ID)
    if not goal:
        yield file_problem("Goal", "int_Activity_ID", f"no enabled record has {GOAL_ID}")
    elif goal["flt_Points_To_Complete"] <= 0:
        yield goal.problem("flt_Points_To_Complete", "must be above 0")


def check_rates(catalogue):
    for rate in catalogue.records["Refresh_Rate"]:
        start = parse_date(rate["str_Date_Start"])
        if not start or start.time() != time.min or start >= datetime.now():
            yield rate.problem("str_Date_Start", "must be a midnight in the past")
        if rate["flt_Duration"] <= 0:
            yield rate.problem("flt_Duration", "must be above 0")


# The home screen

def check_sections(catalogue):
    for section in catalogue.enabled("Section"):
        kind, name = section["str_Type_Section"], section["str_Mixpanel_Name"]
        if name not in SECTION_NAMES.get(section["str_Name_Canvas"], []):
            yield section.problem("str_Mixpanel_Name", f"analytics does not know {name!r} on this tab")
        if kind in LIST_SECTIONS:
            yield from expect_one_of(section, "str_Type_Contains", SECTION_LOGICS)
        if section["str_Type_Contains"] == "Specific":
            yield from expect_filled(section, "lstint_Specific_ActivityID")
        if kind == "Activity_Detail":
            yield from expect_filled(section, "str_Sprite_Name")
        if kind == "Activity_Weekly":
            yield from expect_rate(catalogue, section, WEEK)
        if kind == "Activity_Continue":
            yield from expect(section, str_RefreshRate_Name="")
        if kind == "Update_MoreInfo":
            yield from expect_one_of(section, "str_Type_Contains", QUESTIONS)
            for suffix in ("Description", "Button"):
                yield from expect_text(catalogue, section, "str_Mixpanel_Name", f"Section_{name}_{suffix}")
        if kind in PROMPT_SECTIONS and not catalogue.find("Section_View", int_Section_ID=section.id):
            yield section.problem("int_ID", "a prompt without a view rule shows at every launch")
        if section["bln_Is_TimeLimited"]:
            yield from check_time_limit(section)


def check_time_limit(section):
    yield from expect_one_of(section, "str_TimeLimited_Type", ["Date", "Duration"])
    if section["str_TimeLimited_Type"] == "Date":
        yield from expect_filled(section, "str_TimeLimited_Date_Start", "str_TimeLimited_Date_End")
    elif section["flt_TimeLimited_Duration"] < DAY:
        yield section.problem("flt_TimeLimited_Duration", "counts from midnight, so less than a day may never show")


def check_topics(catalogue):
    for topic in TOPICS + ["Exercises"]:
        if not catalogue.find("Section", str_Mixpanel_Name=topic):
            yield file_problem("Section", "str_Mixpanel_Name", f"no enabled record has {topic!r}")
    for tile in catalogue.enabled("Browse"):
        if not catalogue.find("Section", int_ID=tile["int_Group_ID"], str_Type_Section="Browse"):
            yield tile.problem("int_Group_ID", "must be the id of a 'Browse' section")


def is_built_before(first, second):
    def place(section):
        return section["str_Name_Canvas"] != THIS_WEEK, section["int_Display_Priority"]

    return place(first) < place(second)


def expect_welcome_picks(catalogue, record, field):
    if len({activity.id for activity in catalogue.playable()} & set(record[field])) != WELCOME_COUNT:
        yield record.problem(field, f"must list {WELCOME_COUNT} enabled activities")


def check_welcome(catalogue):
    welcome = catalogue.find("Section", int_ID=WELCOME_ID, str_Type_Section="Activity_Welcome")
    if not welcome:
        yield file_problem("Section", "int_ID", f"{WELCOME_ID} must be an enabled 'Activity_Welcome' section")
        return
    if folded(welcome["str_Type_Contains"]) == "specific":
        yield welcome.problem("str_Type_Contains", "'Specific' turns the personal picks off")
    # The welcome flow counts its gifts from this list, although the picks come from an ordering.
    yield from expect_welcome_picks(catalogue, welcome, "lstint_Specific_ActivityID")
    for weekly in catalogue.enabled("Section", str_Type_Section="Activity_Weekly"):
        if not is_built_before(welcome, weekly):
            yield welcome.problem("int_Display_Priority", "must come before the weekly picks, or they may repeat it")


def check_one_tile_per_activity(catalogue):
    """A home tab shows each activity once: its fixed lists share nothing, with each other or with its draws."""
    welcome_picks = {activity for ordering in catalogue.enabled("Section_P_Sort")
                     for activity in ordering["lstint_Welcome_Section_ActivityID"]}
    weekly_pool = {activity.id for activity in catalogue.playable() if activity["bln_Is_Part_Section_Weekly"]}
    for tab in (THIS_WEEK, EXPLORE):
        sections = catalogue.enabled("Section", str_Name_Canvas=tab)
        kinds = {section["str_Type_Section"] for section in sections}
        drawn = weekly_pool if kinds & {"Activity_Weekly", "Activity_Welcome"} else set()
        if "Activity_Welcome" in kinds:
            drawn = drawn | welcome_picks
        # Topic tiles lead to their activities rather than show them, and what was left half-way comes
        # back under "Continue" wherever else it stands.
        shown = {}
        for section in sections:
            if section["str_Type_Section"] in ("Activity_Detail", "Activity_Continue", "Activity_Welcome") \
                    or section["str_Type_Contains"] != "Specific":
                continue
            for activity in section["lstint_Specific_ActivityID"]:
                if activity in shown:
                    yield section.problem("lstint_Specific_ActivityID",
                                          f"{activity} is already on this tab, in section {shown[activity]}")
                elif activity in drawn:
                    yield section.problem("lstint_Specific_ActivityID",
                                          f"{activity} may also be drawn for the picks of this tab")
                shown[activity] = section.id


def check_blockers(catalogue):
    for section in catalogue.enabled("Section"):
        rule = catalogue.find("Section_View", int_Section_ID=section.id)
        blockers = rule["lststr_B_Section_Mixpanel_Name"] if rule else []
        for name in blockers:
            blocker = catalogue.find("Section", str_Mixpanel_Name=name)
            if blocker and not is_built_before(blocker, section):
                yield rule.problem("lststr_B_Section_Mixpanel_Name", f"{name!r} is built too late to block it")
        followed = catalogue.find("Section", int_ID=section["int_Dependency_Section_Finished_ID"])
        if followed and followed["str_Mixpanel_Name"] not in blockers:
            yield section.problem("int_Dependency_Section_Finished_ID", "waits only if that section also blocks it")


def check_orderings(catalogue):
    served = set()
    for ordering in catalogue.enabled("Section_P_Sort"):
        served.update(option for answer in ordering.nested("lstinfo_MoreInfo_Save")
                      if answer["str_Question_Name"] == "GoalofApp" for option in answer["lststr_Option_Name"][:1])
        yield from expect_welcome_picks(catalogue, ordering, "lstint_Welcome_Section_ActivityID")
        yield from check_overwrites(catalogue, ordering)
    for option in QUESTIONS["GoalofApp"]:
        if option not in served:
            yield file_problem("Section_P_Sort", "lstinfo_MoreInfo_Save", f"no enabled ordering is for {option!r}")


def check_overwrites(catalogue, ordering):
    # A section's activities take the priorities that follow its own.
    entries = sorted(ordering.nested("lstinfo_Display_Priority_Overwrite"), key=lambda entry: entry["int_Value_Out"])
    for entry in entries:
        yield from expect_filled(entry, "str_Value_In", "int_Value_Out")
    for entry, following in zip(entries, entries[1:]):
        section = catalogue.find("Section", str_Mixpanel_Name=entry["str_Value_In"])
        room = following["int_Value_Out"] - entry["int_Value_Out"]
        if section and room <= len(section["lstint_Specific_ActivityID"]):
            yield entry.problem("int_Value_Out", f"leaves no room for the activities of {entry['str_Value_In']!r}")


def check_labels(catalogue):
    for label in catalogue.enabled("Label"):
        if label["str_Name"] in COUNTDOWN_LABELS:
            for suffix in ("_Day", "_Days"):
                key = label["str_Description_Loc"] + suffix
                yield from expect_text(catalogue, label, "str_Description_Loc", key, ["{0}"])


# Achievements, questionnaire and settings

def most_reachable(catalogue, trigger):
    """How often a trigger that counts first finishes can fire; None if there is no limit."""
    if trigger in TOPIC_TRIGGERS:
        return sum(bool(catalogue.sections_listing(activity.id, str_Mixpanel_Name=TOPIC_TRIGGERS[trigger]))
                   for activity in catalogue.playable())
    if trigger in TYPE_TRIGGERS:
        return len(catalogue.enabled("Activity", str_Mixpanel_Type_Name=TYPE_TRIGGERS[trigger]))
    return {"Pack_Finish": len(catalogue.playable()), "Daily_Finish": len(catalogue.enabled("Daily"))}.get(trigger)


def check_tiers(catalogue, achievement):
    field, trigger = "lstflt_Requirement_Amount", achievement["str_Trigger"]
    most = most_reachable(catalogue, trigger)
    knows_all = trigger in TOPIC_TRIGGERS or trigger in TYPE_TRIGGERS
    tiers = [most if tier == -1 and knows_all else tier for tier in achievement[field]]
    if any(lower >= higher for lower, higher in zip([0] + tiers, tiers)):
        yield achievement.problem(field, f"{tiers} must rise from above 0 (-1 is 'all' of a topic or type only)")
    if most is not None and any(tier > most for tier in tiers):
        yield achievement.problem(field, f"no more than {most} can be reached")


def check_achievements(catalogue):
    achievements = catalogue.enabled("Achievement")
    for achievement in achievements:
        yield from check_tiers(catalogue, achievement)
        for field in ("str_Description_Detail_Loc", "str_Description_Earned_Loc"):
            yield from expect_text(catalogue, achievement, field, achievement[field], ["{0}"])
    records = [achievement for achievement in achievements if achievement["str_Trigger"] in RECORD_TRIGGERS]
    for achievement, earlier in repeats(records, lambda achievement: achievement["str_Trigger"]):
        yield achievement.problem("str_Trigger", f"a personal best can feed only one achievement, id {earlier.id}")
    # Older profiles hand their progress on 20 over to 22.
    for achievement in catalogue.enabled("Achievement", int_ID=20):
        yield achievement.problem("int_ID", "is retired")
    if not catalogue.find("Achievement", int_ID=22, str_Mixpanel_Name="Pack Type Exercise Finish"):
        yield file_problem("Achievement", "str_Mixpanel_Name", "22 must be 'Pack Type Exercise Finish'")


def check_questionnaire(catalogue):
    for question in catalogue.enabled("MoreInfo"):
        name, hint = question["str_Question_Name"], question["str_Description_Secondary_Loc"]
        options = catalogue.enabled("MoreInfo_Options", str_Question_Name=name)
        if name in QUESTIONS and {option["str_Option_Name"] for option in options} != set(QUESTIONS[name]):
            yield question.problem("str_Question_Name", f"its options must be {QUESTIONS[name]}")
        if question["int_List_Options_Max"] > 0:
            yield from expect_text(catalogue, question, "str_Description_Secondary_Loc", f"{hint}_WithLimit", ["{0}"])
        yield from check_option_wordings(catalogue, options)


def check_option_wordings(catalogue, options):
    # Dropdowns find the chosen row by its text.
    for language in LANGUAGES:
        taken = {catalogue.wording("Dropdown_Select", language)}
        for option in options:
            wording = catalogue.wording(option["str_Description_Loc"], language)
            if wording and wording in taken:
                yield option.problem("str_Description_Loc", f"reads like another row in {language}")
            taken.add(wording)


def check_notifications(catalogue):
    if not catalogue.find("Notification", bln_Is_Visible=True):
        yield file_problem("Notification", "bln_Is_Visible", "no enabled kind is visible")
    owners = defaultdict(list)
    for kind in catalogue.records["Notification"]:
        if kind["bln_Is_Permitted_Default"]:
            yield kind.problem("bln_Is_Permitted_Default", "a kind that starts on never asks for permission")
        # Five scheduled copies, and the developer panel's test.
        for scheduled_id in [*range(kind.id, kind.id + 5), kind.id + 9000]:
            owners[scheduled_id].append(kind)
    for first, *others in owners.values():
        for kind in others:
            yield kind.problem("int_ID", f"its scheduled notifications share ids with those of id {first.id}")


def check_settings(catalogue):
    for threshold in catalogue.records["Threshold"]:
        if threshold["flt_Value"] < 0:
            yield threshold.problem("flt_Value", "must not be negative")
    for switch in catalogue.enabled("AB_Setup"):
        yield from expect(switch, bln_Value=False)
    for test in catalogue.enabled("AB"):
        yield test.problem("bln_Is_Enabled", "a built-in test holds up every start that cannot reach its server")


def check_profile_template(catalogue):
    profiles = catalogue.records["Profile"]
    if len(profiles) != 1:
        yield file_problem("Profile", "int_ID", "the template must hold one record")
    for profile in profiles:
        yield from expect(profile, int_ID=1, str_App_Version="newbuild")
        for field, value in profile.items():
            filled = any(value.values()) if isinstance(value, dict) else value
            if filled and field not in ("int_ID", "str_App_Version"):
                yield profile.problem(field, "must be empty for a new couple")


CHECKS = [
    check_required_fields, check_unique_fields, check_choices, check_references, check_dates,
    check_translations, check_wordings, check_field_placeholders, check_format_arguments, check_months,
    check_keys_in_code, check_pictures, check_colours,
    check_activity_pool, check_playable_activities, check_repeated_questions, check_cards_for_both,
    check_covers, check_daily_address,
    check_check_ins,
    check_refreshing_activities, check_dailies_and_goal, check_rates,
    check_sections, check_topics, check_welcome, check_one_tile_per_activity, check_blockers, check_orderings,
    check_labels,
    check_achievements, check_questionnaire, check_notifications, check_settings, check_profile_template,
]


def find_problems(root):
    catalogue = Catalogue(root)
    # The other checks rely on readable files and well-typed fields.
    malformed = catalogue.unreadable + list(check_field_types(catalogue))
    return malformed or sorted({problem for check in CHECKS for problem in check(catalogue)})


def main(arguments):
    if len(arguments) > 1 or any(argument.startswith("-") for argument in arguments):
        sys.exit(__doc__)
    try:
        problems = find_problems(Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent)
    except RuntimeError as missing:
        sys.exit(f"The check cannot run: {missing}")
    print("\n".join(problems) if problems else "The content is in order.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
