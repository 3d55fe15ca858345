"""Speaks the table of lines."""
import audio
from oven import BakeError, run

HEAP = 1_000_000  # Lisp cells; Festival's own default takes 300 MB
# Played faster, the voice is higher and younger. The speaker talks slowly to make up for it.
LIFT = ("gain -6 speed 1.12 rate 44100 highpass 110 equalizer 3200 1q 3 treble -2 8000 "
        "compand 0.004,0.08 6:-70,-70,-30,-26,0,-12 0 -20 0.004 pad 0 0.2 reverb 12 60 25").split()


def recipes(folder):
    speaker = "\n".join(audio.read_lines(folder / "speaker.scm"))
    return [_recipe(origin, row, speaker) for origin, row in audio.numbered_lines(folder / "lines.tsv")]


def _recipe(origin, row, speaker):
    cells = row.split("\t")
    if len(cells) not in (2, 3) or not all(cell.strip() for cell in cells):
        raise BakeError(f"{origin}: expected a path, a line and perhaps sox effects, with a tab between them")
    path, line, effects = cells[0], cells[1], " ".join(cells[2:]).split()
    return audio.recipe(path, origin, (speaker, line, effects), __file__,
                        lambda target: _make(speaker, line, effects, target))


def _make(speaker, line, effects, target):
    script, wave = target.with_name("line.scm"), target.with_name("line.wav")
    script.write_text(f"{speaker}\n(utt.save.wave (SynthText {_quoted(line)}) {_quoted(str(wave))} 'riff)\n",
                      encoding="utf-8")
    run("festival", "--heap", HEAP, "--batch", script)
    audio.Clip.read(wave, 1, *LIFT, *effects).trimmed().save(target, audio.LOUDNESS)


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
