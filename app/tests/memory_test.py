#!/usr/bin/env python3
"""Runs the application in a window under a virtual X server with the renderer it chooses itself
(on a machine without a GPU, the software renderer), from the hub into the ball maze, and checks
that it stays below the resident memory limit while it draws both."""

import os
import subprocess
import sys
import tempfile
import time

from window import RUN_SECONDS, VirtualDisplay, check, check_pictures, main, tail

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
        # Not the display's usual client settings: no renderer is asked for, the application picks.
        env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
        env.update(DISPLAY=display.name, SDL_AUDIODRIVER="dummy", HUB_USER_DATA=work)
        process = subprocess.Popen([hub, "--scene", "MainMenu", "--seconds", "5", "--seed", "1", "--script",
                                    "script.txt"], env=env, cwd=work, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        peak = 0
        deadline = time.monotonic() + RUN_SECONDS
        while process.poll() is None and time.monotonic() < deadline:
            peak = max(peak, peak_resident_kb(process.pid))
            time.sleep(SAMPLE_SECONDS)
        if process.poll() is None:
            process.kill()
        out, err = process.communicate()
        print(out)
        check(process.returncode == 0, f"the application exited with {process.returncode}; standard error "
                                       f"(end):\n{tail(err)}")
        check("scene: BallMaze" in out, "the ball maze was never entered")
        check_pictures(work, ["hub.png", "maze.png"], min_colours=4)
        print(f"peak resident memory {peak / 1024:.1f} MB (limit {LIMIT_MB} MB)")
        check(0 < peak < LIMIT_MB * 1024, f"the window run used {peak / 1024:.1f} MB resident")


if __name__ == "__main__":
    sys.exit(main(test))
