"""What the game may cost."""
from typing import NamedTuple


class Budget(NamedTuple):
    what: str
    limit: float
    unit: str
    sources: list  # the benchmarks, of which the worst counts; or a command
    figure: str = "cpu_time"  # or another field of a benchmark's result


ROUNDS = range(1, 8)
REVISITS = [f"revisitRound/{number}" for number in ROUNDS]
LEVEL = 0.25  # MiB: the log keeps its newest lines, and they differ in length
SETTLED = 1  # MiB: the second journey adds about half of this, and further ones next to nothing

BENCHMARKS = [
    Budget("First picture, against a bare window", 1.25, "times", ["launch"], "timesBare"),
    Budget("First picture, with a server that never answers", 1.25, "times", ["launchWithSilentServer"], "timesBare"),
    Budget("Memory above a bare window: title", 25, "MiB", ["launch"], "aboveBare"),
    Budget("Memory above a bare window: title, with that server", 25, "MiB", ["launchWithSilentServer"], "aboveBare"),
    Budget("Memory above a bare window: all 48 garments tried", 60, "MiB", ["tryEveryGarment"], "aboveBare"),
    Budget("Memory above a bare window: peak of two journeys", 60, "MiB", ["twoJourneys"], "aboveBare"),

    Budget("Growth over a second journey: nodes", 0, "nodes", ["twoJourneys"], "nodes"),
    Budget("Growth over a second journey: heap", SETTLED, "MiB", ["twoJourneys"], "heap"),
    Budget("Growth over fifty trips from home to map: nodes", 0, "nodes", ["goBetweenHomeAndMap"], "nodes"),
    Budget("Growth over fifty trips from home to map: heap", LEVEL, "MiB", ["goBetweenHomeAndMap"], "heap"),
    Budget("Growth over ten visits, worst round: nodes", 0, "nodes", REVISITS, "nodes"),
    Budget("Growth over ten visits, worst round: heap", LEVEL, "MiB", REVISITS, "heap"),

    Budget("Share of a core: still screen", 1, "%", ["stillScreen"], "core"),
    Budget("Share of a core: minimised", 1, "%", ["minimised"], "core"),

    Budget("Frame: busiest half second of the journey", 250, "µs", ["busiestFrame"], "real_time"),
    Budget("Frame: scrubbing under particles", 250, "µs", ["scrubbingFrame"]),
    Budget("Frame: 200 moving sprites and 500 particles", 250, "µs", ["crowdedFrame"]),

    *(Budget(f"Scene built and first drawn: {scene}", 100, "ms", [f"build/{scene}"])
      for scene in ("home", "loading", "map", "mixing", "show")),
    *(Budget(f"Scene built and first drawn: round {number}", 100, "ms", [f"buildRound/{number}"]) for number in ROUNDS),
    Budget("Dress-up: a category opened", 16, "ms", ["openCategory"]),
    Budget("Dress-up: the figure saved", 100, "ms", ["saveFigure"]),

    *(Budget(f"Canvas of {side} x {side}: large brush, one stamp to {kind}", 25, "µs", [f"stamp/{kind}/{side}"])
      for kind in ("erase", "paint", "blend") for side in (256, 2048)),
    *(Budget(f"Canvas of {side} x {side}: transparent fraction", 50, "ns", [f"transparentFraction/{side}"])
      for side in (256, 2048)),
    Budget("Pixel hit test, too quick to have asked the graphics card", 500, "ns", ["pixelHitTest"]),
]

# For eight cores. They run in this order, in one fresh copy of the project.
COMMANDS = [
    Budget("Clean build, with the bake", 5, "min", ["scripts/build"]),
    Budget("The tests, with their build under the sanitizers", 5, "min", ["scripts/test"]),
]
