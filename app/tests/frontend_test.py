#!/usr/bin/env python3
"""Runs the application in a real window under a virtual X server (started here), lets it run into
the hub, taps a hub button through the window and checks the screenshot and the scenes it entered."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from png import distinct_colours, read_png


def free_display():
    for number in range(90, 160):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return number
    raise RuntimeError("no free X display number")


def main():
    hub = sys.argv[1]
    button = sys.argv[2] if len(sys.argv) > 2 else "PlayBallMaze"
    expected_scene = sys.argv[3] if len(sys.argv) > 3 else "BallMaze"
    if shutil.which("Xvfb") is None:
        print("Xvfb is not installed", file=sys.stderr)
        return 1
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="hub-frontend-")
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write("# into the hub (splash 4 s, loading 5 s), look, then tap a game's button\n")
            f.write(f"11.5 screenshot {os.path.join(work, 'hub.png')}\n")
            f.write(f"12 click {button}\n")
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
        # The picture at the end goes to an absolute path outside the user data folder.
        end_shot = os.path.join(work, "pictures", "end.png")
        os.makedirs(os.path.dirname(end_shot))
        run = subprocess.run([hub, "--seconds", "15", "--seed", "1", "--script", script, "--screenshot", end_shot],
                             env=dict(env, HUB_USER_DATA=os.path.join(work, "data")), capture_output=True,
                             text=True, timeout=120)
        print(run.stdout)
        if run.returncode != 0:
            print(run.stderr, file=sys.stderr)
            print(f"the application exited with {run.returncode}", file=sys.stderr)
            return 1
        scenes = [line[len("scene: "):] for line in run.stdout.splitlines() if line.startswith("scene: ")]
        if "MainMenu" not in scenes:
            print(f"the hub was never entered: {scenes}", file=sys.stderr)
            return 1
        shot = os.path.join(work, "hub.png")
        width, height, _, _ = read_png(shot)
        colours = distinct_colours(shot, 4)
        print(f"screenshot {width}x{height}, {colours} distinct colours")
        if colours < 8:
            print("the hub screenshot is (nearly) blank", file=sys.stderr)
            return 1
        if not os.path.exists(end_shot) or distinct_colours(end_shot, 4) < 8:
            print(f"no picture of the last frame at {end_shot}", file=sys.stderr)
            return 1
        # SIGTERM ends a window run cleanly, through its own ending (the picture at the end).
        stopped = os.path.join(work, "pictures", "stopped.png")
        process = subprocess.Popen([hub, "--seconds", "600", "--seed", "1", "--screenshot", stopped],
                                   env=dict(env, HUB_USER_DATA=os.path.join(work, "data")), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        try:
            for line in process.stdout:
                if line.startswith("scene: "):
                    break
            time.sleep(0.5)
            process.send_signal(signal.SIGTERM)
            process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            print("SIGTERM did not end the window run", file=sys.stderr)
            return 1
        if process.returncode != 0 or not os.path.exists(stopped):
            print(f"SIGTERM: exit status {process.returncode}, picture {os.path.exists(stopped)}", file=sys.stderr)
            return 1
        if f"click: {button}" not in run.stdout:
            print(f"no hub button named {button} was found to tap", file=sys.stderr)
            return 1
        after = scenes[scenes.index("MainMenu") + 1:] if "MainMenu" in scenes else []
        if expected_scene not in after:
            print(f"the tap on {button} did not reach it: scenes after the hub {after}", file=sys.stderr)
            return 1
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
