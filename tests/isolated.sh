#!/usr/bin/env bash
# Runs a command away from the player's screen, speakers and save. The command can read back its own output.
set -euo pipefail

XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export QDR_ISOLATED=1 XDG_DATA_HOME SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
"$@" 2>&1 | tee "$XDG_DATA_HOME/output.log"
