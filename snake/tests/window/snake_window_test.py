#!/usr/bin/env python3
"""Plays the snake game in a real window under a virtual X server (started here), from the hub:
start, steer by mouse drags, lose, take the continue (the simulated video), lose again, restart and
go home; then reads the best score back from the preference store and checks the screenshots.

The run uses the shipped short-play tuning (one ball, walls of blocks), so each loss comes at a
known wall whatever the frame timing."""

import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "app", "tests"))
from png import distinct_colours  # noqa: E402

SCRIPT = """\
# into the hub (splash 4 s, loading 5 s), then the snake game's button
11.5 screenshot hub.png
12 click Game06
13.5 screenshot cover.png
14 tap 270 820
# steer by dragging right, then back left
14.6 down 270 820
14.9 move 310 820
15.2 move 330 820
15.6 move 250 820
16.0 move 270 820
16.3 up 270 820
17 screenshot play.png
# the first wall ends the play; the continue offer shows for 5 s
21.6 screenshot offer.png
22 click ContinueButton
# the video plays 1 s, the snake relaunches and meets the next wall
28.5 screenshot over.png
29 tap 270 620
30.5 screenshot again.png
31 click HomeButton
35.5 screenshot home.png
"""

SHOTS = ["hub.png", "cover.png", "play.png", "offer.png", "over.png", "again.png", "home.png"]


def free_display():
    for number in range(160, 240):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return number
    raise RuntimeError("no free X display number")


def fail(message):
    print(message, file=sys.stderr)
    return 1


def main():
    hub = sys.argv[1]
    if shutil.which("Xvfb") is None:
        return fail("Xvfb is not installed")
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="hub-snake-")
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        with open(os.path.join(work, "settings.json"), "w") as f:
            json.dump({"snake.tuning": "snake/tuning_short_play.json", "ads.video_seconds": 1.0,
                       "ads.load_delay_seconds": 0.2}, f)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write(SCRIPT)
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", HUB_USER_DATA=work,
                   SDL_RENDER_DRIVER="software")
        run = subprocess.run([hub, "--seconds", "37", "--script", script], env=env, capture_output=True,
                             text=True, timeout=150, cwd=work)
        print(run.stdout)
        if run.returncode != 0:
            print(run.stderr, file=sys.stderr)
            return fail(f"the application exited with {run.returncode}")
        scenes = [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]
        if "MainMenu" not in scenes:
            return fail(f"the hub was never entered: {scenes}")
        after = scenes[scenes.index("MainMenu") + 1:]
        expected = ["scene_Quillet", "scene_Quillet", "LoadingBackMM"]
        if after[:3] != expected:
            return fail(f"expected the game, its restart and the way home after the hub, got {after}")
        for name in ("Game06", "ContinueButton", "HomeButton"):
            if f"click: {name}" not in run.stdout:
                return fail(f"no object named {name} was there to click")
        for shot in SHOTS:
            path = os.path.join(work, shot)
            if not os.path.exists(path):
                return fail(f"{shot} was not written")
            colours = distinct_colours(path, 4)
            print(f"{shot}: {colours} distinct colours")
            if colours < 4:
                return fail(f"{shot} is (nearly) blank")
        store = sqlite3.connect(os.path.join(work, "prefs.db"))
        row = store.execute("SELECT value FROM prefs WHERE key = 'BestScore'").fetchone()
        store.close()
        # One point for the ball lost at the first wall, one for the continued ball at the second.
        if row is None or int(row[0]) != 2:
            return fail(f"the stored best score is {row}, expected 2 (a loss, the continue, a second loss)")
        print("best score read back from the store: 2")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
