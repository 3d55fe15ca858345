"""Speaks the table of lines."""
import re
from array import array

import audio
from oven import BakeError, run

HEAP = 1_000_000  # Lisp cells; Festival's own default takes 300 MB
# Played faster, the voice is higher and younger. The speaker talks slowly to make up for it.
LIFT = ("gain -6 speed 1.15 rate 44100 highpass 110 equalizer 3200 1q 3 treble -2 8000 "
        "compand 0.004,0.08 6:-70,-70,-30,-26,0,-12 0 -20 0.004").split()
ROOM = "pad 0 0.2 reverb 12 60 25".split()
BREATH = 0.3  # seconds between sentences, which Festival would run together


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
    speech = audio.Clip(array("f"))
    start = 0
    for wave in _speak(speaker, re.split(r"(?<=[.!?]) +", line.strip()), target.parent):
        speech.add(audio.Clip.read(wave, 1, *LIFT).trimmed(), start)
        start = speech.seconds() + BREATH
    speech.through(*effects, *ROOM).trimmed().save(target, audio.LOUDNESS)


def _speak(speaker, sentences, scratch):
    """A wave file for each sentence."""
    waves = {scratch / f"{index}.wav": sentence for index, sentence in enumerate(sentences)}
    steps = [f"(utt.save.wave (SynthText {_quoted(text)}) {_quoted(str(wave))} 'riff)" for wave, text in waves.items()]
    script = scratch / "line.scm"
    script.write_text("\n".join([speaker, *steps]), encoding="utf-8")
    run("festival", "--heap", HEAP, "--batch", script)
    return list(waves)


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
