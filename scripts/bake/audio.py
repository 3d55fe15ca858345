"""What all sound has in common: running sox, looping, levelling and encoding."""
import math
import os
from array import array
from dataclasses import dataclass
from pathlib import Path

from oven import BakeError, Recipe, run

RATE = 44100
WINDOW = 0.2  # seconds; a sound is as loud as its loudest stretch of this length
LOUDNESS = -15  # dB, of music and voices
EFFECT_LOUDNESS = -18  # dB; effects often play over a voice
CEILING = -2.5  # dB; leaves room for the encoder's overshoot
INAUDIBLE = -46  # dB below the peak
SILENCE = -60  # dB


@dataclass
class Clip:
    samples: array  # interleaved floats
    channels: int = 1

    @classmethod
    def read(cls, file, channels, *effects):
        """A sound file, or "-n" for what the effects synthesise."""
        return cls(array("f", run("sox", "-R", *_source(file), *_raw(channels), "-", *effects)), channels)

    def seconds(self):
        return len(self.samples) / self.channels / RATE

    def through(self, *effects):
        raw = _raw(self.channels)
        return Clip(array("f", run("sox", "-R", *raw, "-", *raw, "-", *effects, stdin=self.samples.tobytes())),
                    self.channels)

    def add(self, other, seconds):
        """Mixes in another clip, starting at that time."""
        start = self._index(seconds)
        self._extend(start + len(other.samples))
        for index, sample in enumerate(other.samples, start):
            self.samples[index] += sample

    def looped(self, seconds):
        """Cut to that length, with whatever rings on beyond it folded into the start."""
        length = self._index(seconds)
        loop = Clip(self.samples[:length], self.channels)
        loop._extend(length)
        for start in range(length, len(self.samples), length):
            loop.add(Clip(self.samples[start:start + length], self.channels), 0)
        return loop

    def trimmed(self):
        """Without the silence at either end."""
        self._refuse_silence()
        floor = 10 ** ((self._peak() + INAUDIBLE) / 20)
        heard = [index // self.channels for index, sample in enumerate(self.samples) if abs(sample) > floor]
        return self.through("trim", f"{heard[0]}s", f"={heard[-1] + 1}s", "fade", "t", 0.001, 0, 0.005)

    def save(self, target, loudness):
        """Writes Ogg Vorbis whatever the file is called: MP3 pads both ends, which delays clicks and breaks loops."""
        self._refuse_silence()
        gain = min(loudness - self._loudness(), CEILING - self._peak())
        run("sox", "-R", *_raw(self.channels), "-", "-t", "vorbis", "-C", 5, "--comment", "", target,
            "gain", f"{gain:.2f}", stdin=self.samples.tobytes())

    def _index(self, seconds):
        return round(seconds * RATE) * self.channels

    def _extend(self, length):
        self.samples.extend([0] * (length - len(self.samples)))

    def _peak(self):
        return _decibels(max(max(self.samples, default=0), -min(self.samples, default=0)))

    def _loudness(self):
        size = self._index(WINDOW)
        starts = range(0, len(self.samples), size // 2)
        return _decibels(max(math.hypot(*self.samples[start:start + size]) for start in starts) / math.sqrt(size))

    def _refuse_silence(self):
        if self._peak() < SILENCE:
            raise BakeError("the sound is silent")


def recipe(path, origin, source, baker, make):
    """A sound is made again when its source changes, or this module, or the module file `baker`."""
    return Recipe(path, origin, repr(source).encode() + Path(__file__).read_bytes() + Path(baker).read_bytes(), make)


def numbered_lines(file):
    """Each line that is neither blank nor a # comment, after its place as "FILE:LINE"."""
    return [(f"{os.path.relpath(file)}:{number}", line) for number, line in enumerate(read_lines(file), 1)
            if line.strip() and not line.startswith("#")]


def read_lines(file):
    try:
        return file.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeError) as error:
        raise BakeError(f"{os.path.relpath(file)}: {error}") from None


def _source(file):
    return ("-r", RATE, "-n") if file == "-n" else (file,)


def _raw(channels):
    return "-t", "f32", "-r", RATE, "-c", channels


def _decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))
