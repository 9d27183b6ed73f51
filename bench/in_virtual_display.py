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
        return subprocess.call(sys.argv[1:], env=display.env(own_renderer=True))


if __name__ == "__main__":
    sys.exit(main())
