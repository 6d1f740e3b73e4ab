#!/usr/bin/env bash
# The game screen on the real binary: the menu's start item leads into a new
# run (black, then the first block fades in: the sky, the rock wall, Olek and
# Gaspor on it, no clock in the first block); ESC goes back to the menu; a
# second start enters the game again, and the window's close button ends the
# program from there with exit code 0 after the whole shut-down (the settings
# file is written).
source "$(dirname "$0")/lib.sh" || exit 1

# The first block of a new run fully shown: the left part of the picture is
# the sky backdrop (blue, darker than the menu's slope) and the right part
# is the snow-covered mountainside (bright).
first_block() {
    local x y w h sky snow
    read -r x y w h <<<"$2"
    sky=$(mean_gray "$1" "$x" $((y + 40)) 150 100)
    snow=$(mean_gray "$1" $((x + 320)) $((y + 100)) 70 150)
    [ "$sky" -ge 70 ] && [ "$sky" -le 150 ] && [ "$snow" -ge 200 ]
}

start_x
start_wm
new_game_dir
printf '\000\000' >"$GAME_DIR/kx1cf.ifo"
start_game
win=$(wait_game_window 30)
read -r wx wy ww wh <<<"$(window_geometry "$win")"
area="$wx $wy 400 300"
read -r fl fr ft fb <<<"$(frame_extents "$win")"
reach_menu "$win" "$area" >/dev/null
sleep 1
png=$(shot menu-1)
first_block "$png" "$area" && fail "the menu already looks like the game's first block"

log "start"
press_key "$win" Return
png=$(wait_picture 15 "$area" first_block)
cp "$png" "$E2E_SHOTS/game-1.png"
log "the first block is shown"
# No clock in the first block: the top-left corner stays sky.
clock=$(max_gray "$png" "$wx" "$wy" 40 20)
[ "$clock" -lt 200 ] || fail "something bright (a clock?) at the top-left of the first block: grey $clock"

log "ESC: back to the menu"
press_key "$win" Escape
png=$(wait_picture 15 "$area" menu_bright)
sleep 1
png=$(shot menu-2)
first_block "$png" "$area" && fail "ESC did not leave the game"
game_running || fail "ESC in the game ended the program"

log "start again, then the close button in the game"
press_key "$win" Return
png=$(wait_picture 15 "$area" first_block)
cp "$png" "$E2E_SHOTS/game-2.png"
bx=$((wx + ww + fr - ft / 2))
by=$((wy - ft / 2))
act_until_exit 20 click_at "$bx" "$by"
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"
log "PASS"
