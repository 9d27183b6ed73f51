#!/usr/bin/env bash
# Builds the application and runs it: in a window where a display is present, otherwise headless.
# Extra arguments go to the application (hub --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_C_COMPILER=gcc >/dev/null
cmake --build build/release --target hub -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    exec build/release/app/hub "$@"
fi
exec build/release/app/hub --headless "$@"
