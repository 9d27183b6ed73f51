#!/usr/bin/env python3
"""The solitaire played in a real window under a virtual X server (started here), from the hub:
a seeded classic deal won with mouse drags and taps along a line planned headless from the same
seed on the same 1/60 s frames the scripted window steps, the best time read back from the store,
the level map opened, and home through the shell. The table's screenshots must not be blank."""

import os
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
from window import (HEIGHT, WIDTH, VirtualDisplay, check, check_clicked, check_pictures, main,  # noqa: E402
                    run_hub, scenes)

SEED = "4"
# The hub is up after the splash (4 s) and the loading screen (5 s); the game's own loading
# screen takes 1 s more.
HUB_BUTTON_AT = 12
PLAY_STARTS_AT = 14
SHOTS = ["solitaire_deal.png", "solitaire_play.png", "solitaire_win.png", "solitaire_map.png"]


def plan(planner, work):
    """The winning line for the seed's deal, planned headless on the same frames; when it ends."""
    path = os.path.join(work, "plan.txt")
    planned = subprocess.run([planner, "--seed", SEED, "--size", f"{WIDTH}x{HEIGHT}", "--start", str(PLAY_STARTS_AT),
                              "--out", path], capture_output=True, text=True, timeout=300)
    check(planned.returncode == 0 and "script ends at " in planned.stdout,
          f"no script could be planned ({planned.returncode}):\n{planned.stdout}\n{planned.stderr}")
    with open(path) as f:
        return f.read(), float(planned.stdout.split("script ends at ")[1].split()[0])


def test():
    hub, planner = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="hub-solitaire-") as work, VirtualDisplay() as display:
        line, end = plan(planner, work)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write(f"{HUB_BUTTON_AT} click Game12\n")
            f.write(line)
            # The shell's return screen, then a tap to go on into the hub.
            f.write(f"{end + 5} tap {WIDTH // 2} {HEIGHT // 2}\n")
            f.write(f"{end + 7} quit\n")
        run = run_hub(hub, ["--seed", SEED, "--size", f"{WIDTH}x{HEIGHT}", "--script", script], display, work)
        entered = scenes(run)
        check("OneSceneOnly" in entered, f"the solitaire was never opened from the hub: {entered}")
        after = entered[entered.index("OneSceneOnly") + 1:]
        check(after[:2] == ["LoadingBackMM", "MainMenu"],
              f"home did not go back to the hub through the return screen: {after}")
        check_clicked(run, ["ClassicButton", "AutoYesButton", "NextButton", "ArcadeButton", "MapBackButton",
                            "HomeButton"])
        with sqlite3.connect(os.path.join(work, "prefs.db")) as db:
            stored = dict(db.execute("SELECT key, value FROM prefs"))
        best = stored.get("TOP_SCOREKLONDIKE1")
        check(isinstance(best, int) and 0 < best < 10000, f"no best time was stored for the won game: {best}")
        check(stored.get("TOP_SCOREKLONDIKE2") == 10000, "one won game stored more than one time")
        check_pictures(work, SHOTS, step=1)
        print(f"won in {best} s; scenes {entered}")


if __name__ == "__main__":
    sys.exit(main(test))
