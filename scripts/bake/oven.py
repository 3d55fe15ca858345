"""Runs recipes in parallel, and only those whose ingredients have changed."""
import filecmp
import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A bad source. The message names the file and the place in it."""


@dataclass(frozen=True)
class Recipe:
    path: str  # as the game loads it
    origin: str  # the source file and the place in it, for messages
    ingredients: bytes  # everything that the result depends on
    make: Callable[[Path], None]  # writes the result to that file, alone in a scratch folder


def verbatim(path, origin, data):
    """The recipe of a file whose content is already known."""
    return Recipe(path, origin, data, lambda target: target.write_bytes(data))


def run(*command, stdin=b""):
    """Runs a tool and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


class Oven:
    """Keeps each result in `cache` under the hash of its ingredients, so that builds share the work."""

    def __init__(self, out, cache):
        self.out = out
        self.cache = cache
        cache.mkdir(parents=True, exist_ok=True)

    def bake(self, recipes):
        _refuse_duplicates(recipes)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(self._serve, recipes))

    def sweep(self, recipes):
        """Removes what earlier bakes made from sources that have gone."""
        wanted = {self.out / recipe.path for recipe in recipes}
        for file in list(self.out.rglob("*")):
            if file.is_file() and file not in wanted:
                file.unlink()

    def _serve(self, recipe):
        cached = self.cache / (hashlib.sha256(recipe.ingredients).hexdigest() + Path(recipe.path).suffix)
        if not cached.exists():
            self._make(recipe, cached)
        target = self.out / recipe.path
        if not (target.exists() and filecmp.cmp(cached, target, shallow=False)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cached, target)

    def _make(self, recipe, cached):
        with tempfile.TemporaryDirectory(dir=self.cache) as scratch:
            fresh = Path(scratch) / cached.name
            try:
                recipe.make(fresh)
            except BakeError as error:
                raise BakeError(f"{recipe.origin}: {error}") from None
            fresh.replace(cached)


def _refuse_duplicates(recipes):
    origins = {}
    for recipe in recipes:
        if recipe.path in origins:
            raise BakeError(f'{recipe.origin}: "{recipe.path}" is also made by {origins[recipe.path]}')
        origins[recipe.path] = recipe.origin
