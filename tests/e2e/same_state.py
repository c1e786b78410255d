#!/usr/bin/env python3
"""same_state.py GAME: plays one level with one seed in two processes at once and compares the
state fingerprints they print every 30 frames. A change that makes the game depend on anything
but its seed and inputs (the order of a hash map, uninitialised memory, the clock, a race)
shows here as the first frame where the two part."""
import subprocess
import sys
import tempfile

GAME = sys.argv[1]


def start(folder):
    return subprocess.Popen([GAME, "--headless", "--autoplay", "--levels", "1", "--seed", "11",
                             "--hash-every", "30", "--data-dir", folder],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def states(run):
    out, _ = run.communicate()
    assert run.returncode == 0, f"the run ended with {run.returncode}"
    return [line.split(": ")[1] for line in out.splitlines() if line.startswith("state at frame")]


with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
    first, second = start(a), start(b)
    one, two = states(first), states(second)
assert len(one) > 40, f"only {len(one)} fingerprints: the level was not played"
assert len(set(one)) == len(one), "the fingerprint did not follow the game"
for index, (x, y) in enumerate(zip(one, two)):
    assert x == y, f"the runs part at frame {30 * (index + 1)}: {x} against {y}"
assert len(one) == len(two), f"one run printed {len(one)} fingerprints, the other {len(two)}"
print(f"two runs alike at all {len(one)} fingerprints")
