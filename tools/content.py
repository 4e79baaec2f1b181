#!/usr/bin/env python3
"""Edits the built-in content files, keeping one record to a line.

    tools/content.py add FRAGMENT.json   add or replace records and texts ("-" reads standard input)
    tools/content.py remove-text KEY...  drop texts from all seven languages
    tools/content.py show PREFIX         print the texts whose key starts with PREFIX, as a fragment

A fragment is one JSON object. "texts" maps a key to its seven wordings, in the order of LANGUAGES;
every other member is a kind of content with a list of records, which replace those of the same id:

    {"texts": {"Card_12501": ["English", "French", "German", "Italian", "Polish", "Portuguese", "Spanish"]},
     "Card": [{"int_ID": 12501, "int_Activity_ID": 125, "str_Main_Description_Loc": "Card_12501"}]}
"""

import json
import sys
import zlib
from pathlib import Path

FILES = Path(__file__).resolve().parent.parent / "content" / "Files"
LANGUAGES = ["English", "French", "German", "Italian", "Polish", "Portuguese", "Spanish"]


def path_of(kind):
    return FILES / f"File_{kind}.txt"


def root_key(kind):
    return "databaseInfoLoc" if kind.startswith("Loc_") else f"databaseInfo{kind}"


def read(kind):
    return json.loads(path_of(kind).read_text(encoding="utf-8")).get(root_key(kind)) or []


def render(root, records):
    """The text of a content file: texts in the order of their keys, other records by id."""
    order = "str_Key" if root == "databaseInfoLoc" else "int_ID"
    lines = [json.dumps(record, ensure_ascii=False, separators=(",", ":"))
             for record in sorted(records, key=lambda record: record[order])]
    return f'{{"{root}":[\n' + ",\n".join(lines) + ("\n" if lines else "") + "]}\n"


def write(kind, records):
    path_of(kind).write_text(render(root_key(kind), records), encoding="utf-8")


def add_texts(texts):
    for key, wordings in texts.items():
        if not isinstance(wordings, list) or len(wordings) != len(LANGUAGES):
            sys.exit(f"{key}: expected {len(LANGUAGES)} wordings")
    # Remote overrides match texts by id, so a key keeps its id for good. Deriving a new id from the
    # key lets two branches add texts without picking the same number.
    ids = {record["str_Key"]: record["int_ID"] for record in read("Loc_English")}
    taken = set(ids.values())
    for key in texts:
        if key not in ids:
            candidate = zlib.crc32(key.encode()) % 999_999_999 + 1
            while candidate in taken:
                candidate += 1
            ids[key] = candidate
            taken.add(candidate)
    for column, language in enumerate(LANGUAGES):
        kept = [record for record in read(f"Loc_{language}") if record["str_Key"] not in texts]
        added = [{"int_ID": ids[key], "str_Key": key, "str_Description": wordings[column]}
                 for key, wordings in texts.items()]
        write(f"Loc_{language}", kept + added)


def add(source):
    fragment = json.loads(sys.stdin.read() if source == "-" else Path(source).read_text(encoding="utf-8"))
    texts = fragment.pop("texts", {})
    for kind in fragment:
        if not path_of(kind).exists():
            sys.exit(f"{kind}: no such kind of content")
    add_texts(texts)
    for kind, records in fragment.items():
        write(kind, {record["int_ID"]: record for record in read(kind) + records}.values())


def remove_texts(keys):
    for language in LANGUAGES:
        write(f"Loc_{language}", [record for record in read(f"Loc_{language}") if record["str_Key"] not in keys])


def show(prefix):
    texts = {}
    for language in LANGUAGES:
        for record in read(f"Loc_{language}"):
            if record["str_Key"].startswith(prefix):
                texts.setdefault(record["str_Key"], []).append(record["str_Description"])
    rows = [f"{json.dumps(key)}: {json.dumps(wordings, ensure_ascii=False)}" for key, wordings in texts.items()]
    print('{"texts": {\n' + ",\n".join(rows) + "\n}}")


def main(arguments):
    match arguments:
        case ["add", source]:
            add(source)
        case ["remove-text", *keys] if keys:
            remove_texts(keys)
        case ["show", prefix]:
            show(prefix)
        case _:
            sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
