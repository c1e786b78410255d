#!/usr/bin/env python3
"""income.py GAME: money earned while the game was closed. A fresh player's first run never
offers it; the next run, hours later by the device clock, offers it once on the income panel over
the first start screen: the plain amount when the player declines or the advert is closed early,
three times as much for a watched advert, credited once to the wallet and to analytics. A run with
the clock moved back before the last stamp pays nothing. The bot may spend the money on an upgrade
straight away, as a person would."""
import datetime
import json
import os
import struct
import sys

from play import Player, check, named

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")
FIRST_CLOCK = datetime.datetime(2026, 3, 1, 10, 0, 0)
PLACEMENT = "ad_rewarded_offlineincomemult"
RUN_FRAMES = "900"  # enough for the panel and an advert, not for a level's pay


def clock(moment):
    return ["--clock", moment.strftime("%Y-%m-%d %H:%M:%S")]


def tuning():
    with open(os.path.join(ASSETS, "economy", "offline_income.json")) as data:
        return json.load(data)


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def income_for(price, seconds_away):
    """The pay for an absence at the highest upgrade price, in single precision as the game."""
    t = tuning()
    paid = min(int(seconds_away) - t["timeStartIncome"], t["maxTimeOffline"])
    if paid < 1:
        return 0
    return int(f32(f32(f32(price) / f32(t["reductionFactor"])) * f32(paid + t["timeStartIncome"])))


def stamp(save):
    return datetime.datetime.strptime(save["DateTimeIncome"]["dateTimeString"], "%Y-%m-%d %H:%M:%S")


def screens(trace, name):
    return [r["state"] for r in named(trace, "screen", name)]


def highest_price(trace):
    return max((r["price"] for r in named(trace, "bus", "SetupPumping")), default=0)


class Returning:
    """A player whose first run won level 1 at FIRST_CLOCK, then comes back."""

    def __init__(self, game, cases):
        self.player = Player(game)
        levels, trace = self.player.play("--ads", "unavailable", *clock(FIRST_CLOCK))
        self.analytics_seen = len(self.player.analytics())
        cases.append(("a fresh first run wins level 1 and offers no income",
                      bool(levels) and levels[0].won and not screens(trace, "IncomePanel"),
                      (levels, screens(trace, "IncomePanel"))))
        cases.append(("the first run stamps the income date while it plays",
                      stamp(self.player.save()) > FIRST_CLOCK, self.player.save().get("DateTimeIncome")))

    def come_back(self, moment, ads):
        """One run at moment: (wallet change less what was spent on upgrades, soft income
        amounts, trace, stamp before)."""
        before = self.player.save()
        _, trace = self.player.play("--ads", ads, "--frames", RUN_FRAMES, *clock(moment))
        after = self.player.save()
        events = self.player.analytics()[self.analytics_seen:]
        self.analytics_seen += len(events)
        paid = [e["amount"] for e in events if e["event"] == "soft_income"]
        spent = sum(e["amount"] for e in events if e["event"] == "soft_outcome")
        gained = after.get("Money", 0) - before.get("Money", 0) + spent
        return gained, paid, trace, stamp(before)


def pays_once(game, cases):
    hours = datetime.timedelta(hours=3)
    for ads, multiplier in (("unavailable", 1), ("cancel", 1), ("watch", 3)):
        returning = Returning(game, cases)
        moment = FIRST_CLOCK + hours
        gained, paid, trace, last = returning.come_back(moment, ads)
        expected = income_for(highest_price(trace), (moment - last).total_seconds()) * multiplier
        adverts = [r["result"] for r in named(trace, "ad", PLACEMENT)]
        cases.append((f"three hours later, adverts {ads}: the panel is shown once and taken down",
                      screens(trace, "IncomePanel") == ["shown", "hidden"],
                      screens(trace, "IncomePanel")))
        cases.append((f"adverts {ads}: the income is paid once, {multiplier} times the plain amount",
                      expected > 0 and paid == [expected] and gained == expected,
                      (paid, gained, expected)))
        cases.append((f"adverts {ads}: the advert is offered only when one is ready",
                      adverts == ({"watch": ["watched"], "cancel": ["cancelled"]}.get(ads, [])),
                      adverts))
        if ads != "unavailable":
            continue
        cases.append(("the paid income stamps the date anew",
                      stamp(returning.player.save()) >= moment, returning.player.save()["DateTimeIncome"]))
        # Back to a moment before the stamp: the clock was moved back.
        gained, paid, trace, _ = returning.come_back(FIRST_CLOCK - datetime.timedelta(days=1), ads)
        cases.append(("with the clock moved back no panel is shown and nothing is paid",
                      not screens(trace, "IncomePanel") and paid == [] and gained == 0,
                      (screens(trace, "IncomePanel"), paid, gained)))


def main(game):
    cases = []
    pays_once(game, cases)
    check("income", cases)


main(sys.argv[1])
