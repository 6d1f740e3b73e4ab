#!/usr/bin/env bash
# First run in an empty folder: the 400x300 window "Vyrnhold" opens, the
# opening holds its two white tribute lines on black, ESC ends the program
# with exit code 0, and the folder then holds the settings file with 00 00.
source "$(dirname "$0")/lib.sh" || exit 1

start_x
new_game_dir
start_game

win=$(wait_game_window 30)
name=$(xdotool getwindowname "$win")
[ "$name" = "Vyrnhold" ] || fail "the caption is \"$name\""
wm_name=$(xprop -id "$win" WM_NAME)
[ "$wm_name" = 'WM_NAME(STRING) = "Vyrnhold"' ] || fail "WM_NAME is: $wm_name"
read -r wx wy ww wh <<<"$(window_geometry "$win")"
[ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "the window is ${ww}x${wh}, not 400x300"
log "window $win \"$name\" ${ww}x${wh} at $wx,$wy"

# The text is held fully white only in stage 1 (the veil is over it while it
# fades in and out), so the first screenshot that shows it white is one.
png=$(wait_picture 20 "$wx $wy 400 300" opening_text_white)
log "text fully shown $(($(now_ms) - GAME_START)) ms after the start"
cp "$png" "$E2E_SHOTS/stage1.png"
check_opening_text "$png" "$wx $wy 400 300"

act_until_exit 20 press_key "$win" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"

# Last, so that a cut line does not hide how the program ends.
check_opening_text_fits "$E2E_SHOTS/stage1.png" "$wx $wy 400 300"
log "PASS"
