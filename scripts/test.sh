#!/usr/bin/env bash
# Builds and runs every test twice: a warnings-as-errors build with g++, and a clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer (which also replays the fuzz corpora).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUB_WERROR=ON \
    -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHUB_WERROR=ON -DHUB_SANITIZE=ON \
    -DHUB_BENCH=OFF -DHUB_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs"
