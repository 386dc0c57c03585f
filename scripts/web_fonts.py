#!/usr/bin/python3
"""Cuts the page's fonts down to the letters of European languages written in Latin script
(the game's own texts and what a player may type as a name), about a fifth of each file.
Glyphs, hinting and layout tables are kept as they are, so the text the page draws is the
desktop's, pixel for pixel (scripts/web_test.sh compares them). A font changed this way may
not carry a reserved font name (SIL Open Font License 1.1, condition 3): the Liberation
faces come out named "Plinkerton Sans". Bebas Neue reserves no name and keeps its own.
    web_fonts.py OUT_DIR FONT...   (Debian's python3 with python3-fonttools)"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1, Latin Extended-A and -B, general punctuation, the euro and the
# trade mark sign, and the replacement character.
UNICODES = [*range(0x20, 0x7F), *range(0xA0, 0x250), *range(0x2010, 0x2028), *range(0x2030, 0x203B),
            0x20AC, 0x2122, 0xFFFD]
RESERVED = {'Liberation Sans': 'Plinkerton Sans', 'LiberationSans': 'PlinkertonSans'}
NAME_IDS = (1, 3, 4, 6, 16, 18, 21)  # family, unique id, full name, PostScript name, typographic


def rename(font):
    for record in font['name'].names:
        if record.nameID not in NAME_IDS:
            continue
        text = record.toUnicode()
        for old, new in RESERVED.items():
            text = text.replace(old, new)
        record.string = text


def main(out_dir, paths):
    # FontForge's timestamp table (FFTM) is dropped, as the subsetter says for every face.
    logging.getLogger('fontTools.subset').setLevel(logging.ERROR)
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.glyph_names = True
    for path in paths:
        font = TTFont(path)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=UNICODES)
        subsetter.subset(font)
        rename(font)
        font.save(os.path.join(out_dir, os.path.basename(path)))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
