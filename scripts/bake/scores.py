"""Reads tunes in ABC notation, and plays them on a General MIDI sound font."""
import os
import re
from pathlib import Path
from typing import NamedTuple

import audio
from oven import BakeError, run

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SETTINGS = ["synth.dynamic-sample-loading=1", "synth.gain=0.4", "synth.chorus.active=0",
            "synth.reverb.room-size=0.55", "synth.reverb.damp=0.4", "synth.reverb.level=0.7"]
COMPLAINT = re.compile(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: *(.*)", re.MULTILINE)


class Tune(NamedTuple):
    file: str
    line: int  # of its X: field
    text: str

    def recipes(self, baker, make):
        """One for each path that an F: field names."""
        origin = f"{self.file}:{self.line}"
        paths = re.findall(r"^F: *(.*\S)", self.text, re.MULTILINE)
        if not paths:
            raise BakeError(f"{origin}: the tune needs an F: field with the path that the game loads")
        source = self.text, Path(__file__).read_bytes()
        return [audio.recipe(path, origin, source, baker, lambda target: make(self, target)) for path in paths]

    def to_midi(self, scratch):
        score, midi = scratch / "tune.abc", scratch / "tune.mid"
        score.write_text(self.text, encoding="utf-8")
        # abc2midi reports a wrong note or a short bar, and succeeds all the same.
        if complaint := COMPLAINT.search(run("abc2midi", score, "-o", midi).decode(errors="replace")):
            raise BakeError(f"line {self.line + int(complaint[1] or 1) - 1}: {complaint[2]}")
        return midi


def tunes(folder):
    return [tune for file in sorted(folder.glob("*.abc")) for tune in _split(file)]


def play(midi, channels):
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT} is not installed")
    wave = midi.with_suffix(".wav")
    settings = [word for setting in SETTINGS for word in ("-o", setting)]
    run("fluidsynth", "-niq", "-f", os.devnull, *settings, "-r", audio.RATE, "-O", "s32", "-F", wave, SOUND_FONT, midi)
    return audio.Clip.read(wave, channels, "highpass", 45, "treble", -3, 7000)


def seconds(midi):
    """The written length of a tune that keeps one tempo, in whole beats."""
    events = run("mftext", midi).decode(errors="replace")
    ticks = max(int(time) for time in re.findall(r"Time=(\d+) +Meta event, end of track", events))
    beats = round(ticks / int(re.search(r"division=(\d+)", events)[1]))
    return beats * int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6


def _split(file):
    lines = audio.read_lines(file)
    starts = [index for index, line in enumerate(lines) if line.startswith("X:")]
    if not starts:
        raise BakeError(f"{os.path.relpath(file)}:1: no tune; each begins with an X: field")
    return [Tune(os.path.relpath(file), start + 1, "\n".join(lines[start:end]) + "\n")
            for start, end in zip(starts, starts[1:] + [None])]
