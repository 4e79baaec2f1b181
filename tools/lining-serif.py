#!/usr/bin/env python3
"""Derives the app's serif from a cut of Vollkorn, whose digits are old-style unless a text asks for the
"lnum" feature, which Qt Quick cannot do.

    tools/lining-serif.py SOURCE.ttf OUT.ttf

The copy maps each character that "lnum" changes straight to its lining glyph, so that plain text gets
lining figures. It takes a family name of its own, "Settee Serif", so that it is never taken for the
original and the system's Vollkorn can never be picked in its place; its copyright and licence fields are
kept. The build runs it with a Python that has fontTools.
"""

import sys

from fontTools.ttLib import TTFont

FAMILY = "Settee Serif"
DIGITS = "0123456789"


def Lining_Glyphs(font):
    """The single substitutions of the "lnum" feature, from glyph name to glyph name."""
    table = font["GSUB"].table
    found = {}
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
            continue
        for index in record.Feature.LookupListIndex:
            lookup = table.LookupList.Lookup[index]
            for subtable in lookup.SubTable:
                if lookup.LookupType == 7:
                    subtable = subtable.ExtSubTable
                if subtable.LookupType != 1:
                    sys.exit(f'"lnum" holds a lookup of type {subtable.LookupType}, which this cannot freeze')
                found.update(subtable.mapping)
    return found


def Rename(font):
    names = font["name"]
    original, full = names.getDebugName(16) or names.getDebugName(1), names.getDebugName(4)
    for record in names.names:
        if record.nameID in (1, 3, 4, 6, 16, 18, 21):
            # The PostScript names have no spaces.
            family = FAMILY.replace(" ", "") if record.nameID in (3, 6) else FAMILY
            record.string = record.toUnicode().replace(original, family)
    names.setName(f"{full}, with lining figures by default", 10, 3, 1, 0x409)


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)
    lining = Lining_Glyphs(font)
    cmap = font.getBestCmap()
    if any(lining.get(cmap.get(ord(digit))) is None for digit in DIGITS):
        sys.exit(f'{source}: "lnum" does not give every digit a lining glyph')
    for subtable in font["cmap"].tables:
        subtable.cmap = {code: lining.get(glyph, glyph) for code, glyph in subtable.cmap.items()}
    Rename(font)
    # The signature is of the original and no longer holds.
    if "DSIG" in font:
        del font["DSIG"]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
