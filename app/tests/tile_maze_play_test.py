#!/usr/bin/env python3
"""Plays the tile maze game's three first levels in a real window under a virtual X server: from
the hub, by mouse swipes, tapping through each victory screen, then home through the return path.
Checks the scenes entered, the stored level index and that every screenshot shows a picture."""

import os
import sqlite3
import sys
import tempfile

from window import VirtualDisplay, check, check_pictures, main, run_hub, scenes

# Window pixels (540 x 960, y down): swipes start in the middle of the field area.
CENTRE = (270, 560)
SWIPE = 150
STEP = {"U": (0, -SWIPE), "D": (0, SWIPE), "L": (-SWIPE, 0), "R": (SWIPE, 0)}
# The moves that paint every floor cell of the three first levels, each from its start cell.
LEVELS = ["RUL", "URDLDRL", "RULDRDURDR"]
# A slide takes at most 0.3 s of game time; the next swipe waits well past it.
SWIPE_SECONDS = 0.8
# A new player's theme fades its colours in 1 s before the victory screen takes taps.
VICTORY_WAIT = 3.0
MIN_COLOURS = 8


def write_script(path):
    t = 13.0
    lines = ["# into the hub, then the tile maze game", "11.5 screenshot hub.png", "12 click Game05"]
    for number, moves in enumerate(LEVELS, start=1):
        lines.append(f"{t - 0.4:.2f} screenshot level{number}_start.png")
        for move in moves:
            dx, dy = STEP[move]
            x, y = CENTRE
            lines.append(f"{t:.2f} down {x} {y}")
            lines.append(f"{t + 0.08:.2f} move {x + dx // 2} {y + dy // 2}")
            lines.append(f"{t + 0.16:.2f} move {x + dx} {y + dy}")
            lines.append(f"{t + 0.24:.2f} up {x + dx} {y + dy}")
            t += SWIPE_SECONDS
        t += VICTORY_WAIT
        lines.append(f"{t - 0.2:.2f} screenshot level{number}_won.png")
        lines.append(f"{t:.2f} tap {CENTRE[0]} {CENTRE[1]}")
        t += 1.0
    lines.append(f"{t:.2f} screenshot level4.png")
    lines.append(f"{t + 0.5:.2f} click HomeButton")
    lines.append(f"{t + 6.0:.2f} click TapArea")
    lines.append(f"{t + 7.5:.2f} screenshot back_in_hub.png")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return t + 8.5


def stored_level(database):
    with sqlite3.connect(database) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'CurrentLevel'").fetchone()
    return None if row is None else int(row[0])


def test():
    hub = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="hub-tile-maze-") as work, VirtualDisplay() as display:
        script = os.path.join(work, "script.txt")
        seconds = write_script(script)
        run = run_hub(hub, ["--seed", "1", "--seconds", f"{seconds:.1f}", "--script", script], display, work)
        entered = scenes(run)
        print("scenes:", entered)
        games = entered.count("_GameScene")
        check(games >= 4, f"the game scene was entered {games} times, not 4 (three won levels and the fourth)")
        after = entered[len(entered) - 1 - entered[::-1].index("_GameScene"):]
        check("LoadingBackMM" in after and after[-1] == "MainMenu", f"the way home did not reach the hub: {after}")
        level = stored_level(os.path.join(work, "prefs.db"))
        print("stored CurrentLevel:", level)
        check(level == len(LEVELS), f"CurrentLevel is {level}, not {len(LEVELS)}")
        shots = ["hub.png", "level4.png", "back_in_hub.png"]
        for number in range(1, len(LEVELS) + 1):
            shots += [f"level{number}_start.png", f"level{number}_won.png"]
        check_pictures(work, shots, min_colours=MIN_COLOURS)


if __name__ == "__main__":
    sys.exit(main(test))
