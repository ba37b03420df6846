#!/usr/bin/env bash
# Kills the real game with SIGKILL in the middle of its writes to the save, and checks after each kill that the save
# still opens and holds what it should. QDR_BUILD names a build folder to take the programs from, in place of building
# build/release.
#
# `kill-while-saving.sh [KILLS]` kills first launches KILLS times (200), and the save must keep everything that it held
# before. The game writes most on a first launch, when it stores every default, and a first launch that is cut short
# starts over at the next. So each kill falls in a first launch, often one that earlier kills cut short; once a launch
# gets to finish its save, the next one starts from no save.
#
# `kill-while-saving.sh purchases` plays each purchase and each paid reward up to the tap that pays, and then kills it
# at every write that the tap makes in turn. Gold and what it pays for go together, so the save must hold all of them
# or none, and keep the rest. It prints, for each, how many writes the tap makes, how many kills landed, and how many of
# those left none of the group, all of it, or half.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

need "${GAME_PACKAGES[@]}" gdb jq sqlite3 strace
if [[ -z ${QDR_BUILD:-} ]]; then
    QDR_BUILD=build/release
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target qdr qdr-drive
fi
game=$(realpath "$QDR_BUILD/qdr")
drive=$(realpath "$QDR_BUILD/qdr-drive")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

query() { sqlite3 -init /dev/null "$1" "$2"; }

# Every key and value, one a line. A kill can come before the table is made.
dump() {
    [[ -z $(query "$1" "SELECT name FROM sqlite_master WHERE name = 'settings'") ]] ||
        query "$1" "SELECT key || '=' || quote(value) FROM settings" | LC_ALL=C sort
}

# Whether gdb stopped the program at the write that it was waiting for, and killed it there.
killed_in_write() { grep -q 'Catchpoint 1 (call to syscall' "$1"; }

first_launches() {
    export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    local save="$XDG_DATA_HOME/Quorvane/QDR 2/settings.db"
    is_complete() { [[ -f $save ]] && dump "$save" | grep -qx "is_userdefaults_set=1"; }

    # How many times a first launch writes, so that the kills are spread over all of its writes.
    (strace -f -qq -e trace=pwrite64 -o "$work/trace" timeout -s KILL 4 "$game" >/dev/null 2>&1 || true) 2>/dev/null
    local first_run_writes
    first_run_writes=$(grep -c 'pwrite64(' "$work/trace")
    ((first_run_writes > 10)) || fail "A first launch wrote only $first_run_writes times"
    rm -rf "$XDG_DATA_HOME"

    local kills=$1 killed=0 launches=0 fresh_starts=0 before stop missing
    while ((killed < kills)); do
        ((++launches <= 3 * kills)) || fail "Only $killed of $launches launches were stopped in a write"
        if ! [[ -f $save ]] || is_complete; then
            rm -rf "$XDG_DATA_HOME"
            ((++fresh_starts))
        fi
        before=$([[ -f $save ]] && dump "$save" || true)
        # gdb stops the game at the start of one of its writes and kills it there. A launch that writes less than that
        # finishes its save, and is killed all the same after a while, by the timeout that gdb runs it under; that one
        # does not count.
        stop=$((RANDOM % first_run_writes + 1))
        (timeout -s KILL 10 gdb -q -batch -ex 'set follow-fork-mode child' -ex 'catch syscall pwrite64' \
            -ex "ignore 1 $((2 * stop - 2))" -ex run -ex kill --args timeout -s KILL 5 "$game" \
            >"$work/gdb.log" 2>&1 || true) 2>/dev/null
        ! killed_in_write "$work/gdb.log" || ((++killed))

        [[ -f $save ]] || fail "After kill $killed: there is no save"
        [[ $(query "$save" 'PRAGMA integrity_check') == ok ]] || fail "After kill $killed: the save is damaged"
        missing=$(LC_ALL=C comm -23 <(echo "$before") <(dump "$save") | grep . || true)
        [[ -z $missing ]] || fail "After kill $killed: lost $missing"
        ! compgen -G "$save.damaged-*" >/dev/null || fail "After kill $killed: the save was set aside as damaged"
    done

    # And the game, left alone, completes its save.
    (timeout -s KILL 4 "$game" >/dev/null 2>&1 || true) 2>/dev/null
    is_complete || fail "The first launch never finished its save"
    echo "$kills kills in the middle of a write, in $launches launches from $fresh_starts empty saves:" \
        "the save came through every one"
}

# The driver on a save, obeying the commands on its input, any of which it may not refuse.
obey() {
    local refusals
    refusals=$("$drive" --save "$1" 2>/dev/null | grep -v '^{"ok":true' || true)
    [[ -z $refusals ]] || fail "$scenario: the driver answered $refusals"
}

# A copy of the scenario's first save, in a folder of its own, as the game would find it.
fresh_save() {
    rm -rf "${scene:?}/$1"
    mkdir -p "$scene/$1"
    cp "$scene/start.db" "$scene/$1/settings.db"
    echo "$scene/$1/settings.db"
}

