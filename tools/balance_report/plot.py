#!/usr/bin/env python3
"""Tables and plots of the bot's balance reports (game --autoplay --report FILE).

Each report is named on the command line as NAME=FILE (for example steady-balanced=steady.csv).
The tool prints Markdown tables, by blocks of ten levels, of how each report's plays went, and
writes one SVG chart per measure, a line per report, by level: the share of plays won, the plays
a level took, the wallet after the level was won and the boss's full health.

    python3 tools/balance_report/plot.py --svg-dir docs/balance steady-balanced=a.csv ...

Only the standard library is used.
"""

import argparse
import csv
import pathlib
import sys
from collections import defaultdict

COLOURS = ["#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2"]
WIDTH, HEIGHT = 720, 360
LEFT, RIGHT, TOP, BOTTOM = 70, 180, 40, 50


def read_plays(path):
    with open(path, newline="") as handle:
        return list(csv.DictReader(handle))


def by_level(plays):
    """Level number -> what its plays came to."""
    levels = defaultdict(lambda: {"plays": 0, "won": 0, "wallet": [], "boss": [], "fight": []})
    for play in plays:
        level = levels[int(play["level"])]
        level["plays"] += 1
        level["boss"].append(float(play["boss_max_health"]))
        if play["won"] == "1":
            level["won"] += 1
            level["wallet"].append(int(play["wallet"]))
            level["fight"].append(float(play["fight_seconds"]))
    return dict(sorted(levels.items()))


def mean(values):
    return sum(values) / len(values) if values else 0.0


def measures(levels, runs):
    """The charted measures: name -> (title, {level: value})."""
    return {
        "win_rate": ("Share of plays won", {n: l["won"] / l["plays"] for n, l in levels.items()}),
        "attempts": ("Plays per level", {n: l["plays"] / runs for n, l in levels.items()}),
        "money": ("Wallet after the win", {n: mean(l["wallet"]) for n, l in levels.items()}),
        "boss_health": ("Boss health", {n: mean(l["boss"]) for n, l in levels.items()}),
    }


def runs_in(plays):
    return max(1, len({play.get("run", "1") for play in plays}))


def table(name, plays):
    """One report's Markdown table, by blocks of ten levels."""
    runs = runs_in(plays)
    levels = by_level(plays)
    lines = [
        f"**{name}** ({runs} player{'s' if runs > 1 else ''}, {len(plays)} plays)",
        "",
        "| levels | plays | won | lost | most plays of one level | fight s (won) | "
        "upgrades bought | boss health | wallet at the end |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    blocks = defaultdict(list)
    for play in plays:
        blocks[(int(play["level"]) - 1) // 10].append(play)
    for block, rows in sorted(blocks.items()):
        won = [r for r in rows if r["won"] == "1"]
        numbers = {int(r["level"]) for r in rows}
        most = max(levels[n]["plays"] for n in numbers) / runs
        lines.append(
            f"| {block * 10 + 1}–{block * 10 + 10} | {len(rows)} | {len(won)} | "
            f"{len(rows) - len(won)} | {most:.1f} | "
            f"{mean([float(r['fight_seconds']) for r in won]):.1f} | "
            f"{sum(int(r['upgrades_bought']) for r in rows)} | "
            f"{mean([float(r['boss_max_health']) for r in rows]):.0f} | "
            f"{int(rows[-1]['wallet'])} |"
        )
    first_loss = next((int(p["level"]) for p in plays if p["won"] == "0"), None)
    lines += ["", f"First loss: level {first_loss}." if first_loss else "No loss.", ""]
    return "\n".join(lines)


def svg_chart(title, series):
    """A line chart: series is [(name, {level: value})]."""
    points = [(x, y) for _, values in series for x, y in values.items()]
    if not points:
        return ""
    x_max = max(x for x, _ in points)
    y_max = max(y for _, y in points) or 1.0
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def sx(x):
        return LEFT + (x - 1) / max(1, x_max - 1) * plot_w

    def sy(y):
        return TOP + plot_h - y / y_max * plot_h

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'font-family="sans-serif" font-size="12">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
        f'<text x="{LEFT}" y="{TOP - 15}" font-size="15">{title}</text>',
        f'<line x1="{LEFT}" y1="{TOP + plot_h}" x2="{LEFT + plot_w}" y2="{TOP + plot_h}" stroke="black"/>',
        f'<line x1="{LEFT}" y1="{TOP}" x2="{LEFT}" y2="{TOP + plot_h}" stroke="black"/>',
    ]
    for i in range(5):
        y = y_max * i / 4
        label = f"{y:.2f}" if y_max <= 2 else f"{y:.0f}"
        out.append(f'<text x="{LEFT - 6}" y="{sy(y) + 4:.1f}" text-anchor="end">{label}</text>')
        out.append(f'<line x1="{LEFT}" y1="{sy(y):.1f}" x2="{LEFT + plot_w}" y2="{sy(y):.1f}" stroke="#ddd"/>')
    step = max(1, x_max // 10)
    for x in range(1, x_max + 1, step):
        out.append(f'<text x="{sx(x):.1f}" y="{TOP + plot_h + 18}" text-anchor="middle">{x}</text>')
    out.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 10}" text-anchor="middle">level</text>')
    for index, (name, values) in enumerate(series):
        colour = COLOURS[index % len(COLOURS)]
        path = " ".join(f"{sx(x):.1f},{sy(y):.1f}" for x, y in sorted(values.items()))
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
        legend_y = TOP + 16 * index
        out.append(f'<rect x="{LEFT + plot_w + 12}" y="{legend_y}" width="12" height="3" fill="{colour}"/>')
        out.append(f'<text x="{LEFT + plot_w + 30}" y="{legend_y + 5}">{name}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reports", nargs="+", metavar="NAME=FILE")
    parser.add_argument("--svg-dir", type=pathlib.Path, help="write the charts here")
    args = parser.parse_args()
    reports = []
    for argument in args.reports:
        name, sep, path = argument.partition("=")
        if not sep:
            sys.exit(f"plot.py: '{argument}' is not NAME=FILE")
        reports.append((name, read_plays(path)))
    for name, plays in reports:
        print(table(name, plays))
    if args.svg_dir:
        args.svg_dir.mkdir(parents=True, exist_ok=True)
        charts = defaultdict(list)
        titles = {}
        for name, plays in reports:
            for key, (title, values) in measures(by_level(plays), runs_in(plays)).items():
                titles[key] = title
                charts[key].append((name, values))
        for key, series in charts.items():
            (args.svg_dir / f"{key}.svg").write_text(svg_chart(titles[key], series))


if __name__ == "__main__":
    main()
