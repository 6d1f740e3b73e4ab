#!/usr/bin/env bash
# Under a window manager, a click on the window's real close button (the
# manager then asks the program to close) ends the game with exit code 0 after
# the whole shut-down: while the opening fades in, and after the opening has
# run out, on the menu. The
# shut-down is the only writer of the settings file: the completed-flag byte
# 07 we leave there comes back as 01, while a run that is killed leaves it.
source "$(dirname "$0")/lib.sh" || exit 1

start_x
start_wm
for when in during-opening after-opening; do
    log "case $when"
    new_game_dir
    printf '\000\007' >"$GAME_DIR/kx1cf.ifo"
    start_game

    win=$(wait_game_window 30)
    read -r wx wy ww wh <<<"$(window_geometry "$win")"
    [ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "the window is ${ww}x${wh}, not 400x300"

    if [ "$when" = after-opening ]; then
        wait_picture 20 "$wx $wy 400 300" opening_text_white >/dev/null
        log "opening text shown"
        wait_picture 20 "$wx $wy 400 300" menu_bright >/dev/null
        log "opening over: the menu is shown"
    fi
    shot "before-close-$when" >/dev/null

    close_by_button "$win"
    expect_rc 0
    expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"
done
log "case killed during the opening"
new_game_dir
printf '\000\007' >"$GAME_DIR/kx1cf.ifo"
start_game
wait_game_window 30 >/dev/null
kill -KILL "$GAME_PID"
wait_game_exit 10
expect_rc 137
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 07"
log "PASS"
