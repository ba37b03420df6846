#!/usr/bin/env bash
# Plays the opening of the game with a real mouse and keyboard. Run by isolated.sh, on an X screen of 1136x640.
set -euo pipefail
: "${QDR_ISOLATED:?this would play on your own save}"
cd "$XDG_DATA_HOME"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mixer.raw "$1" &
game=$!
trap 'kill -KILL $game' EXIT

# Repeats a command until it succeeds, so that nothing depends on how fast the machine is.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 $game
        ((SECONDS < deadline)) || fail "Gave up on $*"
        sleep 0.2
    done
    echo "ok after $SECONDS s: $*"
}

fail() {
    echo "$1" >&2
    exit 1
}

click() { xdotool mousemove "$1" "$2" click 1; }

is_saved() {
    local save="Quorvane/QDR 2/settings.db"
    [[ $(sqlite3 -init /dev/null -readonly "$save" "SELECT value FROM settings WHERE key = '$1'" 2>&1) == 1 ]]
}

# Whether a patch of the screen is bright in one colour channel, and clearly less so in the other two.
looks() {
    local channel=$1 patch=$2
    local test="$channel > 0.3 && $channel > 1.15 * (r + g + b - $channel - min(r, min(g, b)))"
    [[ $(import -silent -window root -crop "$patch" -resize '1x1!' -format "%[fx:$test]" info:) == 1 ]]
}

pick_the_soldier() { click 60 608 && is_saved IS_TAP_SOLDIER; }
place_the_soldier() { click 320 320 && is_saved IS_PLACE_SOLDIER; }
hear_sound() { (($(tr -d '\0' <mixer.raw | wc -c) > 10000)); }
# By its row of buttons.
see_the_pause_popup() { looks g 120x40+290+452 && looks b 120x40+508+452 && looks r 120x40+726+452; }

# Esc does nothing until play has begun, and a second one resumes, so each press gets a good while to show.
pause_with_esc() {
    xdotool key Escape
    for _ in {1..15}; do
        see_the_pause_popup && return
        sleep 0.2
    done
    return 1
}

await pick_the_soldier
await place_the_soldier
await hear_sound
! see_the_pause_popup || fail "The battle cannot be told from the pause popup"
await pause_with_esc

kill -TERM $game
wait $game
trap - EXIT
