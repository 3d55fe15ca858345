"""Measures the game's sounds, decoded, in the folder that ZORVANTA_ASSETS names."""
import math
import os
import re
import subprocess
import unittest
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

EFFECTS = Path(__file__).resolve().parents[2] / "assets/effects"
RATE = 44100


class Sound(NamedTuple):
    path: str
    seconds: float
    peak: float  # dB
    loudness: float  # dB, of the loudest 0.2 s
    head: array  # the first and last 20 ms of the first channel
    tail: array


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def level(samples):
    return decibels(math.hypot(*samples) / math.sqrt(len(samples)))


def measure(folder, file):
    decode = ["sox", "-t", "vorbis", file, "-t", "f32", "-r", str(RATE), "-", "remix", "1"]
    samples = array("f", subprocess.run(decode, capture_output=True, check=True).stdout)
    window, edge = RATE // 5, RATE // 50
    starts = range(0, max(len(samples) - window, 1), window // 2)
    loudness = max(level(samples[start:start + window]) for start in starts)
    return Sound(str(file.relative_to(folder)), len(samples) / RATE, decibels(max(max(samples), -min(samples))),
                 loudness, samples[:edge], samples[-edge:])


@unittest.skipUnless("ZORVANTA_ASSETS" in os.environ, "ZORVANTA_ASSETS names no baked folder")
class BakedSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["ZORVANTA_ASSETS"])
        files = [file for file in sorted(folder.glob("sfx/**/*")) if file.is_file()]
        with ThreadPoolExecutor(4) as pool:
            cls.sounds = list(pool.map(lambda file: measure(folder, file), files))

    def under(self, prefix):
        sounds = [sound for sound in self.sounds if sound.path.startswith(prefix)]
        self.assertTrue(sounds, f"nothing is baked as {prefix}")
        return sounds

    def test_all_are_levelled_alike_and_start_at_once(self):
        for sound in self.under("sfx/"):
            with self.subTest(sound.path):
                self.assertLess(sound.peak, -1)
                self.assertAlmostEqual(sound.loudness, -17, delta=4)
                self.assertGreater(level(sound.head), -60)

    def test_music_is_long_and_narrations_fit_their_card(self):
        for sound in self.under("sfx/bgs/"):
            self.assertGreaterEqual(sound.seconds, 30, sound.path)
        for sound in self.under("sfx/story/"):
            self.assertLess(sound.seconds, 7, sound.path)

    def test_loops_join_without_a_click(self):
        recipes = "\n".join(file.read_text() for file in EFFECTS.glob("*.txt"))
        for prefix in ["sfx/bgs/", *re.findall(r"^\[(.+)\] +loop", recipes, re.MULTILINE)]:
            for sound in self.under(prefix):
                with self.subTest(sound.path):
                    steps = [abs(b - a) for side in (sound.tail, sound.head) for a, b in zip(side, side[1:])]
                    self.assertLess(abs(sound.head[0] - sound.tail[-1]), max(*steps, 0.005))

    def test_music_rings_on_across_its_seam(self):
        for sound in self.under("sfx/bgs/"):
            self.assertGreater(min(level(sound.tail), level(sound.head)), -50, sound.path)
