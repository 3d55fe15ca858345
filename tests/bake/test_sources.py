"""Bakes small sources through the command line, as the build does."""
import json
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
TUNE = "% A tune.\nX:1\nF:a.mp3\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def sheet(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200">\n{body}\n</svg>'


def layer(body="", attributes='data-frame="0 0 8 8"'):
    return f'<g data-export="a.png" {attributes}>{body}</g>'


class BakeTest(unittest.TestCase):
    def bake(self, files):
        """Bakes the one folder that the files are in, into `self.out`."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = root / "out"
        (root / "voices").mkdir()
        shutil.copy(PROJECT / "assets/voices/speaker.scm", root / "voices")
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        kind = next(iter(files)).partition("/")[0]
        command = [sys.executable, PROJECT / "scripts/bake", "out", "--sources=.", "--cache=cache", f"--only={kind}"]
        return subprocess.run(command, cwd=root, capture_output=True, text=True, timeout=120)

    def baked(self, path, files):
        done = self.bake(files)
        self.assertEqual(done.returncode, 0, done.stderr)
        return (self.out / path).read_bytes()

    def test_a_bad_source_fails_and_names_the_place(self):
        cases = [
            ("pictures/s.svg", sheet(layer(attributes='data-frame="0 0 8"')), ':2: layer "a.png": data-frame'),
            ("pictures/s.svg", sheet(layer('\n<use href="gone.svg#x"/>')), ':3: layer "a.png": "gone.svg#x"'),
            ("pictures/s.svg", sheet(layer() + "\n" + layer()), ':3: layer "a.png": "a.png" is also made'),
            ("pictures/s.svg", sheet("<g>"), ": .*line 3"),
            ("music/s.abc", TUNE + "CDEF|\nC?EF|\n", ":2: line 9: "),
            ("music/s.abc", TUNE + "CDEF|\nCDE|\nCDEF|\n", ":2: line 9: "),
            ("music/s.abc", TUNE.replace("F:a.mp3\n", "") + "CDEF|\n", ":2: .*F: field"),
            ("voices/lines.tsv", "# Lines.\na.mp3 Hello!\n", ":2: expected a path"),
            ("voices/lines.tsv", "a.mp3\tHello!\tspeed much\n", ":1: sox"),
            ("effects/s.txt", "[a.mp3]\nsynth 1 sine 440\n", ":2: expected"),
            ("effects/s.txt", "[a.mp3]\n0 | synth 1 sine 440\n0 | synth 1 sine 440 fade\n", ":1: line 3: sox"),
            ("effects/s.txt", "[a.mp3]\n0 | synth sine 440\n", ":1: line 2: .*synth SECONDS"),
            ("effects/s.txt", "[a.mp3]\n", ":1: the sound is silent"),
        ]
        for name, text, place in cases:
            with self.subTest(text):
                done = self.bake({name: text})
                self.assertNotEqual(done.returncode, 0)
                self.assertRegex(done.stderr, f"^bake: {name}{place}")

    def test_a_drawing_of_another_sheet_brings_its_own_paint(self):
        def paint(colour):
            return f'<linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>'

        borrowed = self.baked("a.png", {
            "pictures/room/s.svg": sheet(paint("blue") + layer('<use href="../toys.svg#brick"/>')),
            "pictures/toys.svg": sheet(paint("red") + '<rect id="brick" width="4" height="8" fill="url(#paint)"/>')})
        drawn = self.baked("a.png", {"pictures/s.svg": sheet(layer('<rect width="4" height="8" fill="red"/>'))})
        self.assertEqual(borrowed, drawn)

    def test_a_layer_inherits_a_paint_from_the_group_around_it(self):
        paint = '<linearGradient id="paint"><stop stop-color="red"/></linearGradient>'
        brick = layer('<rect width="4" height="8"/>')
        inherited = self.baked("a.png", {"pictures/s.svg": sheet(f'{paint}<g fill="url(#paint)">{brick}</g>')})
        drawn = self.baked("a.png", {"pictures/s.svg": sheet(layer('<rect width="4" height="8" fill="red"/>'))})
        self.assertEqual(inherited, drawn)

    def test_a_layout_item_is_the_centre_of_its_picture_with_y_rising(self):
        item = layer(attributes='data-frame="10 20 30 40" data-item="model.json#hat" data-z="7"')
        layout = json.loads(self.baked("model.json", {"pictures/s.svg": sheet(item)}))
        self.assertEqual(layout, {"hat": {"x": 25, "y": 160, "z": 7, "width": 30, "height": 40}})
        self.assertEqual(struct.unpack_from(">II", (self.out / "a.png").read_bytes(), 16), (30, 40))

    def test_the_frames_of_an_atlas_count_from_its_own_corner(self):
        atlas = layer('<g data-sprite="one" data-frame="30 20 10 15"/>',
                      'data-frame="10 20 30 40" data-atlas="a.plist"')
        frames = plistlib.loads(self.baked("a.plist", {"pictures/s.svg": sheet(atlas)}))["frames"]
        self.assertEqual(frames, {"one": {"x": 20, "y": 0, "width": 10, "height": 15}})

    def test_a_loop_has_its_written_length_and_its_tail_at_the_start(self):
        for name, text in [("music/s.abc", TUNE + "z3 C|\n"),
                           ("effects/s.txt", "[a.mp3] loop 2\n1.5 | synth 1 sine 440\n")]:
            with self.subTest(name):
                sound = self.baked("a.mp3", {name: text})
                self.assertEqual(sound, self.baked("a.mp3", {name: text}), "two bakes differ")
                decode = "sox -t vorbis - -t f32 -c 1 -r 1000 -".split()
                milliseconds = array("f", subprocess.run(decode, input=sound, capture_output=True, check=True).stdout)
                self.assertEqual(len(milliseconds), 2000)
                self.assertGreater(max(milliseconds[:50]), 0.01)
