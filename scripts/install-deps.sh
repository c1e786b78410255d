#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its benchmarks need, and any further ones
# named as arguments (scripts/fuzz asks for its compiler so). Quick when everything is present:
# it only calls apt-get for what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format sqlite3 python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libsqlite3-dev libbullet-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libstb-dev libgl1-mesa-dri libtinygltf-dev
  fonts-dejavu-core xvfb xauth
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
