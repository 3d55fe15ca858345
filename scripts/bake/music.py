"""Turns scores into tracks that loop."""
import audio
import scores


def recipes(folder):
    return [recipe for tune in scores.tunes(folder) for recipe in tune.recipes(__file__, _make)]


def _make(tune, target):
    midi = tune.to_midi(target.parent)
    scores.play(midi, channels=2).looped(scores.seconds(midi)).save(target, audio.LOUDNESS)
