#!/usr/bin/env python3
"""kill_runs.py GAME [KILLS [LEVELS]]: the bot plays on one player's data folder and the process
is killed again and again: every other kill is aimed at a result screen the moment it shows (the
won level's pay is then on screen, not yet in the wallet), the others land at random moments.
After each kill the next start must hold every level won so far and exactly the money an
uninterrupted player holds at that level: no lost level, no lost or doubled pay. A player who has
won LEVELS levels (12 by default: the bot wins each of them at the first try, and a lost level
pays differently) makes way for a fresh one. CI runs 4 kills over 2 levels; run it with 300 by
hand. Prints the figures."""
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

from play import Player, check, pay_only_play

RESULT_SCREEN = re.compile(r"Win|Lose|New|Chest|Reward")
AIM_WAIT = 60  # seconds an aimed run may take to reach a result screen
PLAY = pay_only_play()


def reference(game, levels):
    played, _ = Player(game).play(*PLAY, levels=levels)
    return {level.number + 1: level.money for level in played if level.won}


class TraceTail:
    """Reads a running game's trace as it grows: the whole lines written since the last look."""

    def __init__(self, path):
        self.path, self.offset, self.rest = path, 0, b""

    def result_screens(self, unreadable):
        """How many result screens were shown since the last look. A line that does not read
        goes to unreadable (there should be none: a killed run's cut last line is no line)."""
        if not os.path.exists(self.path):
            return 0
        with open(self.path, "rb") as file:
            file.seek(self.offset)
            grown = file.read()
        self.offset += len(grown)
        *lines, self.rest = (self.rest + grown).split(b"\n")
        shown = 0
        for line in lines:
            try:
                record = json.loads(line)
            except ValueError:
                unreadable.append(line[:200])
                continue
            shown += (record["kind"] == "screen" and record.get("state") == "shown" and
                      RESULT_SCREEN.search(record["name"]) is not None)
        return shown


def killed_run(player, levels, aimed, moments, unreadable):
    """One run of the bot, killed; whether it was killed on a result screen."""
    trace = tempfile.mktemp(suffix=".jsonl")
    run = subprocess.Popen([player.game, "--headless", "--autoplay", "--levels", str(levels),
                            *PLAY, "--data-dir", player.folder, "--trace", trace],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    on_screen = False
    tail = TraceTail(trace)
    if aimed:
        deadline = time.time() + AIM_WAIT
        while time.time() < deadline and run.poll() is None and not on_screen:
            on_screen = tail.result_screens(unreadable) > 0
            time.sleep(0.005)
        time.sleep(moments.uniform(0.0, 0.2))
    else:
        time.sleep(moments.uniform(0.2, 4.0))
    run.send_signal(signal.SIGKILL)
    run.wait()
    if os.path.exists(trace):
        os.remove(trace)
    return on_screen


def started(player):
    subprocess.run([player.game, "--headless", "--frames", "1", "--data-dir", player.folder],
                   capture_output=True, check=True)
    return player.save()


def main(game, kills, levels):
    wallets = reference(game, levels)
    cases = [("the uninterrupted player wins every level", len(wallets) == levels, wallets)]
    moments = random.Random(11)
    player = Player(game)
    best = level = 1
    lost_levels, wrong_pay, aimed_hits, players, unreadable = [], [], 0, 1, []
    for kill in range(kills):
        aimed = kill % 2 == 0
        # Only the levels the uninterrupted player was measured on: a fast build may win
        # several before a kill lands.
        left = levels - level + 1
        aimed_hits += killed_run(player, left, aimed, moments, unreadable)
        save = started(player)
        level = save.get("level", 1)
        if level < best:
            lost_levels.append((kill, best, level))
        expected = wallets.get(level, 0 if level == 1 else None)
        if save.get("Money", 0) != expected:
            wrong_pay.append((kill, level, save.get("Money", 0), expected))
        best = max(best, level)
        if level > levels:  # past what the uninterrupted player was measured on
            player, best, level, players = Player(game), 1, 1, players + 1
    print(f"kills: {kills} ({(kills + 1) // 2} aimed, {aimed_hits} of them on a result screen), "
          f"players: {players}, levels lost: {len(lost_levels)}, wallets wrong: {len(wrong_pay)}")
    cases += [
        (f"no level lost over {kills} kills", not lost_levels, lost_levels[:5]),
        (f"no pay lost or doubled over {kills} kills", not wrong_pay, wrong_pay[:5]),
        ("most aimed kills land on a result screen", aimed_hits * 2 >= (kills + 1) // 2,
         aimed_hits),
        ("every whole line of the traces reads", not unreadable, unreadable[:3]),
    ]
    check("kill_runs", cases)


main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 20,
     int(sys.argv[3]) if len(sys.argv) > 3 else 12)
