"""Files that reach the game as they are: configuration, particle definitions and fonts."""
from pathlib import Path

from oven import BakeError, verbatim

# The name in the game's folder, the installed file, and the Debian package whose licence goes with it.
FONTS = [
    ("Marker Felt", "opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue"),
    ("Helvetica", "truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"),
    ("impact", "opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan"),
]


def recipes(folder):
    files = {str(file.relative_to(folder)): file for file in sorted(folder.rglob("*")) if file.is_file()}
    for name, file, package in FONTS:
        files[f"fonts/{name}"] = Path("/usr/share/fonts") / file
        files[f"fonts/licences/{package}.txt"] = Path("/usr/share/doc") / package / "copyright"
    return [_copy(path, file) for path, file in files.items()]


def _copy(path, file):
    try:
        return verbatim(path, str(file), file.read_bytes())
    except OSError as error:
        raise BakeError(f"{file}: {error.strerror}") from None
