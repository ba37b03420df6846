#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

need "${GAME_PACKAGES[@]}"
cmake --preset release --log-level=WARNING
cmake --build --preset release --target qdr
exec build/release/qdr
