"""Turns short scores and sox recipes into sound effects."""
import re
from array import array
from typing import NamedTuple

import audio
import scores
from oven import BakeError

NUMBER = r"\d+(?:\.\d+)?"
HEADING = re.compile(rf"\[(.+)\](?: +loop +({NUMBER}))? *")
LAYER = re.compile(rf"((?:{NUMBER} +)+)\| *(\S.*)")
HEADROOM = -12  # dB, so that layers add up without clipping


class Layer(NamedTuple):
    origin: str
    times: list
    effects: list


class Mix(NamedTuple):
    path: str
    origin: str
    loop: float  # seconds, or 0 for a sound that plays once
    layers: list


def recipes(folder):
    played = [recipe for tune in scores.tunes(folder) for recipe in tune.recipes(__file__, _play)]
    return played + [_recipe(mix) for file in sorted(folder.glob("*.txt")) for mix in _mixes(file)]


def _play(tune, target):
    scores.play(tune.to_midi(target.parent), channels=1).trimmed().save(target, audio.EFFECT_LOUDNESS)


def _mixes(file):
    mixes = []
    for origin, line in audio.numbered_lines(file):
        if heading := HEADING.fullmatch(line):
            mixes.append(Mix(heading[1], origin, float(heading[2] or 0), []))
        elif mixes and (layer := LAYER.fullmatch(line)):
            mixes[-1].layers.append(Layer(origin, [float(time) for time in layer[1].split()], layer[2].split()))
        else:
            raise BakeError(f'{origin}: expected "[PATH]", "[PATH] loop SECONDS" or, below one, "TIMES | EFFECTS"')
    return mixes


def _recipe(mix):
    source = mix.loop, [(layer.times, layer.effects) for layer in mix.layers]
    return audio.recipe(mix.path, mix.origin, source, __file__, lambda target: _make(mix, target))


def _make(mix, target):
    clip = audio.Clip(array("f"))
    for layer in mix.layers:
        sound = _synthesise(layer)
        for time in layer.times:
            clip.add(sound, time)
    (clip.looped(mix.loop) if mix.loop else clip.trimmed()).save(target, audio.EFFECT_LOUDNESS)


def _synthesise(layer):
    try:
        if not re.fullmatch(rf"synth {NUMBER}", " ".join(layer.effects[:2])) or float(layer.effects[1]) == 0:
            raise BakeError('a layer begins with "synth SECONDS"')  # or sox would never stop
        return audio.Clip.read("-n", 1, *layer.effects, "gain", HEADROOM)
    except BakeError as error:
        raise BakeError(f"line {layer.origin.rpartition(':')[2]}: {error}") from None
