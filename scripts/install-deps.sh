#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: it asks apt only for what is
# missing, and runs "apt-get update" only when something is.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    nlohmann-json3-dev libeigen3-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang clang-format clang-tidy libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