# A scenario is played once with the screen in view, to find each button, and its moves are written down. The same
# moves then give the same run again and again, with no need to look.
begin() {
    scenario=$1
    shift
    scene=$work/${scenario// /-}
    mkdir -p "$scene"
    # A finished first launch, and then the scenario's own settings.
    { echo launch; for setting in "$@"; do echo "set ${setting%%=*} ${setting#*=}"; done; } | obey "$scene/start.db"
    : >"$scene/moves"
    coproc GAME { exec "$drive" --save "$(fresh_save rehearsal)" 2>/dev/null; }
    move launch
    move 'wait 0.5'
}

ask() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}" || fail "$scenario: the driver ended at \"$1\""
    [[ $answer == '{"ok":true'* ]] || fail "$scenario: the driver answered \"$1\" with $answer"
}

move() {
    ask "$1"
    echo "$1" >>"$scene/moves"
}

# Sets `at` to the centre of the topmost node that shows that image or that text, and returns false when there is none.
find_on_screen() {
    ask see
    at=$(jq -r --arg name "$1" '[.nodes[] | select(.image == $name or .text == $name)] | last | .box // empty |
        "\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)"' <<<"$answer")
    [[ -n $at ]]
}

# A tap there, and time for the button to act.
tap_at() { printf '%s\n' "down $1" 'wait 0.02' "up $1" 'wait 0.5'; }

tap() {
    find_on_screen "$1" || fail "$scenario: no $1 on the screen, which shows" \
        "$(jq -c '[.nodes[] | .image // .text // .skeleton] | unique' <<<"$answer")"
    local line
    while IFS= read -r line; do move "$line"; done < <(tap_at "$at")
}

wait_for() {
    local seconds
    for ((seconds = 0; seconds < 300; ++seconds)); do
        ! find_on_screen "$1" || return 0
        move 'wait 1'
    done
    fail "$scenario: waited in vain for $1"
}

# Each key that is stored as the tap leaves it, named beside those that are not.
sort_keys() {
    new=()
    old=()
    local key
    for key in "${group[@]}"; do
        if grep -qxFf <(grep "^$key=" "$scene/after.dump") "$1"; then new+=("$key"); else old+=("$key"); fi
    done
}

# The last tap, which pays or is paid for. The game is killed at each of its writes in turn, and every key named must
# then hold its value from before the tap, or every one its value from after it.
kill_at_each_write_of_tap() {
    find_on_screen "$1" || fail "$scenario: no $1 on the screen"
    shift
    group=("$@")
    cp "$scene/moves" "$scene/script"
    tap_at "$at" >>"$scene/script"
    eval "exec ${GAME[1]}>&-"
    wait "$GAME_PID" || true

    local save
    save=$(fresh_save before)
    obey "$save" <"$scene/moves"
    dump "$save" >"$scene/before.dump"
    save=$(fresh_save after)
    obey "$save" <"$scene/script"
    dump "$save" >"$scene/after.dump"
    local key
    for key in "${group[@]}"; do grep -q "^$key=" "$scene/after.dump" || fail "$scenario: the tap stores no $key"; done
    sort_keys "$scene/before.dump"
    ((${#new[@]} == 0)) || fail "$scenario: before the tap, the save holds ${new[*]} as the tap leaves them"

    # The writes that come before the tap, and those of the tap, are told apart by the answers on standard output.
    strace -f -qq -e trace=pwrite64,write -o "$scene/trace" \
        "$drive" --save "$(fresh_save counted)" <"$scene/script" >/dev/null 2>&1
    local writes_before writes writes_after
    read -r writes_before writes writes_after < <(awk -v moves="$(wc -l <"$scene/moves")" \
        -v all="$(wc -l <"$scene/script")" '
        / write\(1,/ { ++answers }
        /pwrite64\(/ { if (answers < moves) ++before; else if (answers < all) ++during; else ++after }
        END { print before + 0, during + 0, after + 0 }' "$scene/trace")
    ((writes > 0)) || fail "$scenario: the tap writes nothing"

    # The store closes as the driver ends, and its first write then comes after all of the tap's: a kill there finds
    # what the tap left, short of the close.
    local k kills=0 none=0 whole=0 halves=() foreign lost
    for ((k = 1; k <= writes + (writes_after > 0); ++k)); do
        save=$(fresh_save killed)
        (timeout -s KILL 300 gdb -q -batch -ex 'catch syscall pwrite64' \
            -ex "ignore 1 $((2 * (writes_before + k) - 2))" -ex "run --save '$save' <'$scene/script' >/dev/null 2>&1" \
            -ex kill "$drive" >"$scene/gdb.log" 2>&1 || true) 2>/dev/null
        killed_in_write "$scene/gdb.log" || fail "$scenario: write $k of $writes was never reached"
        ((++kills))

        [[ $(query "$save" 'PRAGMA integrity_check') == ok ]] || fail "$scenario, kill at write $k: the save is damaged"
        dump "$save" >"$scene/killed.dump"
        foreign=$(LC_ALL=C comm -23 "$scene/killed.dump" <(LC_ALL=C sort -u "$scene/before.dump" "$scene/after.dump") |
            grep . || true)
        [[ -z $foreign ]] || fail "$scenario, kill at write $k: the save holds what was never written: $foreign"
        lost=$(LC_ALL=C comm -23 <(cut -d= -f1 "$scene/before.dump" | LC_ALL=C sort) \
            <(cut -d= -f1 "$scene/killed.dump" | LC_ALL=C sort) | grep . || true)
        [[ -z $lost ]] || fail "$scenario, kill at write $k: lost $lost"

        sort_keys "$scene/killed.dump"
        if ((${#new[@]} == 0)); then
            ((++none))
        elif ((${#old[@]} == 0)); then
            ((++whole))
        else
            halves+=("$scenario, kill at write $k: the save holds the new ${new[*]} with the old ${old[*]}")
        fi
    done
    echo "$kills" >>"$work/kills"
    printf '%-21s %3d writes, %3d kills: %3d left none of the group, %3d all of it, %3d half: %s\n' "$scenario" \
        "$writes" "$kills" "$none" "$whole" "${#halves[@]}" "${group[*]}"
    ((${#halves[@]} == 0)) || fail "$(printf '%s\n' "${halves[@]}")"
}

# Through the guided battles, with the daily reward claimed just now.
PLAYER=(is_tutorial_on=false selectedLevel=1 is_reward_claim=true last_reward_time=1000000.0)

shop_purchase() {
    # The shop opens on the first power-up.
    begin "shop purchase" "${PLAYER[@]}" gold_score=5000
    tap play_btn_home.png
    tap map_power_ups_button.png
    kill_at_each_write_of_tap btn_green.png gold_score SPECIAL_POWER_COUNT_KEY_1
}

defeat_buy() {
    # No row mine stops a flier, so it ends the battle. Short of 3000 gold, the popup offers liquid nitro.
    mkdir -p "$work/level/theme_1"
    echo helicopterZombie_0_1 >"$work/level/theme_1/level_1.txt"
    begin "defeat BUY" "${PLAYER[@]}" gold_score=2500
    move "assets $work/level"
    tap play_btn_home.png
    tap level_current.png
    wait_for START
    tap START
    wait_for defeat_text.png
    kill_at_each_write_of_tap BUY gold_score SPECIAL_POWER_COUNT_KEY_6
}

hero_unlock() {
    # The price of the second hero.
    begin "hero unlock" "${PLAYER[@]}" gold_score=12000
    tap play_btn_home.png
    tap map_hero_button.png
    kill_at_each_write_of_tap 10000 gold_score unlock_status_key_102 UNLOCK_NEW_HERO_COUNT
}

achievement_collect() {
    # The map marks the first achievement reached, and the screen opens on it. The story would stand in the way.
    begin "achievement Collect" "${PLAYER[@]}" gold_score=100 ZOMBIE_KILL_COUNT=10 IS_REWARD_SCREEN_SEEN_BY_USER=true
    tap play_btn_home.png
    tap map_reward_button.png
    kill_at_each_write_of_tap Collect gold_score ACHIEVEMENTS_CLEAR_AND_COLLECT_KEY_1
}

daily_reward() {
    # Never claimed, so the map opens the daily reward.
    begin "daily reward COLLECT" is_tutorial_on=false selectedLevel=1 gold_score=100
    tap play_btn_home.png
    wait_for collect_btn.png
    kill_at_each_write_of_tap collect_btn.png gold_score is_reward_claim last_reward_time
}

rating() {
    begin "rating SURE" "${PLAYER[@]}" gold_score=100
    tap play_btn_home.png
    tap map_earned_gold_button.png
    kill_at_each_write_of_tap SURE gold_score is_rate_us_show
}

update_gift() {
    # A save from before the update.
    begin "update gift" "${PLAYER[@]}" gold_score=100 QDR_VERSION_NUMBER=2
    kill_at_each_write_of_tap thanks_button.png gold_score QDR_VERSION_NUMBER
}

# Each scenario runs on its own, so that one that fails does not hide how the others fare.
purchases() {
    local scenarios=(shop_purchase defeat_buy hero_unlock achievement_collect daily_reward rating update_gift)
    local each failed=0
    for each in "${scenarios[@]}"; do ("$each") || ((++failed)); done
    local kills
    kills=$(awk '{ sum += $1 } END { print sum + 0 }' "$work/kills" 2>/dev/null || echo 0)
    ((failed == 0)) || fail "$failed of ${#scenarios[@]} purchases and rewards failed, after $kills kills"
    echo "$kills kills in the writes of ${#scenarios[@]} purchases and rewards: each left all of its group or none"
}

if [[ ${1:-} == purchases ]]; then purchases; else first_launches "${1:-200}"; fi
