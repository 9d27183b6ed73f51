#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any of them is missing.
set -euo pipefail

PACKAGES=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config make
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev nlohmann-json3-dev libbox2d-dev libpugixml-dev libcurl4-openssl-dev libstb-dev libpng-dev libturbojpeg0-dev libicu-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
    xvfb xauth openssl python3 ca-certificates
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
