#!/usr/bin/env python3
"""ten_levels.py GAME: plays ten levels twice from fresh players with one seed and checks the
runs: each level reported to analytics with its number and score, its chunks in order, the
saved level after the run, and both runs alike."""
import json
import subprocess
import sys
import tempfile

GAME = sys.argv[1]
LEVELS = 10


def play(folder):
    run = subprocess.run([GAME, "--headless", "--autoplay", "--levels", str(LEVELS), "--seed", "5",
                          "--data-dir", folder], capture_output=True, text=True, check=True)
    lines = [line for line in run.stdout.splitlines() if line.startswith("level ")
             and "):" in line]
    with open(f"{folder}/analytics.jsonl") as analytics:
        events = [json.loads(line) for line in analytics]
    dump = subprocess.run([GAME, "--dump-save", "--data-dir", folder], capture_output=True,
                          text=True, check=True).stdout
    return lines, events, dump


def check(lines, events, dump):
    assert len(lines) == LEVELS, f"{len(lines)} level lines, wanted {LEVELS}"
    ends = [e for e in events if e["event"] in ("level_completed", "level_failed")]
    starts = [e for e in events if e["event"] == "level_started"]
    assert len(ends) >= LEVELS and len(starts) >= LEVELS, "a level went unreported"
    for start, end, line in zip(starts, ends, lines):
        number = int(line.split()[1])
        assert start["level"] == number and end["level"] == number, (start, end, line)
        assert 0 <= end["score"] <= 100, end
        assert (end["event"] == "level_completed") == (": won" in line), (end, line)
    chunks = [e["name"] for e in events if e["event"] == "chunk_started"]
    # Each level: the road and the fight, then at most one result among the reward screens'
    # chunks the level brought.
    per_level = []
    for name in chunks:
        if name == "road":
            per_level.append([])
        assert per_level, chunks
        per_level[-1].append(name)
    assert len(per_level) >= LEVELS, chunks
    for level_chunks in per_level[:LEVELS]:
        after = level_chunks[2:]
        assert level_chunks[:2] == ["road", "combat"] and after.count("result") <= 1 and \
            set(after) <= {"result", "new_hat", "new_skin", "new_element", "chest"}, chunks
    won = sum(1 for line in lines if ": won" in line)
    saved = [row.split("\t", 1)[1] for row in dump.splitlines() if row.startswith("level\t")]
    assert saved and json.loads(saved[0])["m_Value"] == 1 + won, (saved, won)


first = play(tempfile.mkdtemp())
second = play(tempfile.mkdtemp())
check(*first)
assert first[0] == second[0], "the same seed gave different levels"
assert [dict(e, frame=0) for e in first[1]] == [dict(e, frame=0) for e in second[1]] and \
    [e["frame"] for e in first[1]] == [e["frame"] for e in second[1]], "analytics differ"
print(f"ten levels played alike twice: {sum(': won' in l for l in first[0])} won")
