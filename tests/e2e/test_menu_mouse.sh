#!/usr/bin/env bash
# The menu with the mouse, under a window manager: the cursor appears once
# the pointer has moved over the window; moving onto an item highlights it and
# a click chooses it, but a click on the item's own left column does nothing.
# Credits and back by clicks; then the window's close button on the menu ends
# the game with exit code 0 and the whole shut-down, which writes the settings
# file (the completed flag we leave as 07 comes back as 01).
source "$(dirname "$0")/lib.sh" || exit 1

# The part "DX DY W H" of the picture whose top-left corner is at "X Y".
part() { local x y; read -r x y _ <<<"$1"; echo "$((x + $2)) $((y + $3)) $4 $5"; }

start_x
start_wm
# The pointer rests outside the window while the menu comes up.
pointer_to 630 470
start_on_menu '\000\007'
read -r wx wy _ <<<"$area"

# Options item at (164, 178), 72x22; Credits at (153, 207), 94x22.
warm() { warm_pixels "$1" $(part "$area" "$2" "$3" "$4" "$5"); }
png=$(shot menu-before-mouse)
[ "$(warm "$png" 164 178 72 22)" -lt 10 ] || fail "Options is highlighted before the mouse came"

# Onto the Options item's left column: outside its box, nothing changes,
# and a click there does nothing.
click_at $((wx + 164)) $((wy + 189))
sleep 0.4
png=$(shot on-left-column)
[ "$(warm "$png" 183 150 39 22)" -gt 40 ] || fail "the pointer on the item's left column took the highlight from Start"
[ "$(warm "$png" 164 178 72 22)" -lt 10 ] || fail "the pointer on the item's left column highlighted Options"
menu_bright "$png" "$area" || fail "a click on the item's left column left the menu page"
# The cursor is drawn at the pointer: its tip lies at the pointer's place.
[ "$(max_gray "$png" $((wx + 164)) $((wy + 189)) 4 4)" -ge 200 ] || fail "no cursor drawn at the pointer"

# One pixel further in: the item takes the highlight.
pointer_to $((wx + 165)) $((wy + 189))
sleep 0.4
png=$(shot on-options)
[ "$(warm "$png" 164 178 72 22)" -gt 40 ] || fail "moving onto Options did not highlight it"

# Onto Credits and click: the credits page.
click_at $((wx + 200)) $((wy + 218))
png=$(wait_picture 5 "$area" page_dim)
cp "$png" "$E2E_SHOTS/credits-by-click.png"

# Back, at (170, 20), 60x22.
click_at $((wx + 200)) $((wy + 31))
png=$(wait_picture 5 "$area" menu_bright)
sleep 0.3
png=$(shot back-by-click)
[ "$(warm "$png" 153 207 94 22)" -gt 40 ] || fail "back from the credits, Credits is not the item selected"

close_by_button "$win"
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"
log "PASS"
