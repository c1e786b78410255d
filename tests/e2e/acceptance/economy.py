#!/usr/bin/env python3
"""economy.py GAME: money earned and spent reaches analytics as soft income and outcome, each
with its amount and the balance before it, and the wallet in the save adds up. The random bot
buys upgrades on the start screen when the wallet allows."""
import sys

from play import Player, check


def main(game):
    player = Player(game)
    levels, _ = player.play("--bot", "random", "--seed", "3", "--ads", "unavailable", levels=8)
    events = player.analytics()
    income = [e for e in events if e["event"] == "soft_income"]
    outcome = [e for e in events if e["event"] == "soft_outcome"]
    money = player.save().get("Money")
    changes = sorted(income + outcome, key=lambda e: e["frame"])
    balance, chained = 0, True
    for change in changes:
        chained &= change["total"] == balance
        balance += change["amount"] if change["event"] == "soft_income" else -change["amount"]
    check("economy", [
        ("eight levels are played", len(levels) == 8, levels),
        ("every level pays and reports it as soft income",
         len(income) == len(levels) and all(e["amount"] > 0 for e in income), income),
        ("upgrades bought are reported as soft outcome",
         outcome and all(e["amount"] > 0 for e in outcome), outcome),
        ("each report carries the balance before the change", chained, changes),
        ("the saved wallet is what the reports add up to", money == balance, (money, balance)),
    ])


main(sys.argv[1])
