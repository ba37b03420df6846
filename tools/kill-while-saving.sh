#!/usr/bin/env bash
# Kills the real game with SIGKILL in the middle of its writes to the save, again and again, and checks after each
# kill that the save still opens and has kept everything that it held before: `kill-while-saving.sh [KILLS]`.
#
# The game writes most on a first launch, when it stores every default, and a first launch that is cut short starts
# over at the next. So each kill falls in a first launch, often one that earlier kills cut short; once a launch gets to
# finish its save, the next one starts from no save.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

need "${GAME_PACKAGES[@]}" gdb sqlite3 strace
cmake --preset release --log-level=WARNING
cmake --build --preset release --target qdr

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
game=$PWD/build/release/qdr
save="$XDG_DATA_HOME/Quorvane/QDR 2/settings.db"

fail() {
    echo "After kill $1: $2" >&2
    exit 1
}

query() { sqlite3 -init /dev/null "$save" "$1"; }

# Every key and value, one a line. A kill can come before the table is made.
dump() {
    [[ -z $(query "SELECT name FROM sqlite_master WHERE name = 'settings'") ]] ||
        query "SELECT key || '=' || quote(value) FROM settings" | LC_ALL=C sort
}

is_complete() { [[ -f $save ]] && dump | grep -qx "is_userdefaults_set=1"; }

# How many times a first launch writes, so that the kills are spread over all of its writes.
(strace -f -qq -e trace=pwrite64 -o "$work/trace" timeout -s KILL 4 "$game" >/dev/null 2>&1 || true) 2>/dev/null
first_run_writes=$(wc -l <"$work/trace")
((first_run_writes > 10)) || fail 0 "a first launch wrote only $first_run_writes times"
rm -rf "$XDG_DATA_HOME"

kills=${1:-200}
killed=0
launches=0
fresh_starts=0
while ((killed < kills)); do
    ((++launches <= 3 * kills)) || fail $killed "only $killed of $launches launches were stopped in a write"
    if ! [[ -f $save ]] || is_complete; then
        rm -rf "$XDG_DATA_HOME"
        ((++fresh_starts))
    fi
    before=$([[ -f $save ]] && dump || true)
    # gdb stops the game at the start of one of its writes and kills it there. A launch that writes less than that
    # finishes its save, and is killed all the same after a while; that one does not count.
    stop=$((RANDOM % first_run_writes + 1))
    (timeout -s KILL 5 gdb -q -batch -ex 'catch syscall pwrite64' -ex "ignore 1 $((2 * stop - 2))" -ex run -ex kill \
        "$game" >"$work/gdb.log" 2>&1 || true) 2>/dev/null
    pkill -KILL -xf "$game" || true
    ! grep -q 'Catchpoint 1 (call to syscall' "$work/gdb.log" || ((++killed))

    [[ -f $save ]] || fail $killed "there is no save"
    [[ $(query 'PRAGMA integrity_check') == ok ]] || fail $killed "the save is damaged"
    missing=$(LC_ALL=C comm -23 <(echo "$before") <(dump) | grep . || true)
    [[ -z $missing ]] || fail $killed "lost $missing"
    ! compgen -G "$save.damaged-*" >/dev/null || fail $killed "the save was set aside as damaged"
done

# And the game, left alone, completes its save.
(timeout -s KILL 4 "$game" >/dev/null 2>&1 || true) 2>/dev/null
is_complete || fail end "the first launch never finished its save"
echo "$kills kills in the middle of a write, in $launches launches from $fresh_starts empty saves:" \
    "the save came through every one"
