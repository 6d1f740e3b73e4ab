#!/usr/bin/env bash
# From the menu into the game and back, under a window manager: Start fades
# the menu out and the game screen comes up in the first block with the
# companion's first speech balloon at the bottom; ESC there goes back to the
# menu, which fades in again with Start selected. Started once more, the
# window's close button on the game screen ends the program with exit code 0
# after the whole shut-down (the completed flag we leave as 07 comes back as 01).
source "$(dirname "$0")/lib.sh" || exit 1

# The game screen with a speech balloon: a bright scene whose bottom band
# (the balloon, y 255 to 300) is dark.
game_with_balloon() {
    local x y w h
    read -r x y w h <<<"$2"
    [ "$(mean_gray "$1" "$x" "$y" 400 300)" -ge 100 ] && [ "$(mean_gray "$1" "$x" $((y + 255)) 400 45)" -lt 110 ]
}
# The menu page with Start highlighted.
menu_on_start() {
    local x y w h
    read -r x y w h <<<"$2"
    menu_bright "$1" "$2" && [ "$(warm_pixels "$1" $((x + 183)) $((y + 150)) 39 22)" -gt 40 ]
}
# The balloon's text: white letters in its band.
balloon_text() {
    local x y w h
    read -r x y w h <<<"$2"
    [ "$(max_gray "$1" $((x + 60)) $((y + 262)) 330 30)" -ge 230 ]
}

start_x
start_wm
start_on_menu '\000\007'

log "Start"
press_key "$win" space
png=$(wait_picture 20 "$area" game_with_balloon)
sleep 0.5
png=$(shot game-block1-balloon)
game_with_balloon "$png" "$area" || fail "the balloon went away"
balloon_text "$png" "$area" || fail "the balloon holds no text"

log "ESC back to the menu"
press_key "$win" Escape
png=$(wait_picture 10 "$area" menu_on_start)
cp "$png" "$E2E_SHOTS/back-on-menu.png"
game_running || fail "ESC on the game screen ended the program"

log "Start again, then the close button on the game screen"
sleep 1
press_key "$win" space
wait_picture 20 "$area" game_with_balloon >/dev/null
shot game-before-close >/dev/null
close_by_button "$win"
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"
log "PASS"
