"""Runs the benchmarks, and prints each figure beside its budget. Fails if one is over."""
import argparse
import functools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from budgets import BENCHMARKS, COMMANDS

PROJECT = Path(__file__).resolve().parents[1]
PROGRAM = PROJECT / "build/release/zorvanta-benchmarks"
NANOSECONDS = {"ns": 1, "µs": 1e3, "ms": 1e6}


@functools.cache
def run_benchmark(name):
    """Each has a process to itself, so that none finds memory or caches that another has left."""
    done = subprocess.run([PROGRAM, f"--benchmark_filter=^{name}(/[a-z]|$)", "--benchmark_format=json"],
                          stdout=subprocess.PIPE)
    return json.loads(done.stdout)["benchmarks"][0] if done.returncode == 0 and done.stdout else None


def measure_benchmark(budget):
    results = [run_benchmark(name) for name in budget.sources]
    if None in results:
        return None
    return max(result[budget.figure] for result in results) / NANOSECONDS.get(budget.unit, 1)


def measure_command(budget, folder):
    """The minutes that the command takes with no cache of any kind."""
    environment = {name: value for name, value in os.environ.items() if name != "ZORVANTA_BAKE_CACHE"}
    began = time.monotonic()
    done = subprocess.run(budget.sources, cwd=folder, env=environment | {"CCACHE_DISABLE": "1"},
                          stdout=subprocess.DEVNULL)
    return (time.monotonic() - began) / 60 if done.returncode == 0 else None


def print_row(what, measured, budget, verdict):
    print(f"{what:<66}{measured:>14}{budget:>14}  {verdict}", flush=True)


def judge(budget, measured):
    """Prints the row, and tells whether the budget is kept."""
    limit = f"{budget.limit:g} {budget.unit}"
    if measured is None:
        print_row(budget.what, "", limit, "FAILED")
        return False
    is_kept = measured <= budget.limit
    print_row(budget.what, f"{round(measured, 2) + 0:.3g} {budget.unit}", limit, "ok" if is_kept else "OVER")
    return is_kept


def judge_commands():
    with tempfile.TemporaryDirectory() as scratch:
        copy = shutil.copytree(PROJECT, Path(scratch) / "zorvanta",
                               ignore=lambda folder, _: ["build", ".git"] if Path(folder) == PROJECT else [])
        return [judge(budget, measure_command(budget, copy)) for budget in COMMANDS]


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("--only", default="", metavar="PATTERN", help="measure the rows that match")
    parser.add_argument("--all", action="store_true", help="also time a clean build and the tests, in a copy")
    arguments = parser.parse_args()

    print_row("What", "Measured", "Budget", "Verdict")
    kept = [judge(budget, measure_benchmark(budget))
            for budget in BENCHMARKS if re.search(arguments.only, budget.what, re.IGNORECASE)]
    if arguments.all:
        kept += judge_commands()
    elif not arguments.only:
        for budget in COMMANDS:
            print_row(budget.what, "", f"{budget.limit:g} {budget.unit}", "needs --all")
    sys.exit(not all(kept))


main()
