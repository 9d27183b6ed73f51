#!/usr/bin/env python3
"""Runs the application in a real window under a virtual X server, lets it run into the hub, taps a
hub button through the window and checks the pictures and the scenes it entered. The same script is
run a second time with the application stopped and resumed over and over: on the script's fixed
frames it must draw the very same pictures. Last, SIGTERM ends a window run on the wall clock."""

import os
import signal
import subprocess
import sys
import tempfile

from png import distinct_colours, read_png
from window import Failure, VirtualDisplay, check, check_clicked, main, run_hub, same_picture, scenes, stall

# Into the hub (splash 4 s, loading 5 s), a look at the loading bar on its way, then a game's button.
SCRIPT = """\
7 screenshot loading.png
11.5 screenshot hub.png
12 click {button}
"""
# Pictures that must be the same however the run was slowed.
STEADY_PICTURES = ["loading.png", "hub.png"]


def scripted_run(hub, display, work, button, **kwargs):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.format(button=button))
    # The picture at the end goes to an absolute path outside the user data folder.
    end_shot = os.path.join(work, "pictures", "end.png")
    os.makedirs(os.path.dirname(end_shot))
    run = run_hub(hub, ["--seconds", "15", "--seed", "1", "--script", script, "--screenshot", end_shot], display,
                  work, data=os.path.join(work, "data"), **kwargs)
    check(not os.path.exists(os.path.join(work, "data", "end.png")), "the last picture went to the data folder")
    check(os.path.exists(end_shot) and distinct_colours(end_shot, 4) >= 8, f"no picture of the last frame at {end_shot}")
    return run


def check_reached(run, button, expected_scene):
    entered = scenes(run)
    check("MainMenu" in entered, f"the hub was never entered: {entered}")
    check_clicked(run, [button])
    after = entered[entered.index("MainMenu") + 1:]
    check(expected_scene in after, f"the tap on {button} did not reach {expected_scene}: scenes after the hub {after}")
    return entered


def check_sigterm(hub, display, work):
    # SIGTERM ends a window run cleanly, through its own ending (the picture at the end).
    stopped = os.path.join(work, "stopped.png")
    process = subprocess.Popen([hub, "--seconds", "600", "--seed", "1", "--screenshot", stopped],
                               env=display.env(HUB_USER_DATA=os.path.join(work, "data")), cwd=work,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stdout:
            if line.startswith("scene: "):
                break
        process.send_signal(signal.SIGTERM)
        process.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        raise Failure("SIGTERM did not end the window run within 120 s") from None
    check(process.returncode == 0 and os.path.exists(stopped),
          f"SIGTERM: exit status {process.returncode}, picture written: {os.path.exists(stopped)}")


def test():
    hub = sys.argv[1]
    button = sys.argv[2] if len(sys.argv) > 2 else "PlayBallMaze"
    expected_scene = sys.argv[3] if len(sys.argv) > 3 else "BallMaze"
    with tempfile.TemporaryDirectory(prefix="hub-frontend-") as work, VirtualDisplay() as display:
        steady = os.path.join(work, "steady")
        stalled = os.path.join(work, "stalled")
        os.makedirs(steady)
        os.makedirs(stalled)
        first = check_reached(scripted_run(hub, display, steady, button), button, expected_scene)
        width, height, _, _ = read_png(os.path.join(steady, "hub.png"))
        colours = distinct_colours(os.path.join(steady, "hub.png"), 4)
        print(f"hub picture {width}x{height}, {colours} distinct colours")
        check(colours >= 8, "the hub picture is (nearly) blank")

        second = check_reached(scripted_run(hub, display, stalled, button, while_running=stall), button,
                               expected_scene)
        check(second == first, f"the stalled run entered other scenes: {second}, not {first}")
        for name in STEADY_PICTURES:
            check(same_picture(os.path.join(steady, name), os.path.join(stalled, name)),
                  f"{name} differs when the run is stalled: the script's times are not on the game's frames")

        check_sigterm(hub, display, work)


if __name__ == "__main__":
    sys.exit(main(test))
