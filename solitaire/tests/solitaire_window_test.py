#!/usr/bin/env python3
"""The solitaire played in a real window under a virtual X server (started here), from the hub:
a seeded classic deal won with mouse drags and taps along a line planned headless from the same
seed, the best time read back from the store, the level map opened, and home through the shell.
The table's screenshots must not be blank."""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "app", "tests"))
from frontend_test import free_display  # noqa: E402
from png import distinct_colours  # noqa: E402

SEED = "4"
WIDTH, HEIGHT = 540, 960
# The hub is up after the splash (4 s) and the loading screen (5 s); the game's own loading
# screen takes 1 s more.
HUB_BUTTON_AT = 12
PLAY_STARTS_AT = 14
SHOTS = ["solitaire_deal.png", "solitaire_play.png", "solitaire_win.png", "solitaire_map.png"]


def fail(message, run=None):
    if run is not None:
        print(run.stdout)
        print(run.stderr, file=sys.stderr)
    print(message, file=sys.stderr)
    return 1


def main():
    hub, planner = sys.argv[1], sys.argv[2]
    if shutil.which("Xvfb") is None:
        return fail("Xvfb is not installed")
    work = tempfile.mkdtemp(prefix="hub-solitaire-")
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        plan = os.path.join(work, "plan.txt")
        planned = subprocess.run([planner, "--seed", SEED, "--size", f"{WIDTH}x{HEIGHT}", "--start",
                                  str(PLAY_STARTS_AT), "--out", plan], capture_output=True, text=True, timeout=120)
        if planned.returncode != 0:
            return fail("no script could be planned", planned)
        end = float(planned.stdout.split("script ends at ")[1].split()[0])
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write(f"{HUB_BUTTON_AT} click Game12\n")
            with open(plan) as p:
                f.write(p.read())
            # The shell's return screen, then a tap to go on into the hub.
            f.write(f"{end + 5} tap {WIDTH // 2} {HEIGHT // 2}\n")
            f.write(f"{end + 7} quit\n")
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", HUB_USER_DATA=work,
                   SDL_RENDER_DRIVER="software")
        run = subprocess.run([hub, "--seed", SEED, "--size", f"{WIDTH}x{HEIGHT}", "--script", script], env=env,
                             capture_output=True, text=True, timeout=300, cwd=work)
        if run.returncode != 0:
            return fail(f"the application exited with {run.returncode}", run)
        scenes = [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]
        if "OneSceneOnly" not in scenes:
            return fail(f"the solitaire was never opened from the hub: {scenes}", run)
        after = scenes[scenes.index("OneSceneOnly") + 1:]
        if after[:2] != ["LoadingBackMM", "MainMenu"]:
            return fail(f"home did not go back to the hub through the return screen: {after}", run)
        for name in ["ClassicButton", "AutoYesButton", "NextButton", "ArcadeButton", "MapBackButton", "HomeButton"]:
            if f"click: {name}" not in run.stdout:
                return fail(f"the script could not find {name}", run)
        with sqlite3.connect(os.path.join(work, "prefs.db")) as db:
            stored = dict(db.execute("SELECT key, value FROM prefs"))
        best = stored.get("TOP_SCOREKLONDIKE1")
        if not isinstance(best, int) or not 0 < best < 10000:
            return fail(f"no best time was stored for the won game: {best}", run)
        if stored.get("TOP_SCOREKLONDIKE2") != 10000:
            return fail("one won game stored more than one time", run)
        for shot in SHOTS:
            path = os.path.join(work, shot)
            if not os.path.exists(path):
                return fail(f"{shot} was not written", run)
            colours = distinct_colours(path)
            print(f"{shot}: {colours} distinct colours")
            if colours < 8:
                return fail(f"{shot} is (nearly) blank", run)
        print(f"won in {best} s; scenes {scenes}")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
