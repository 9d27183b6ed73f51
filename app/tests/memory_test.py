#!/usr/bin/env python3
"""Runs the application in a window under a virtual X server with the renderer it chooses itself
(on a machine without a GPU, the software renderer), from the hub into the ball maze, and checks
that it stays below the resident memory limit while it draws both."""

import os
import sys
import tempfile
import time

from window import VirtualDisplay, check, check_clicked, check_pictures, main, run_hub, scenes

LIMIT_MB = 60
SAMPLE_SECONDS = 0.05


def peak_resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def test():
    hub = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="hub-memory-") as work, VirtualDisplay() as display:
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write("1.5 screenshot hub.png\n2 click Game02\n4.5 screenshot maze.png\n")
        peak = [0]

        def sample(process):
            # The peak so far, read until the process ends (its status goes with it).
            while process.poll() is None:
                peak[0] = max(peak[0], peak_resident_kb(process.pid))
                time.sleep(SAMPLE_SECONDS)

        args = ["--scene", "MainMenu", "--seed", "1", "--seconds", "5", "--script", "script.txt"]
        run = run_hub(hub, args, display, work, while_running=sample, own_renderer=True)
        check_clicked(run, ["Game02"])
        check("BallMaze" in scenes(run), f"the ball maze was never entered: {scenes(run)}")
        check_pictures(work, ["hub.png", "maze.png"], min_colours=4)
        print(f"peak resident memory {peak[0] / 1024:.1f} MB (limit {LIMIT_MB} MB)")
        check(0 < peak[0] < LIMIT_MB * 1024, f"the window run used {peak[0] / 1024:.1f} MB resident")


if __name__ == "__main__":
    sys.exit(main(test))
