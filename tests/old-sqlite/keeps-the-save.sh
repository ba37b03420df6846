#!/usr/bin/env bash
# `keeps-the-save.sh DRIVER FOLDER keeps|refuses` runs the game's driver on the SQLite library in FOLDER, which
# build.sh made, in place of the system's.
#   keeps: 4321 gold saved, the game quits and starts again on that library, and the gold is there, with nothing set
#     aside as damaged.
#   refuses: on a save made with the system's library, the game says that the library is older than it needs, and
#     leaves every file of the save as it was, so that the system's library finds the gold again.
set -euo pipefail
driver=$1 folder=$2 expectation=$3

fail() {
    echo "$*" >&2
    exit 1
}

if [[ ! -f $folder/libsqlite3.so.0 ]]; then
    [[ ${CI:-} != true ]] || fail "$folder holds no libsqlite3.so.0"
    echo "$folder holds no libsqlite3.so.0, so this test is skipped"
    exit 77
fi
version=$(basename "$folder")
LD_LIBRARY_PATH=$folder ldd "$driver" | grep -qF "$folder/libsqlite3.so.0" || fail "The driver would not load $folder"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/save/settings.db
mkdir "$work/save"

# The driver on the save, with the library in the folder given or with the system's, obeying the commands that follow.
# What it tells the player goes to $work/told.
drive() {
    local library=$1
    shift
    printf '%s\n' "$@" | LD_LIBRARY_PATH=$library "$driver" --save "$save" 2>"$work/told"
    cat "$work/told" >&2
}

gold_after_launch() { drive "$1" launch 'get gold_score' | tail -1; }

if [[ $expectation == keeps ]]; then
    drive "$folder" launch 'wait 1' 'set gold_score 4321' >/dev/null
    gold=$(gold_after_launch "$folder")
    [[ $gold == '{"ok":true,"value":4321}' ]] || fail "On SQLite $version the gold came back as $gold"
    ! grep -q . "$work/told" || fail "On SQLite $version the game told the player: $(cat "$work/told")"
    ! compgen -G "$save.damaged-*" >/dev/null || fail "On SQLite $version the save was set aside"
    echo "On SQLite $version the save kept its 4321 gold"
else
    drive '' launch 'wait 1' 'set gold_score 4321' >/dev/null
    cp -a "$work/save" "$work/before"
    gold_after_launch "$folder" >/dev/null
    grep -qF "this system's SQLite is $version, and the game needs" "$work/told" ||
        fail "On SQLite $version the game did not tell the player why it cannot save"
    diff -r "$work/before" "$work/save" || fail "On SQLite $version the save was touched"
    gold=$(gold_after_launch '')
    [[ $gold == '{"ok":true,"value":4321}' ]] || fail "After SQLite $version the gold came back as $gold"
    echo "On SQLite $version the game told the player why it cannot save, and left the save as it was"
fi
