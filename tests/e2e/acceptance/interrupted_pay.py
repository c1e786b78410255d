#!/usr/bin/env python3
"""interrupted_pay.py GAME: a won level's pay reaches the wallet exactly once however the app
ends: on the result screens before the button is pressed, or killed at any moment. The wallet
then always holds what an uninterrupted player holds after the same won levels. The bot buys
no upgrades and opens no chests, so the wallet holds pay alone, and meets a gentle boss it beats
at every level."""
import random
import subprocess
import sys
import time

from play import Player, check, pay_only_play

LEVELS = 12
PLAY = pay_only_play()


def reference(game):
    """The wallet after each won level, played without interruption."""
    levels, _ = Player(game).play(*PLAY, levels=LEVELS)
    return {level.number + 1: level.money for level in levels if level.won}, levels


def killed_at(player, seconds):
    """Starts the bot on the player's data folder and kills the process after seconds."""
    run = subprocess.Popen([player.game, "--headless", "--autoplay", "--levels", str(LEVELS),
                            *PLAY, "--data-dir", player.folder],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    run.kill()
    run.wait()


def started(player):
    """The save as the next start of the app leaves it, before any level is played."""
    subprocess.run([player.game, "--headless", "--frames", "1", "--data-dir", player.folder],
                   capture_output=True, check=True)
    return player.save()


def wallet_matches(wallets, save):
    level = save.get("level", 1)
    return wallets.get(level, 0 if level == 1 else None) == save.get("Money", 0), (level, save)


def main(game):
    wallets, played = reference(game)
    cases = [("the uninterrupted player wins every level", len(wallets) == LEVELS, played)]

    # The run stops on the result screens of the first level, before its button is pressed.
    ended = Player(game)
    ended.play(*PLAY, "--frames", "2330", "--seed", "1", levels=5)
    stopped = ended.save()
    ended.play(*PLAY, levels=1)
    resumed = ended.save()
    cases.append(("the run ends on a won level with its pay not yet credited",
                  stopped.get("level") == 2 and stopped.get("WonLevelPay", {}).get("level") == 2,
                  stopped))
    cases.append(("the next start pays it once, and the next level its own",
                  *wallet_matches(wallets, resumed)))

    # Killed again and again at random moments, then played on: never a pay lost or doubled.
    killed = Player(game)
    moments = random.Random(7)
    for kill in range(8):
        killed_at(killed, moments.uniform(0.3, 3.0))
        cases.append((f"after kill {kill + 1} the next start holds what the won levels paid",
                      *wallet_matches(wallets, started(killed))))
    check("interrupted_pay", cases)


main(sys.argv[1])
