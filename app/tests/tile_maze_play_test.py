#!/usr/bin/env python3
"""Plays the tile maze game's three first levels in a real window under a virtual X server: from
the hub, by mouse swipes, tapping through each victory screen, then home through the return path.
Checks the scenes entered, the stored level index and that every screenshot shows a picture."""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

from frontend_test import free_display, read_png

# Window pixels (540 x 960, y down): swipes start in the middle of the field area.
CENTRE = (270, 560)
SWIPE = 150
STEP = {"U": (0, -SWIPE), "D": (0, SWIPE), "L": (-SWIPE, 0), "R": (SWIPE, 0)}
# The moves that paint every floor cell of the three first levels, each from its start cell.
LEVELS = ["RUL", "URDLDRL", "RULDRDURDR"]
# Room for slow builds (sanitizers, a software renderer): a slide takes at most 0.3 s of game time.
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


def colours_of(path):
    width, height, channels, rows = read_png(path)
    seen = set()
    for row in rows[::4]:
        for x in range(0, len(row), channels * 4):
            seen.add(row[x:x + 3])
    return len(seen)


def stored_level(database):
    with sqlite3.connect(database) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'CurrentLevel'").fetchone()
    return None if row is None else int(row[0])


def main():
    hub = sys.argv[1]
    if shutil.which("Xvfb") is None:
        print("Xvfb is not installed", file=sys.stderr)
        return 1
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="hub-tile-maze-")
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        script = os.path.join(work, "script.txt")
        seconds = write_script(script)
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", HUB_USER_DATA=work,
                   SDL_RENDER_DRIVER="software")
        run = subprocess.run([hub, "--seed", "1", "--seconds", f"{seconds:.1f}", "--script", script], env=env,
                             cwd=work, capture_output=True, text=True, timeout=240)
        if run.returncode != 0:
            print(run.stdout)
            print(run.stderr, file=sys.stderr)
            print(f"the application exited with {run.returncode}", file=sys.stderr)
            return 1
        scenes = [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]
        print("scenes:", scenes)
        games = scenes.count("_GameScene")
        if games < 4:
            print(f"the game scene was entered {games} times, not 4 (three won levels and the fourth)",
                  file=sys.stderr)
            return 1
        after = scenes[len(scenes) - 1 - scenes[::-1].index("_GameScene"):]
        if "LoadingBackMM" not in after or after[-1] != "MainMenu":
            print(f"the way home did not reach the hub: {after}", file=sys.stderr)
            return 1
        level = stored_level(os.path.join(work, "prefs.db"))
        print("stored CurrentLevel:", level)
        if level != len(LEVELS):
            print(f"CurrentLevel is {level}, not {len(LEVELS)}", file=sys.stderr)
            return 1
        shots = ["hub.png", "level4.png", "back_in_hub.png"]
        for number in range(1, len(LEVELS) + 1):
            shots += [f"level{number}_start.png", f"level{number}_won.png"]
        for shot in shots:
            count = colours_of(os.path.join(work, shot))
            print(f"{shot}: {count} distinct colours")
            if count < MIN_COLOURS:
                print(f"{shot} is (nearly) blank", file=sys.stderr)
                return 1
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
