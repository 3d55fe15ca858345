"""Bakes the sources in assets/ into the files that the game loads."""
import argparse
import os
import sys
from pathlib import Path

import copies
import effects
import music
import pictures
import voices
from oven import BakeError, Oven

PROJECT = Path(__file__).resolve().parents[2]
KINDS = {"music": music, "voices": voices, "effects": effects, "pictures": pictures, "files": copies}


def parse_arguments():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("out", type=Path, help="the folder to fill; with --preview, the PNG file to write")
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets")
    parser.add_argument("--cache", type=Path, default=os.environ.get("ZORVANTA_BAKE_CACHE", PROJECT / "build/baked"))
    parser.add_argument("--only", choices=KINDS, help="bake one folder of the sources")
    parser.add_argument("--preview", type=Path, metavar="SHEET", help="render one whole sheet instead")
    return parser.parse_args()


def bake(arguments):
    kinds = [arguments.only] if arguments.only else KINDS
    recipes = [recipe for kind in kinds for recipe in KINDS[kind].recipes(arguments.sources / kind)]
    oven = Oven(arguments.out, arguments.cache)
    oven.bake(recipes)
    if not arguments.only and arguments.out.name == "iPhone":  # never empty a folder that is not the game's
        oven.sweep(recipes)


def main():
    arguments = parse_arguments()
    try:
        if arguments.preview:
            arguments.out.write_bytes(pictures.preview(arguments.preview))
        else:
            bake(arguments)
    except BakeError as error:
        sys.exit(f"bake: {error}")


main()
