#!/usr/bin/env python3
"""rewards.py GAME: the reward screens in the result queue. The element bar filling up over four
wins brings the new-element screen after the win screen, with its analytics chunk; a full skin
bar brings the new-skin screen, where a watched advert unlocks the skin and puts it on alone; a
hat picked up on the road with chests off is worn at once, its screen comes before the win
screen, and passing on it puts the previous hat back on."""
import json
import os
import sys
import tempfile

from play import Player, check, named

SKINS, HATS = 1, 2  # ItemType
FOUR_LEVELS_TO_AN_ELEMENT = {
    "baseCurrency": 50, "currencyFailDivider": 2, "addCurrencyPerPeriod": 10,
    "addCurrencyLevelPeriod": 1, "addCurrency": 5, "addCurrencyPeriod": 3,
    "levelsToNewElement": [4],
}
HAT_LEVEL = 5  # the shipped hat table gives a hat every fifth level


def remote(values):
    """A remote game configuration file holding values."""
    handle, path = tempfile.mkstemp(prefix="rewards-remote-", suffix=".json")
    with os.fdopen(handle, "w") as out:
        json.dump(values, out)
    return path


def shown(trace):
    """The screens shown, in order; not the bars inside the win screen."""
    return [r["name"] for r in named(trace, "screen")
            if r["state"] == "shown" and r["name"].endswith("Screen")]


def follows(screens, first, then):
    """Every showing of `then` comes straight after one of `first`, and there is one."""
    places = [i for i, name in enumerate(screens) if name == then]
    return bool(places) and all(i > 0 and screens[i - 1] == first for i in places)


def chunks(analytics, name):
    return [a for a in analytics if a.get("event") == "chunk_started" and a.get("name") == name]


def items(save, item_type):
    return [r for r in save["Inventory"] if r["itemType"] == item_type]


def player_hats(trace):
    return [r["hat"] for r in named(trace, "look", "Player")]


def element_bar(game, cases):
    player = Player(game)
    config = remote({"levelSequence": json.dumps(FOUR_LEVELS_TO_AN_ELEMENT)})
    levels, trace = player.play("--ads", "unavailable", "--remote-config", config, levels=4)
    screens = shown(trace)
    analytics = player.analytics()
    cases.append(("four levels are won", len(levels) == 4 and all(l.won for l in levels), levels))
    cases.append(("the new-element screen is shown once, straight after the fourth win screen",
                  screens.count("NewElementScreen") == 1 and follows(screens, "WinScreen",
                                                                      "NewElementScreen")
                  and screens.count("WinScreen") == 4
                  and screens.index("NewElementScreen") > [i for i, s in enumerate(screens)
                                                           if s == "WinScreen"][3], screens))
    cases.append(("analytics opens the chunk new_element once",
                  len(chunks(analytics, "new_element")) == 1, chunks(analytics, "new_element")))
    cases.append(("the bar starts again from nothing", player.save()["CurrentElement"] == 0,
                  player.save()["CurrentElement"]))


def skin_bar(game, cases):
    for ads, taken in (("watch", True), ("unavailable", False)):
        player = Player(game, {"CurrentSkin": 99})
        levels, trace = player.play("--ads", ads)
        screens = shown(trace)
        skins = items(player.save(), SKINS)
        cases.append((f"with adverts {ads}: the level is won and the new-skin screen follows the "
                      "win screen", bool(levels) and levels[0].won
                      and follows(screens, "WinScreen", "NewSkinScreen"), screens))
        won = skins[-1]
        selected = [r["id"] for r in skins if r["isSelected"]]
        if taken:
            cases.append(("a watched advert unlocks the new skin and selects it alone",
                          not won["isRewarded"] and selected == [won["id"]], skins))
        else:
            cases.append(("passing leaves the new skin owned, locked and not selected",
                          won["isRewarded"] and won["id"] not in selected and len(selected) == 1,
                          skins))


def road_hat(game, cases):
    config = remote({"isChestsAvailable": 0})
    for ads, taken in (("unavailable", False), ("watch", True)):
        # With the upgrades a careful player has by then: without a revive a bare level-5
        # player loses the fight, and only a won level shows the new-hat screen.
        player = Player(game, {"level": HAT_LEVEL,
                               "CharInfo": {"levelHealth": 3, "levelDamage": 3,
                                            "levelAttackSpeed": 1}})
        levels, trace = player.play("--ads", ads, "--remote-config", config)
        screens = shown(trace)
        hats = player_hats(trace)
        pick_up = [i for i, r in enumerate(trace)
                   if r["kind"] == "sound" and r["name"] == "sfx_key_up"]
        looks = [(i, r["hat"]) for i, r in enumerate(trace)
                 if r["kind"] == "look" and r["name"] == "Player"]
        worn_at_pick_up = [hat for i, hat in looks if pick_up and i > pick_up[0]]
        road = worn_at_pick_up[0] if worn_at_pick_up else None
        cases.append((f"with adverts {ads}: the road hat is picked up and worn at once",
                      bool(levels) and levels[0].won and bool(pick_up) and road not in (None, hats[0]),
                      (pick_up[:1], looks)))
        cases.append((f"with adverts {ads}: the new-hat screen comes before the win screen",
                      follows(screens, "NewHatScreen", "WinScreen")
                      and screens.index("NewHatScreen") < screens.index("WinScreen"), screens))
        owned = [r["id"] for r in items(player.save(), HATS)]
        selected = [r["id"] for r in items(player.save(), HATS) if r["isSelected"]]
        if taken:
            cases.append(("a watched advert grants the hat and selects it",
                          road in owned and selected == [road], (road, owned, selected)))
        else:
            back = worn_at_pick_up[1] if len(worn_at_pick_up) > 1 else None
            cases.append(("passing puts the previous hat back on and leaves the road hat unowned",
                          back == hats[0] and road not in owned, (hats, owned)))


def main(game):
    cases = []
    element_bar(game, cases)
    skin_bar(game, cases)
    road_hat(game, cases)
    check("rewards", cases)


main(sys.argv[1])
