#!/usr/bin/env python3
"""Runs a command on a virtual X server of its own, with no sound device and no renderer asked for
(the program picks its own): for benchmarks of the window's drawing."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "tests"))
from window import VirtualDisplay  # noqa: E402


def main():
    with VirtualDisplay() as display:
        env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
        env.update(DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        return subprocess.call(sys.argv[1:], env=env)


if __name__ == "__main__":
    sys.exit(main())
