#!/usr/bin/env python3
"""chests.py GAME: the chest game after a won level. A save one key short of a full set picks
the last key up on level 1's road; the win then shows the chest-ready screen and the chests,
which the bot opens: the first game gives the best prize, a hat owned and worn at once, with the
third key, and money with the others, in the second game too; with adverts the bot buys two more sets and opens all
nine chests. A full set held from the start hides the road's key. Keys picked up on a lost
level are not kept."""
import itertools
import sys

from play import Player, check, named

HATS = 2  # ItemType
# The shipped chests' money, the best prize aside.
CHEST_MONEY = [50, 50, 100, 100, 150, 150, 200, 250]
# What two money chests can give together.
TWO_CHESTS = {a + b for a, b in itertools.combinations(CHEST_MONEY, 2)}
# Enough to win level 2 on the first try.
STRONG = {"CharInfo": {"levelHealth": 3, "levelDamage": 3, "levelAttackSpeed": 1}}


def shown(trace):
    return [r["name"] for r in named(trace, "screen")
            if r["state"] == "shown" and r["name"].endswith("Screen")]


def keys_picked(trace):
    return len([r for r in trace if r["kind"] == "sound" and r["name"] == "sfx_key_up"])


def chests_opened(trace):
    return len([r for r in trace if r["kind"] == "sound" and r["name"] == "sfx_button_click_close"])


def chest_income(analytics):
    """Money paid into the wallet once the chest chunk had begun."""
    starts = [i for i, a in enumerate(analytics)
              if a.get("event") == "chunk_started" and a.get("name") == "chest"]
    if not starts:
        return None
    return sum(a["amount"] for a in analytics[starts[0]:] if a.get("event") == "soft_income")


def add_keys_adverts(analytics):
    return [a for a in analytics if a.get("placement") == "ad_rewarded_addkeys"]


def hats(save):
    return [r for r in save["Inventory"] if r["itemType"] == HATS]


def chest_game(game, cases, title, save, ads, picks, opened, money, adverts):
    """money: the amounts the chests may have paid in all."""
    player = Player(game, save)
    levels, trace = player.play("--ads", ads)
    screens = shown(trace)
    stored = player.save()
    analytics = player.analytics()
    cases.append((f"{title}: the level is won", bool(levels) and levels[0].won, levels))
    cases.append((f"{title}: {picks} key(s) picked up on the road", keys_picked(trace) == picks,
                  keys_picked(trace)))
    after = screens[screens.index("WinScreen") + 1:] if "WinScreen" in screens else []
    cases.append((f"{title}: the chest-ready screen and the chests follow the win",
                  after[:2] == ["ChestReadyScreen", "ChestScreen"], screens))
    cases.append((f"{title}: {opened} chests opened", chests_opened(trace) == opened,
                  chests_opened(trace)))
    cases.append((f"{title}: every key is spent", stored["Keys"] == 0, stored["Keys"]))
    given = save.get("GuaranteedChestRewards", 0)
    cases.append((f"{title}: the guaranteed best prize is counted once",
                  stored["GuaranteedChestRewards"] == given + 1, stored["GuaranteedChestRewards"]))
    cases.append((f"{title}: the chests' money is in the wallet", chest_income(analytics) in money,
                  chest_income(analytics)))
    worn = [r["id"] for r in hats(stored) if r["isSelected"]]
    cases.append((f"{title}: the best prize's hat is owned and worn",
                  len(hats(stored)) == 1 and worn == [hats(stored)[0]["id"]], hats(stored)))
    cases.append((f"{title}: {adverts} add-keys advert(s) in analytics",
                  len(add_keys_adverts(analytics)) == adverts, add_keys_adverts(analytics)))


def lost_level(game, cases):
    player = Player(game, {"level": 14, "Keys": 1})
    levels, trace = player.play("--upgrades", "none")
    cases.append(("a bare level-14 player loses", bool(levels) and not levels[0].won, levels))
    cases.append(("the lost level's key was picked up", keys_picked(trace) == 1, keys_picked(trace)))
    cases.append(("a lost level keeps no key picked on it", player.save()["Keys"] == 1,
                  player.save()["Keys"]))
    cases.append(("a lost level shows no chests", "ChestScreen" not in shown(trace), shown(trace)))


def main(game):
    cases = []
    # The first two chests give money, the third the best prize; out of keys, no advert.
    chest_game(game, cases, "two keys, no adverts", {"Keys": 2}, "unavailable", 1, 3, TWO_CHESTS, 0)
    # The second game guarantees the best prize too.
    chest_game(game, cases, "the second chest game", {"Keys": 2, "GuaranteedChestRewards": 1},
               "unavailable", 1, 3, TWO_CHESTS, 0)
    # Two bought sets open all nine chests.
    chest_game(game, cases, "two keys, adverts watched", {"Keys": 2}, "watch", 1, 9,
               {sum(CHEST_MONEY)}, 2)
    # A full set held: the road's key stays away and the win opens the chests.
    chest_game(game, cases, "a full set on level 2", dict(STRONG, level=2, Keys=3), "unavailable",
               0, 3, TWO_CHESTS, 0)
    lost_level(game, cases)
    check("chests", cases)


main(sys.argv[1])
