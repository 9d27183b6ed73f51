#!/usr/bin/env python3
"""Plays the snake game in a real window under a virtual X server (started here), from the hub:
start, steer by mouse drags, lose, take the continue (the simulated video), lose again, restart and
go home; then reads the best score back from the preference store and checks the screenshots.

The run uses the shipped short-play tuning (one ball, walls of blocks), so each loss comes at a
known wall whatever the frame timing."""

import json
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "app", "tests"))
from window import VirtualDisplay, check, check_clicked, check_pictures, main, run_hub, scenes  # noqa: E402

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


def test():
    hub = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="hub-snake-") as work, VirtualDisplay() as display:
        with open(os.path.join(work, "settings.json"), "w") as f:
            json.dump({"snake.tuning": "snake/tuning_short_play.json", "ads.video_seconds": 1.0,
                       "ads.load_delay_seconds": 0.2}, f)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write(SCRIPT)
        run = run_hub(hub, ["--seconds", "37", "--script", script], display, work)
        entered = scenes(run)
        check("MainMenu" in entered, f"the hub was never entered: {entered}")
        after = entered[entered.index("MainMenu") + 1:]
        expected = ["scene_Quillet", "scene_Quillet", "LoadingBackMM"]
        check(after[:3] == expected, f"expected the game, its restart and the way home after the hub, got {after}")
        check_clicked(run, ["Game06", "ContinueButton", "HomeButton"])
        check_pictures(work, SHOTS, min_colours=4)
        store = sqlite3.connect(os.path.join(work, "prefs.db"))
        row = store.execute("SELECT value FROM prefs WHERE key = 'BestScore'").fetchone()
        store.close()
        # One point for the ball lost at the first wall, one for the continued ball at the second.
        check(row is not None and int(row[0]) == 2,
              f"the stored best score is {row}, expected 2 (a loss, the continue, a second loss)")
        print("best score read back from the store: 2")


if __name__ == "__main__":
    sys.exit(main(test))
