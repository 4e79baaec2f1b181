#!/usr/bin/env python3
"""Breaks a copy of the real content in one way after another; the check must report each."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

import morphology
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
    ("Loc_German", "Daily_4", {"str_Description": "Zeichne dein Gegenüber."}, "File_Daily.txt: id 4", "'Zeichne'"),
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
    "English": ("yourself, your partner, your other half",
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
               "erinnere verrate erfinde komm sieh sprich vergiss triff hilf wirf plane koch lauf leg öffne sei "
               "schick tanz atme trink halte räum deck warte",
               "ihr euch euer eure eurem euren eurer eures seid habt wart wärt könnt wollt mögt müsst sollt dürft "
               "wisst würdet hättet",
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
    "Portuguese": ("tu você te ti contigo teu tua teus tuas seu sua seus suas",
                   "vocês vós convosco vosso vossa vossos vossas",
                   ["Até amanhã.", "Um chá com torradas.", "Um “Te amo” baixinho."]),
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

# Texts for both partners (cards for both, covers, challenges and tips) and for one (questions of the day), with
# the word by which each speaks to the wrong partner, or None where it speaks as it should.
ADDRESS_CASES = {
    "English": [
        (BOTH, 'Tell your partner about your first crush.', 'your partner'),
        (BOTH, 'Tell your partner about the last time you cried at a film.', 'your partner'),
        (BOTH, 'Ask your partner to describe your first date.', 'your partner'),
        (BOTH, 'Give yourself one minute to name ten things you love about your home.', 'yourself'),
        (BOTH, 'Show your partner the oldest photo on your phone.', 'your partner'),
        (BOTH, 'Let your partner choose tonight’s film.', 'your partner'),
        (BOTH, 'Describe your partner in three words.', 'your partner'),
        (BOTH, 'Whisper something to your partner that you’ve never said aloud.', 'your partner'),
        (BOTH, 'Hold your partner’s hand for the whole song.', 'your partner'),
        (BOTH, 'Without looking, guess what your other half is thinking.', 'your other half'),
        (BOTH, 'Write your partner a note about the best part of today.', 'your partner'),
        (BOTH, 'Give your partner a compliment you have never said aloud.', 'your partner'),
        (BOTH, 'Treat yourself to ten quiet minutes, then swap stories.', 'yourself'),
        (BOTH, 'Pick a song that reminds you of your partner and play it.', 'your partner'),
        (BOTH, 'Remind yourself of one thing you did well this week, then share it.', 'yourself'),
        (BOTH, 'Without speaking, show your partner how your day went.', 'your partner'),
        (BOTH, 'Make your partner laugh in under a minute.', 'your partner'),
        (BOTH, 'Picture yourself at eighty and describe the view.', 'yourself'),
        (BOTH, 'Tell each other about the last time you cried at a film.', None),
        (BOTH, 'Ask each other one question you have never dared to ask.', None),
        (BOTH, 'Describe each other in three words.', None),
        (BOTH, 'Each of you, show the oldest photo on your phone.', None),
        (BOTH, 'What makes a good partner? Agree on three things.', None),
        (BOTH, 'Hold hands for the whole song.', None),
        (BOTH, 'Plan a do-it-yourself dinner for Sunday.', None),
        (BOTH, 'Write each other a note about the best part of today.', None),
        (BOTH, 'Take ten quiet minutes each, then swap stories.', None),
        (BOTH, 'Agree on one small treat for the weekend.', None),
        (BOTH, 'Pick a song that reminds you both of the early days and play it.', None),
        (BOTH, 'Whoever laughs first makes the tea.', None),
        (BOTH, 'Without speaking, show each other how your day went.', None),
        (BOTH, 'Make each other laugh in under a minute.', None),
        (BOTH, 'The one who blinks first chooses dessert.', None),
        (ONE, 'What did you two eat on your first date?', 'you two'),
        (ONE, 'Where would both of you live if money were no object?', 'both of you'),
        (ONE, 'What do you both do better than anyone you know?', 'you both'),
        (ONE, 'How did each of you feel on your first holiday together?', 'each of you'),
        (ONE, 'When did you two last laugh until you cried?', 'you two'),
        (ONE, 'What is the silliest thing you two have ever argued about?', 'you two'),
        (ONE, 'Which film would both of you watch again tonight?', 'both of you'),
        (ONE, 'What is a tradition you two would never give up?', 'you two'),
        (ONE, 'What song do you both know every word of?', 'you both'),
        (ONE, 'Where did you two have your best meal?', 'you two'),
        (ONE, 'What do you wish {p_babe} asked you more often?', None),
        (ONE, 'When did you last surprise yourself?', None),
        (ONE, 'What do you love about your partner’s laugh?', None),
        (ONE, 'Which smell takes you straight back to childhood?', None),
        (ONE, 'Tell {p_babe} about a teacher you still think of.', None),
        (ONE, 'What compliment from {p_babe} do you still remember?', None),
        (ONE, 'What would you do with a free Saturday all to yourself?', None),
        (ONE, 'What is one tradition from your family you would never give up?', None),
        (ONE, 'Which of your partner’s habits secretly delights you?', None),
        (ONE, 'Picture yourself at eighty: what does the view look like?', None),
        (ONE, 'What could {p_babe} do tonight that would make you smile?', None),
    ],
    "French": [
        (BOTH, 'Ce soir, prépare le dîner pour vous deux.', 'prépare'),
        (BOTH, 'Fermez les yeux, puis décris la pièce.', 'décris'),
        (BOTH, 'Ne dis rien pendant une minute.', 'dis'),
        (BOTH, 'Ce soir, choisis un film que vous n’avez jamais vu.', 'choisis'),
        (BOTH, 'Avant de dormir, pose une question que vous ne vous êtes jamais posée.', 'pose'),
        (BOTH, 'Regardez-vous dans les yeux, puis décris ce que vous voyez.', 'décris'),
        (BOTH, 'N’oublie pas de remercier l’autre pour un détail de la semaine.', 'oublie'),
        (BOTH, 'Pense à un moment où vous avez beaucoup ri ensemble.', 'Pense'),
        (BOTH, 'Sans parler, montre à l’autre ce que vous ferez ce week-end.', 'montre'),
        (BOTH, 'Pour commencer, fais la liste de vos trois plus beaux souvenirs.', 'fais'),
        (BOTH, 'Vous avez cinq minutes : dessine votre maison idéale.', 'dessine'),
        (BOTH, 'Cuisinez ensemble et goûte chaque plat les yeux fermés.', 'goûte'),
        (BOTH, 'Tiens la main de l’autre pendant toute la chanson.', 'Tiens'),
        (BOTH, 'Va chercher une photo de vous deux.', 'Va'),
        (BOTH, 'Dis à l’autre trois choses que vous aimez faire ensemble.', 'Dis'),
        (BOTH, 'Écris trois mots sur votre premier rendez-vous.', 'Écris'),
        (BOTH, 'Écris un mot doux et glissez-le dans une poche.', 'Écris'),
        (BOTH, 'Cette semaine, offre à l’autre un petit plaisir.', 'offre'),
        (BOTH, 'Éteignez la lumière et raconte une histoire qui fait peur.', 'raconte'),
        (BOTH, 'Ne regarde pas ton téléphone pendant le repas.', 'ton'),
        (BOTH, 'À tour de rôle, choisis une chanson et expliquez pourquoi.', 'choisis'),
        (BOTH, 'Avant le dîner, note trois choses qui vous ont fait sourire.', 'note'),
        (BOTH, 'Donne ton avis en premier, puis écoutez.', 'ton'),
        (BOTH, 'Sans parler, mime ta journée à l’autre.', 'ta'),
        (BOTH, 'Fais rire l’autre en moins d’une minute.', 'Fais'),
        (BOTH, 'Imagine-toi à quatre-vingts ans et décrivez la vue.', 'toi'),
        (BOTH, 'Après le dîner, lis à voix haute un passage de votre livre préféré.', 'lis'),
        (BOTH, 'Imitez le plus joli ton de voix de l’autre.', None),
        (BOTH, 'Ce soir, préparez le dîner à deux.', None),
        (BOTH, 'Fermez les yeux, puis décrivez la pièce.', None),
        (BOTH, 'Ne dites rien pendant une minute, puis parlez.', None),
        (BOTH, 'Trouvez ensemble un nouveau ton pour vous dire bonne nuit.', None),
        (BOTH, 'Chacun écrit un mot, puis vous les comparez.', None),
        (BOTH, 'Cuisine italienne ou japonaise : choisissez pour ce soir.', None),
        (BOTH, 'Danse, musique ou silence ? Décidez à deux.', None),
        (BOTH, 'Qui de vous deux se lève le plus tôt ?', None),
        (BOTH, 'Pendant le repas, chacun raconte un souvenir d’enfance.', None),
        (BOTH, 'Si l’un de vous parle, l’autre écoute sans couper.', None),
        (BOTH, 'Montre en main, vous avez deux minutes.', None),
        (BOTH, 'Pile ou face : le perdant choisit le film.', None),
        (BOTH, 'Écrivez un mot doux et glissez-le dans une poche.', None),
        (BOTH, 'Cette semaine, offrez-vous un petit plaisir à deux.', None),
        (BOTH, 'Lumière éteinte, chacun raconte une histoire qui fait peur.', None),
        (BOTH, 'Marche, vélo ou canapé : votez à main levée.', None),
        (BOTH, 'À tour de rôle, choisissez une chanson et expliquez pourquoi.', None),
        (BOTH, 'Le premier qui rit fait la vaisselle.', None),
        (BOTH, 'Chacun note trois choses, puis vous comparez.', None),
        (BOTH, 'Gagne celui qui tient le plus longtemps sans rire.', None),
        (BOTH, 'Sans parler, mimez votre journée.', None),
        (BOTH, 'Faites-vous rire en moins d’une minute.', None),
        (BOTH, 'Lecture à voix haute : chacun choisit un passage.', None),
        (BOTH, 'Celui qui cligne des yeux en premier choisit le dessert.', None),
        (ONE, 'Quel est votre meilleur souvenir de vacances ?', 'votre'),
        (ONE, 'Qu’avez-vous mangé à votre premier rendez-vous ?', 'vous'),
        (ONE, 'Racontez votre pire fou rire.', 'votre'),
        (ONE, 'Souvenez-vous d’un moment où vous avez eu peur.', 'vous'),
        (ONE, 'Décrivez en trois mots la semaine passée.', 'Décrivez'),
        (ONE, 'Quelle chanson vous rappelle votre premier été ?', 'vous'),
        (ONE, 'Imaginez votre maison dans dix ans.', 'votre'),
        (ONE, 'Qu’est-ce qui vous a fait rire cette semaine ?', 'vous'),
        (ONE, 'Quelle chanson connaissez-vous par cœur tous les deux ?', 'vous'),
        (ONE, 'Où avez-vous fait votre meilleur repas ?', 'vous'),
        (ONE, 'Quel souvenir te fait encore rire ?', None),
        (ONE, 'Raconte ton pire fou rire.', None),
        (ONE, 'Quand as-tu su que {p_babe} comptait pour toi ?', None),
        (ONE, 'Quel plat de ton enfance aimerais-tu faire goûter à {p_babe} ?', None),
        (ONE, 'Quelle chanson te rappelle ton premier été avec {p_babe} ?', None),
        (ONE, 'Imagine ta maison dans dix ans.', None),
        (ONE, 'Qu’est-ce qui t’a fait rire cette semaine ?', None),
        (ONE, 'Quelle habitude de {p_babe} te fait craquer en secret ?', None),
        (ONE, 'Imagine-toi à quatre-vingts ans : à quoi ressemble la vue ?', None),
        (ONE, 'Que pourrait faire {p_babe} ce soir pour te faire sourire ?', None),
    ],
    "German": [
        (BOTH, 'Plane euren nächsten Ausflug.', 'Plane'),
        (BOTH, 'Koch etwas, das ihr noch nie gegessen habt.', 'Koch'),
        (BOTH, 'Lauf mit dem anderen eine Runde um den Block.', 'Lauf'),
        (BOTH, 'Sei ehrlich: Was war euer schönster Moment?', 'Sei'),
        (BOTH, 'Öffne eine Flasche Wein für euch beide.', 'Öffne'),
        (BOTH, 'Leg beim Abendessen das Handy weg.', 'Leg'),
        (BOTH, 'Schick eurer besten Freundin ein Foto von euch beiden.', 'Schick'),
        (BOTH, 'Tanz mit dem anderen durch die Küche, bis euer Lied zu Ende ist.', 'Tanz'),
        (BOTH, 'Schließ die Augen und beschreibt euer erstes Date.', 'Schließ'),
        (BOTH, 'Kauf auf dem Heimweg Blumen für euren Tisch.', 'Kauf'),
        (BOTH, 'Ruf gemeinsam eure Großeltern an.', 'Ruf'),
        (BOTH, 'Atme dreimal tief durch, bevor ihr antwortet.', 'Atme'),
        (BOTH, 'Sei heute Abend die Person, die den Tisch deckt.', 'Sei'),
        (BOTH, 'Trink ein Glas Wasser und erzählt euch dann von eurem Tag.', 'Trink'),
        (BOTH, 'Halte die Hand des anderen, während ihr redet.', 'Halte'),
        (BOTH, 'Räum mit dem anderen zusammen eine Schublade auf.', 'Räum'),
        (BOTH, 'Deck heute Abend den Tisch mit Kerzen für euch zwei.', 'Deck'),
        (BOTH, 'Pflück auf dem Heimweg ein paar Blumen für euren Tisch.', 'Pflück'),
        (BOTH, 'Erzähl dem anderen von eurem ersten Streit.', 'Erzähl'),
        (BOTH, 'Lass das Handy heute in der Schublade und schaut euch an.', 'Lass'),
        (BOTH, 'Bereite ein Frühstück für euch beide vor.', 'Bereite'),
        (BOTH, 'Such dir ein Lied aus, das dich an den anderen erinnert.', 'Such'),
        (BOTH, 'Nimm die Hand des anderen und erzählt von eurem Tag.', 'Nimm'),
        (BOTH, 'Wirf eine Münze: Wer verliert, kocht.', 'Wirf'),
        (BOTH, 'Zeig dem anderen ohne Worte, wie dein Tag war.', 'Zeig'),
        (BOTH, 'Bring den anderen in unter einer Minute zum Lachen.', 'Bring'),
        (BOTH, 'Stell dir vor, ihr seid achtzig, und beschreibt die Aussicht.', 'Stell'),
        (BOTH, 'Lies nach dem Essen eine Stelle aus eurem Lieblingsbuch vor.', 'Lies'),
        (BOTH, 'Welches Talent würdet ihr gern mal zur Schau stellen?', None),
        (BOTH, 'Was war ein kleiner Verrat, den ihr euch verziehen habt?', None),
        (BOTH, 'Ein Glas Côtes du Rhône oder lieber Tee?', None),
        (BOTH, 'Plant euren nächsten Ausflug bis ins Detail.', None),
        (BOTH, 'Kocht zusammen ein Gericht aus eurer Kindheit.', None),
        (BOTH, 'Lauft eine Runde um den Block und redet über nichts Wichtiges.', None),
        (BOTH, 'Legt die Handys weg und schaut euch eine Minute an.', None),
        (BOTH, 'Wer von euch kann besser einparken?', None),
        (BOTH, 'Ihr bekommt eine Flasche Château du Lac geschenkt: Zu welchem Anlass öffnet ihr sie?', None),
        (BOTH, 'Der Plan für Sonntag: Jeder bringt eine Idee mit.', None),
        (BOTH, 'Ein Koch, ein Gast: Wer von euch übernimmt heute welche Rolle?', None),
        (BOTH, 'Der Lauf eurer Woche in drei Wörtern.', None),
        (BOTH, 'Welcher Verrat in einem Film hat euch am meisten geschockt?', None),
        (BOTH, 'Stellt euch vor, ihr hättet ein Jahr frei.', None),
        (BOTH, 'Pflückt auf dem Heimweg ein paar Blumen für euren Tisch.', None),
        (BOTH, 'Der Tanz in der Küche zählt auch: Wer führt?', None),
        (BOTH, 'Bereitet ein Frühstück für euch beide vor.', None),
        (BOTH, 'Ein Ruf aus der Ferne: Wen würdet ihr gern wiedersehen?', None),
        (BOTH, 'Sucht euch ein Lied aus, das euch an den Anfang erinnert.', None),
        (BOTH, 'Wer zuerst lacht, kocht den Tee.', None),
        (BOTH, 'Werft eine Münze: Wer verliert, kocht.', None),
        (BOTH, 'Nehmt euch an der Hand und erzählt von eurem Tag.', None),
        (BOTH, 'Zeigt euch ohne Worte, wie euer Tag war.', None),
        (BOTH, 'Bringt euch in unter einer Minute zum Lachen.', None),
        (BOTH, 'Wer zuerst blinzelt, sucht den Nachtisch aus.', None),
        (BOTH, 'Vorlesen nach dem Essen: Jeder wählt eine Stelle.', None),
        (ONE, 'Wohin fahrt ihr im Sommer am liebsten?', 'ihr'),
        (ONE, 'Wann esst ihr am liebsten zusammen?', 'ihr'),
        (ONE, 'Was kocht ihr am liebsten?', 'ihr'),
        (ONE, 'Was habt ihr bei eurem ersten Date gegessen?', 'habt'),
        (ONE, 'Wohin fahrt ihr am liebsten in den Urlaub?', 'ihr'),
        (ONE, 'Was kocht ihr, wenn es schnell gehen muss?', 'ihr'),
        (ONE, 'Beschreibt in drei Wörtern den perfekten Sonntag.', 'Beschreibt'),
        (ONE, 'Worüber habt ihr zuletzt so richtig gelacht?', 'habt'),
        (ONE, 'Welche Serie schaut ihr gerade zusammen?', 'ihr'),
        (ONE, 'Wann wart ihr zuletzt zusammen tanzen?', 'wart'),
        (ONE, 'Welche Tradition würdet ihr nie aufgeben?', 'würdet'),
        (ONE, 'Welches Lied könnt ihr beide auswendig?', 'könnt'),
        (ONE, 'Wo habt ihr am besten gegessen?', 'habt'),
        (ONE, 'Was hat dich heute zum Lachen gebracht?', None),
        (ONE, 'Wann hat {p_babe} dir zuletzt geholfen?', None),
        (ONE, 'Erzähl von deinem schönsten Sonntag.', None),
        (ONE, 'Welches Geschenk von ihr oder ihm hebst du noch auf?', None),
        (ONE, 'Was würdest du ihr oder ihm gern öfter sagen?', None),
        (ONE, 'Welche Serie schaust du gerade mit {p_babe}?', None),
        (ONE, 'Was würde {p_babe} ihr bestes Talent nennen?', None),
        (ONE, 'Welche Tradition aus deiner Familie würdest du nie aufgeben?', None),
        (ONE, 'Welche Angewohnheit von {p_babe} findest du heimlich süß?', None),
        (ONE, 'Stell dir vor, du bist achtzig: Wie sieht die Aussicht aus?', None),
        (ONE, 'Was könnte {p_babe} heute Abend tun, damit du lächelst?', None),
    ],
    "Italian": [
        (BOTH, 'Racconta il vostro primo appuntamento.', 'Racconta'),
        (BOTH, 'Guarda l’altra persona negli occhi per un minuto.', 'Guarda'),
        (BOTH, 'Ricordati del vostro primo viaggio insieme.', 'Ricordati'),
        (BOTH, 'Non dire niente per un minuto, poi parlate.', 'dire'),
        (BOTH, 'Prepara una cena a sorpresa per la vostra serata libera.', 'Prepara'),
        (BOTH, 'Siediti accanto all’altra persona e raccontate la giornata.', 'Siediti'),
        (BOTH, 'Fermati un attimo e ascoltate il silenzio.', 'Fermati'),
        (BOTH, 'Non guardare il telefono per tutta la cena.', 'guardare'),
        (BOTH, 'Non parlare per due minuti, poi raccontate.', 'parlare'),
        (BOTH, 'Scrivi su un foglio tre cose che vi piacciono.', 'Scrivi'),
        (BOTH, 'Mostra la vostra foto più vecchia.', 'Mostra'),
        (BOTH, 'Lascia il telefono in un’altra stanza durante la vostra cena.', 'Lascia'),
        (BOTH, 'Stasera cucina qualcosa di nuovo per entrambi.', 'cucina'),
        (BOTH, 'Prendi la mano dell’altra persona per tutta la canzone.', 'Prendi'),
        (BOTH, 'Spegni la luce e raccontate una storia di paura.', 'Spegni'),
        (BOTH, 'Stasera, scegli un film che nessuno dei due ha visto.', 'scegli'),
        (BOTH, 'Metti la vostra canzone preferita e ballate.', 'Metti'),
        (BOTH, 'Concediti dieci minuti di silenzio, poi parlate.', 'Concediti'),
        (BOTH, 'A turno, scegli una canzone e spiegate perché.', 'scegli'),
        (BOTH, 'Prima di cena, scrivi tre cose che vi hanno fatto sorridere.', 'scrivi'),
        (BOTH, 'Fai un complimento all’altra persona.', 'Fai'),
        (BOTH, 'Senza parlare, mima la tua giornata all’altra persona.', 'tua'),
        (BOTH, 'Fai ridere l’altra persona in meno di un minuto.', 'Fai'),
        (BOTH, 'Immaginati a ottant’anni e descrivete il panorama.', 'Immaginati'),
        (BOTH, 'Preparate una cena a sorpresa per la vostra serata libera.', None),
        (BOTH, 'Sedetevi vicini e raccontatevi la giornata.', None),
        (BOTH, 'Non parlate per due minuti, poi raccontate.', None),
        (BOTH, 'Vince chi resiste di più senza ridere.', None),
        (BOTH, 'Basta un minuto: guardatevi negli occhi in silenzio.', None),
        (BOTH, 'Tocca a voi: scegliete un film per stasera.', None),
        (BOTH, 'Chi di voi due si sveglia prima?', None),
        (BOTH, 'Ognuno scrive una parola, poi confrontatele.', None),
        (BOTH, 'Ricordatevi del vostro primo viaggio insieme.', None),
        (BOTH, 'Mettete via i telefoni e guardatevi.', None),
        (BOTH, 'Serve una penna: scrivete tre desideri.', None),
        (BOTH, 'Spegnete la luce e raccontate una storia di paura.', None),
        (BOTH, 'Stasera scegliete un film che nessuno dei due ha visto.', None),
        (BOTH, 'Mettete la vostra canzone preferita e ballate.', None),
        (BOTH, 'A turno, scegliete una canzone e spiegate perché.', None),
        (BOTH, 'Chi ride per primo lava i piatti.', None),
        (BOTH, 'Perde chi distoglie lo sguardo per primo.', None),
        (BOTH, 'Arriva il momento dei complimenti: fatene uno a testa.', None),
        (BOTH, 'Senza parlare, mimate la vostra giornata.', None),
        (BOTH, 'Fatevi ridere a vicenda in meno di un minuto.', None),
        (BOTH, 'Chi sbatte le palpebre per primo sceglie il dolce.', None),
        (BOTH, 'Lettura ad alta voce: ognuno sceglie un passo.', None),
        (ONE, 'Qual è stato il vostro primo viaggio insieme?', 'vostro'),
        (ONE, 'Che cosa avete mangiato al primo appuntamento?', 'avete'),
        (ONE, 'Raccontate la vostra peggiore figuraccia.', 'vostra'),
        (ONE, 'Dove andreste se aveste una settimana libera?', 'andreste'),
        (ONE, 'Ricordate il primo film visto insieme?', 'Ricordate'),
        (ONE, 'Quale canzone vi ricorda la prima estate?', 'vi'),
        (ONE, 'Immaginate la vostra casa tra dieci anni.', 'vostra'),
        (ONE, 'Che cosa vi ha fatto ridere questa settimana?', 'vi'),
        (ONE, 'Quale canzone sapete a memoria tutti e due?', 'sapete'),
        (ONE, 'Dove avete mangiato meglio?', 'avete'),
        (ONE, 'Che canzone ti ricorda la tua prima estate con {p_babe}?', None),
        (ONE, 'Racconta una cosa che {p_babe} non sa della tua infanzia.', None),
        (ONE, 'Qual è il consiglio migliore che ti abbiano mai dato?', None),
        (ONE, 'Ricordi il primo film visto con {p_babe}?', None),
        (ONE, 'Che cosa ti manca del tuo vecchio quartiere?', None),
        (ONE, 'Quale canzone ti ricorda la prima estate con {p_babe}?', None),
        (ONE, 'Immagina la tua casa tra dieci anni.', None),
        (ONE, 'Che cosa ti ha fatto ridere questa settimana?', None),
        (ONE, 'Quale abitudine di {p_babe} ti intenerisce in segreto?', None),
        (ONE, 'Immaginati a ottant’anni: che panorama vedi?', None),
        (ONE, 'Che cosa potrebbe fare {p_babe} stasera per farti sorridere?', None),
    ],
    "Polish": [
        (BOTH, 'Weź drugą osobę za rękę i milczcie przez minutę.', 'Weź'),
        (BOTH, 'Zamknij oczy i opiszcie pokój.', 'Zamknij'),
        (BOTH, 'Przypomnij sobie wasz pierwszy wyjazd.', 'Przypomnij'),
        (BOTH, 'Nie mów nic przez minutę.', 'mów'),
        (BOTH, 'Dziś wieczorem przygotuj kolację dla was obojga.', 'przygotuj'),
        (BOTH, 'Zatańcz z drugą osobą do waszej piosenki.', 'Zatańcz'),
        (BOTH, 'Napisz trzy rzeczy, które was śmieszą.', 'Napisz'),
        (BOTH, 'Zadzwoń razem z drugą osobą do babci.', 'Zadzwoń'),
        (BOTH, 'Schowaj telefon do szuflady na cały wieczór.', 'Schowaj'),
        (BOTH, 'Co najbardziej lubisz w waszym mieszkaniu?', 'lubisz'),
        (BOTH, 'Zgaś światło i opowiedzcie sobie straszną historię.', 'Zgaś'),
        (BOTH, 'Dziś wieczorem wybierz film, którego żadne z was nie widziało.', 'wybierz'),
        (BOTH, 'Włącz waszą ulubioną piosenkę i zatańczcie.', 'Włącz'),
        (BOTH, 'Nie patrz w telefon przy kolacji.', 'patrz'),
        (BOTH, 'Na zmianę wybierz piosenkę i wyjaśnijcie dlaczego.', 'wybierz'),
        (BOTH, 'Przed kolacją zapisz trzy rzeczy, które was rozśmieszyły.', 'zapisz'),
        (BOTH, 'Powiedz drugiej osobie komplement.', 'Powiedz'),
        (BOTH, 'Bez słów pokaż drugiej osobie, jak minął ci dzień.', 'pokaż'),
        (BOTH, 'Rozśmiesz drugą osobę w niecałą minutę.', 'Rozśmiesz'),
        (BOTH, 'Wyobraź sobie, że macie po osiemdziesiąt lat, i opiszcie widok.', 'Wyobraź'),
        (BOTH, 'Po kolacji przeczytaj na głos fragment waszej ulubionej książki.', 'przeczytaj'),
        (BOTH, 'Kiermasz czy festyn: dokąd idziecie?', None),
        (BOTH, 'Łukasz z waszej klasy: co u niego słychać?', None),
        (BOTH, 'Ci z pracy czy ci ze studiów?', None),
        (BOTH, 'Stary afisz z waszego pierwszego koncertu: co by na nim było?', None),
        (BOTH, 'Ci sąsiedzi zza ściany: co o nich wiecie?', None),
        (BOTH, 'Zróbcie razem listę pięciu miejsc.', None),
        (BOTH, 'Kto z was szybciej zasypia?', None),
        (BOTH, 'Usiądźcie obok siebie i zamknijcie oczy.', None),
        (BOTH, 'Każde z was pisze jedno słowo, potem je porównajcie.', None),
        (BOTH, 'Wygrywa ten, kto dłużej wytrzyma bez śmiechu.', None),
        (BOTH, 'Nie mówcie nic przez minutę.', None),
        (BOTH, 'Pasztet, bigos czy pierogi: co zjecie w niedzielę?', None),
        (BOTH, 'Mateusz i Bartosz z waszej klasy: kto był zabawniejszy?', None),
        (BOTH, 'Zgaście światło i opowiedzcie sobie straszną historię.', None),
        (BOTH, 'Włączcie waszą ulubioną piosenkę i zatańczcie.', None),
        (BOTH, 'Nie patrzcie w telefony przy kolacji.', None),
        (BOTH, 'Ci, którzy pierwsi się zaśmieją, zmywają.', None),
        (BOTH, 'Na zmianę wybierzcie piosenkę i wyjaśnijcie dlaczego.', None),
        (BOTH, 'Kto pierwszy się zaśmieje, zmywa naczynia.', None),
        (BOTH, 'Przegrywa ten, kto pierwszy odwróci wzrok.', None),
        (BOTH, 'Ci, co wygrają, wybierają film.', None),
        (BOTH, 'Bez słów pokażcie sobie, jak minął wam dzień.', None),
        (BOTH, 'Rozśmieszcie się nawzajem w niecałą minutę.', None),
        (BOTH, 'Kto pierwszy mrugnie, wybiera deser.', None),
        (BOTH, 'Czytanie na głos: każde wybiera fragment.', None),
        (ONE, 'Co jedliście na pierwszej randce?', 'jedliście'),
        (ONE, 'Dokąd pojechalibyście na tydzień?', 'pojechalibyście'),
        (ONE, 'Jaką piosenkę lubicie śpiewać razem?', 'lubicie'),
        (ONE, 'Opowiedzcie o najgorszej randce.', 'Opowiedzcie'),
        (ONE, 'Pamiętacie pierwszy wspólny film?', 'Pamiętacie'),
        (ONE, 'Jaka piosenka przypomina wam pierwsze lato?', 'wam'),
        (ONE, 'Wyobraźcie sobie wasz dom za dziesięć lat.', 'wasz'),
        (ONE, 'Co was rozśmieszyło w tym tygodniu?', 'was'),
        (ONE, 'Jaką piosenkę znacie oboje na pamięć?', 'znacie'),
        (ONE, 'Gdzie jedliście najlepszy posiłek?', 'jedliście'),
        (ONE, 'Co cię ostatnio rozśmieszyło?', None),
        (ONE, 'Opowiedz o swojej najgorszej randce.', None),
        (ONE, 'Za co chcesz dziś podziękować {p_babe}?', None),
        (ONE, 'Jaki zapach kojarzy ci się z dzieciństwem?', None),
        (ONE, 'Co {p_babe} robi, gdy myśli, że nikt nie patrzy?', None),
        (ONE, 'Jaka piosenka przypomina ci pierwsze lato z {p_babe}?', None),
        (ONE, 'Wyobraź sobie swój dom za dziesięć lat.', None),
        (ONE, 'Co cię rozśmieszyło w tym tygodniu?', None),
        (ONE, 'Który zwyczaj {p_babe} skrycie cię rozczula?', None),
        (ONE, 'Wyobraź sobie, że masz osiemdziesiąt lat: jaki widzisz widok?', None),
        (ONE, 'Co {p_babe} mogłoby dziś zrobić, żeby cię rozbawić?', None),
    ],
    "Portuguese": [
        (BOTH, 'Conte o primeiro encontro de vocês com detalhes.', 'Conte'),
        (BOTH, 'Lembre-se da primeira viagem de vocês.', 'Lembre-se'),
        (BOTH, 'Deixe o celular em outro cômodo durante o jantar.', 'Deixe'),
        (BOTH, 'Qual é a sua lembrança favorita de vocês dois?', 'sua'),
        (BOTH, 'Escolha uma música que lembre o começo de vocês.', 'Escolha'),
        (BOTH, 'Pegue a mão da outra pessoa e fiquem em silêncio.', 'Pegue'),
        (BOTH, 'Feche os olhos e descreva o quarto.', 'Feche'),
        (BOTH, 'Mostre a foto mais antiga de vocês dois.', 'Mostre'),
        (BOTH, 'Hoje à noite, prepare o jantar para vocês dois.', 'prepare'),
        (BOTH, 'Sente-se ao lado da outra pessoa e respirem juntos.', 'Sente-se'),
        (BOTH, 'Não olhe o celular durante o jantar.', 'olhe'),
        (BOTH, 'Escreva três coisas que vocês adoram fazer juntos.', 'Escreva'),
        (BOTH, 'Qual foi a sua primeira impressão da outra pessoa?', 'sua'),
        (BOTH, 'Diga em voz alta uma qualidade da outra pessoa.', 'Diga'),
        (BOTH, 'Imagine que vocês ganharam uma viagem: para onde vão?', 'Imagine'),
        (BOTH, 'Apague a luz e contem uma história de terror.', 'Apague'),
        (BOTH, 'Hoje, escolha um filme que nenhum dos dois viu.', 'escolha'),
        (BOTH, 'Coloque a música favorita de vocês e dancem.', 'Coloque'),
        (BOTH, 'Não pegue o celular durante o jantar.', 'pegue'),
        (BOTH, 'Cada um na sua vez, escolha uma música e expliquem por quê.', 'escolha'),
        (BOTH, 'Antes do jantar, anote três coisas que fizeram vocês sorrirem.', 'anote'),
        (BOTH, 'Faça um elogio para a outra pessoa.', 'Faça'),
        (BOTH, 'Sem falar, mostre para a outra pessoa como foi o seu dia.', 'mostre'),
        (BOTH, 'Faça a outra pessoa rir em menos de um minuto.', 'Faça'),
        (BOTH, 'Imagine-se aos oitenta anos e descrevam a vista.', 'Imagine-se'),
        (BOTH, 'Depois do jantar, leia em voz alta um trecho do livro favorito de vocês.', 'leia'),
        (BOTH, 'Quem de vocês se vira melhor com TI?', None),
        (ONE, 'Onde moram seus pais hoje?', None),
        (BOTH, 'Voltem ao começo, tenha sido na primavera passada ou décadas atrás.', None),
        (BOTH, 'Escolham uma música que lembre o começo de vocês.', None),
        (BOTH, 'Escolha difícil: praia ou montanha? Decidam juntos.', None),
        (BOTH, 'Cada um conta a sua versão do primeiro encontro.', None),
        (BOTH, 'Quem de vocês dois dança pior?', None),
        (BOTH, 'Quem resolve melhor os problemas de TI em casa?', None),
        (BOTH, 'Fechem os olhos e descrevam o quarto.', None),
        (BOTH, 'Sentem-se lado a lado e respirem juntos.', None),
        (BOTH, 'Vale tudo: inventem um prato com o que tiver na geladeira.', None),
        (BOTH, 'Ganha quem ficar mais tempo sem rir.', None),
        (BOTH, 'Basta um minuto: olhem-se nos olhos em silêncio.', None),
        (BOTH, 'Passeio a pé: saiam dez minutos sem celular.', None),
        (BOTH, 'Apaguem a luz e contem uma história de terror.', None),
        (BOTH, 'Hoje, escolham um filme que nenhum dos dois viu.', None),
        (BOTH, 'Coloquem a música favorita de vocês e dancem.', None),
        (BOTH, 'Conta pouco quem ganha: o importante é rir junto.', None),
        (BOTH, 'Cada um na sua vez, escolham uma música e expliquem por quê.', None),
        (BOTH, 'Quem rir primeiro lava a louça.', None),
        (BOTH, 'Perde quem desviar o olhar primeiro.', None),
        (BOTH, 'Chegou a hora dos elogios: façam um cada.', None),
        (BOTH, 'Sem falar, mostrem um para o outro como foi o dia.', None),
        (BOTH, 'Façam um ao outro rir em menos de um minuto.', None),
        (BOTH, 'Quem piscar primeiro escolhe a sobremesa.', None),
        (BOTH, 'Leitura em voz alta: cada um escolhe um trecho.', None),
        (ONE, 'Lembram do primeiro filme que viram juntos?', 'Lembram'),
        (ONE, 'Qual foi a primeira viagem de vocês?', 'vocês'),
        (ONE, 'Lembram do primeiro presente que trocaram?', 'Lembram'),
        (ONE, 'O que vocês comeram no primeiro encontro?', 'vocês'),
        (ONE, 'Contem a pior desculpa que já inventaram.', 'Contem'),
        (ONE, 'Já pensaram em morar em outro país?', 'pensaram'),
        (ONE, 'Que música lembra o primeiro verão de vocês?', 'vocês'),
        (ONE, 'Imaginem a casa de vocês daqui a dez anos.', 'vocês'),
        (ONE, 'O que fez vocês rirem esta semana?', 'vocês'),
        (ONE, 'Que música vocês dois sabem de cor?', 'vocês'),
        (ONE, 'Onde comeram a melhor refeição da vida?', 'comeram'),
        (ONE, 'Qual é a sua lembrança favorita com {p_babe}?', None),
        (ONE, 'Você lembra do primeiro presente que ganhou de {p_babe}?', None),
        (ONE, 'Conte uma coisa que {p_babe} ainda não sabe sobre você.', None),
        (ONE, 'Do que você mais sente falta da infância?', None),
        (ONE, 'Lembra da primeira vez que viu {p_babe}?', None),
        (ONE, 'Que música lembra o seu primeiro verão com {p_babe}?', None),
        (ONE, 'Imagine a sua casa daqui a dez anos.', None),
        (ONE, 'O que fez você rir esta semana?', None),
        (ONE, 'Qual mania de {p_babe} te derrete em segredo?', None),
        (ONE, 'Imagine-se aos oitenta anos: como é a vista?', None),
        (ONE, 'O que {p_babe} poderia fazer hoje para te fazer sorrir?', None),
    ],
    "Spanish": [
        (BOTH, 'Cuenta vuestra primera cita como si fuera una película.', 'Cuenta'),
        (BOTH, 'Describe vuestro sitio favorito.', 'Describe'),
        (BOTH, 'Elige una canción para vuestra noche.', 'Elige'),
        (BOTH, 'Ven, siéntate y cerrad los ojos.', 'Ven'),
        (BOTH, 'Elige una canción que os recuerde vuestro primer verano.', 'Elige'),
        (BOTH, 'Prepara una cena sorpresa para los dos.', 'Prepara'),
        (BOTH, 'Mira a la otra persona a los ojos durante un minuto.', 'Mira'),
        (BOTH, 'Siéntate junto a la otra persona y contad hasta diez.', 'Siéntate'),
        (BOTH, 'Acuérdate de vuestro primer viaje.', 'Acuérdate'),
        (BOTH, 'Escribe tres cosas que os hagan reír.', 'Escribe'),
        (BOTH, 'Ponte a gusto y cerrad los ojos.', 'Ponte'),
        (BOTH, 'Dale la mano a la otra persona.', 'Dale'),
        (BOTH, 'Esta noche, cocina algo que nunca hayáis probado.', 'cocina'),
        (BOTH, 'Apaga el móvil y hablad de vuestro día.', 'Apaga'),
        (BOTH, 'Busca una foto antigua de los dos.', 'Busca'),
        (BOTH, 'Apaga la luz y contad una historia de miedo.', 'Apaga'),
        (BOTH, 'Esta noche, elige una peli que ninguno de los dos haya visto.', 'elige'),
        (BOTH, 'Pon vuestra canción favorita y bailad.', 'Pon'),
        (BOTH, 'Regálate diez minutos de silencio y luego hablad.', 'Regálate'),
        (BOTH, 'Por turnos, elige una canción y explicad por qué.', 'elige'),
        (BOTH, 'Antes de cenar, apunta tres cosas que os hayan hecho sonreír.', 'apunta'),
        (BOTH, 'Hazle un cumplido a la otra persona.', 'Hazle'),
        (BOTH, 'Sin hablar, enséñale a la otra persona cómo ha ido tu día.', 'tu'),
        (BOTH, 'Haz reír a la otra persona en menos de un minuto.', 'Haz'),
        (BOTH, 'Imagínate a los ochenta y describid las vistas.', 'Imagínate'),
        (BOTH, 'Después de cenar, lee en voz alta un pasaje de vuestro libro favorito.', 'lee'),
        (BOTH, '¿Cuál es la mejor de las heladerías de vuestro barrio?', None),
        (BOTH, 'Vuestras cursilerías favoritas, en voz alta.', None),
        (BOTH, 'Elegid una canción que os recuerde vuestro primer verano.', None),
        (BOTH, 'Gana quien aguante más sin reír.', None),
        (BOTH, 'Basta un minuto: miraos a los ojos en silencio.', None),
        (BOTH, 'Las pastelerías de vuestro barrio: ¿cuál gana?', None),
        (BOTH, '¿Cuáles son vuestras chucherías favoritas?', None),
        (BOTH, 'Cuenta atrás: tenéis un minuto para nombrar cinco países.', None),
        (BOTH, 'Toca elegir: ¿playa o montaña?', None),
        (BOTH, 'Sentaos juntos y cerrad los ojos.', None),
        (BOTH, 'Poneos de acuerdo en un plato para el domingo.', None),
        (BOTH, 'Cada uno escribe una palabra y luego las comparáis.', None),
        (BOTH, 'Apagad la luz y contad una historia de miedo.', None),
        (BOTH, 'Esta noche, elegid una peli que ninguno de los dos haya visto.', None),
        (BOTH, 'Poned vuestra canción favorita y bailad.', None),
        (BOTH, 'Vale cualquier cosa pequeña: regalaos un capricho.', None),
        (BOTH, 'Por turnos, elegid una canción y explicad por qué.', None),
        (BOTH, 'Quien se ría primero friega los platos.', None),
        (BOTH, 'Pierde quien aparte antes la mirada.', None),
        (BOTH, 'Llega el momento de los cumplidos: haced uno cada uno.', None),
        (BOTH, 'Sin hablar, enseñaos cómo ha ido el día.', None),
        (BOTH, 'Haceos reír en menos de un minuto.', None),
        (BOTH, 'Quien parpadee primero elige el postre.', None),
        (BOTH, 'Lectura en voz alta: cada uno elige un pasaje.', None),
        (ONE, '¿Qué comisteis en vuestra primera cita?', 'comisteis'),
        (ONE, '¿Adónde iríais si tuvierais una semana libre?', 'iríais'),
        (ONE, '¿Qué canción os recuerda al verano?', 'os'),
        (ONE, 'Contad vuestra peor anécdota en un restaurante.', 'vuestra'),
        (ONE, '¿Qué recordáis de la primera noche?', 'recordáis'),
        (ONE, '¿Qué canción os recuerda vuestro primer verano?', 'os'),
        (ONE, 'Imaginad vuestra casa dentro de diez años.', 'vuestra'),
        (ONE, '¿Qué os ha hecho reír esta semana?', 'os'),
        (ONE, '¿Qué canción os sabéis los dos de memoria?', 'os'),
        (ONE, '¿Dónde habéis comido mejor?', 'habéis'),
        (ONE, '¿Qué canción te recuerda a tu primer verano con {p_babe}?', None),
        (ONE, 'Cuenta algo que {p_babe} no sepa de tu infancia.', None),
        (ONE, '¿Cuál es el mejor consejo que te han dado?', None),
        (ONE, '¿Qué echas de menos de tu antiguo barrio?', None),
        (ONE, '¿Con quién compartirías un secreto, aparte de {p_babe}?', None),
        (ONE, '¿Qué canción te recuerda tu primer verano con {p_babe}?', None),
        (ONE, 'Imagina tu casa dentro de diez años.', None),
        (ONE, '¿Qué te ha hecho reír esta semana?', None),
        (ONE, '¿Qué manía de {p_babe} te derrite en secreto?', None),
        (ONE, 'Imagínate a los ochenta: ¿cómo son las vistas?', None),
        (ONE, '¿Qué podría hacer {p_babe} esta noche para hacerte sonreír?', None),
    ],
}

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

    def test_texts_speak_to_whom_they_are_for(self):
        for language, cases in ADDRESS_CASES.items():
            for meant, text, wrong in cases:
                with self.subTest(language=language, text=text):
                    self.assertEqual(addressing(language, 1 - meant, text), wrong)

    def test_an_analyser_that_never_answers_is_named(self):
        silent = morphology.Analyser("French", program=(sys.executable, "-c", "import time; time.sleep(30)"))
        with mock.patch.object(morphology, "TIME_LIMIT", 0.2):
            with self.assertRaisesRegex(RuntimeError, "the French analyser .* gave no answer within 0.2 seconds"):
                silent.words("Ferme les yeux.")
        self.assertIsNotNone(silent._process.poll())

    def test_a_missing_analyser_names_its_package(self):
        with mock.patch.object(morphology, "DATA", self.root):
            with self.assertRaisesRegex(RuntimeError, "the Portuguese analyser is missing: .* apertium-es-pt"):
                morphology.Analyser("Portuguese")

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
    try:
        morphology.check_all()
    except RuntimeError as missing:
        sys.exit(f"The check cannot run: {missing}")
    unittest.main()
