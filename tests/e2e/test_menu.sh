#!/usr/bin/env bash
# The menu on the keyboard: after the opening the menu fades in; the cursor
# keys move the highlight; ENTER and SPACE open the options page (the
# full-screen switch happens at once and back, its label says Yes or No) and
# the credits page (seven lines of text that fit in the picture), and lead back
# to the menu; the exit item ends the game with exit code 0. The settings file
# the shut-down writes says the mode really in use and keeps the completed
# flag: a game completed once stays completed.
source "$(dirname "$0")/lib.sh" || exit 1

start_x

# The picture of a window (or of the full-screen mode, centred on the screen).
FS_AREA="$(((SCREEN_W - 400) / 2)) $(((SCREEN_H - 300) / 2)) 400 300"
covers_screen() { override_windows | grep -q " 0 0 $SCREEN_W $SCREEN_H\$"; }
no_override() { [ -z "$(override_windows)" ]; }
fs_window() { override_windows | awk -v w="$SCREEN_W" -v h="$SCREEN_H" '$2 == 0 && $3 == 0 && $4 == w && $5 == h {print $1; exit}'; }

# Keys are ignored while a page fades; a short settle after each change.
tap() { press_key "$1" "$2"; sleep 0.3; }

# The part "DX DY W H" of the picture whose top-left corner is at "X Y".
part() { local x y; read -r x y _ <<<"$1"; echo "$((x + $2)) $((y + $3)) $4 $5"; }

# Every text line of the credits page: the rows of near-white pixels between
# y 55 and 250 fall into bands (a gap of up to two rows inside a line: the
# descenders) that start at the lines' rows, and no band
# reaches the picture's right edge.
check_credits_text() {
    local png=$1 area=$2 x y bands
    read -r x y _ <<<"$area"
    bands=$(row_extents "$png" "$x" "$((y + 55))" 400 195 hi 200 | awk '
        { y = $1 + 55; if (y > last + 3) { if (n) print top, bot, mx; top = y; mx = 0; n = 1 } bot = y; last = y; if ($4 > mx) mx = $4 }
        END { if (n) print top, bot, mx }')
    log "credits text bands: $(tr '\n' ';' <<<"$bands")"
    [ "$(grep -c . <<<"$bands")" -eq 6 ] || fail "expected six lines of text on the credits page, found: $(tr '\n' ';' <<<"$bands")"
    local want=(60 80 120 140 205 225) i=0 top bot mx
    while read -r top bot mx; do
        [ "$top" -ge "${want[$i]}" ] && [ "$top" -le $((want[i] + 8)) ] ||
            fail "credits line $((i + 1)) starts at row $top, not in its cell from y ${want[$i]}"
        [ "$mx" -lt 396 ] || fail "credits line $((i + 1)) runs to column $mx: it does not fit in the picture"
        i=$((i + 1))
    done <<<"$bands"
    # The version line in grey at the bottom left.
    [ "$(max_gray "$png" "$x" "$((y + 280))" 200 18)" -ge 80 ] || fail "no version line at the bottom of the credits page"
}

# What the label beside Full screen says in a screenshot: "Yes" is drawn
# bright, "No" dimmer (both lie over the page's dark overlay).
label_says() {
    local x y w h m
    read -r x y w h <<<"$(part "$2" 231 156 40 22)"
    m=$(max_gray "$1" "$x" "$y" "$w" "$h")
    if [ "$m" -ge 200 ]; then echo Yes; elif [ "$m" -ge 110 ]; then echo No; else echo none; fi
}
expect_label() {
    local got
    got=$(label_says "$1" "$2")
    [ "$got" = "$3" ] || fail "$(basename "$1" .png): the label beside Full screen says $got, expected $3"
}

# The highlighted item of the menu page in a screenshot: 1 Start, 2 Options,
# 3 Credits, 4 Exit (0: none or more than one).
MENU_ITEMS=("183 150 39 22" "164 178 72 22" "153 207 94 22" "180 240 40 22")
highlighted() {
    local png=$1 area=$2 n=0 i w
    for i in 0 1 2 3; do
        w=$(warm_pixels "$png" $(part "$area" ${MENU_ITEMS[$i]}))
        if [ "$w" -gt 40 ]; then [ "$n" -eq 0 ] && n=$((i + 1)) || n=9; fi
    done
    [ "$n" -eq 9 ] && n=0
    echo "$n"
}
expect_highlighted() {
    local png got
    png=$(shot "$3")
    got=$(highlighted "$png" "$2")
    [ "$got" = "$1" ] || fail "$3: item $got is highlighted, expected item $1"
}

log "case keys: options, full screen and back, credits, exit"
start_on_menu '\000\001'
expect_highlighted 1 "$area" menu
tap "$win" Down
expect_highlighted 2 "$area" menu-down
# No wrap-around past either end.
tap "$win" Down; tap "$win" Down; tap "$win" Down
expect_highlighted 4 "$area" menu-past-the-end
tap "$win" Up; tap "$win" Up; tap "$win" Up; tap "$win" Up
expect_highlighted 1 "$area" menu-past-the-top
tap "$win" Down

tap "$win" Return
png=$(wait_picture 5 "$area" page_dim)
cp "$png" "$E2E_SHOTS/options.png"
expect_label "$E2E_SHOTS/options.png" "$area" No

tap "$win" Down
press_key "$win" space
wait_for 15 "the full-screen mode over the whole screen" covers_screen
[ -z "$(xdotool search --onlyvisible --name '^Vyrnhold$' 2>/dev/null || true)" ] ||
    fail "the captioned window is still shown next to the full-screen one"
fs=$(fs_window)
png=$(wait_picture 10 "$FS_AREA" page_dim)
sleep 0.3
png=$(shot options-fullscreen)
expect_label "$png" "$FS_AREA" Yes

press_key "$fs" space
wait_for 15 "the full-screen mode gone" no_override
win=$(wait_game_window 15)
read -r wx wy ww wh <<<"$(window_geometry "$win")"
[ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "back in a window of ${ww}x${wh}, not 400x300"
area="$wx $wy 400 300"
png=$(wait_picture 10 "$area" page_dim)
sleep 0.3
png=$(shot options-window-again)
expect_label "$png" "$area" No

tap "$win" Up
tap "$win" Return
png=$(wait_picture 5 "$area" menu_bright)
sleep 0.3
expect_highlighted 2 "$area" menu-back-from-options
tap "$win" Down
tap "$win" space
png=$(wait_picture 5 "$area" page_dim)
sleep 0.3
png=$(shot credits)
check_credits_text "$png" "$area"

tap "$win" space
wait_picture 5 "$area" menu_bright >/dev/null
sleep 0.3
expect_highlighted 3 "$area" menu-back-from-credits
tap "$win" Down
press_key "$win" Return
wait_game_exit 10
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"

log "case ESC on the options page in full screen, then started in full screen and back to a window"
start_on_menu '\000\000'
tap "$win" Down
tap "$win" Return
tap "$win" Down
press_key "$win" space
wait_for 15 "the full-screen mode over the whole screen" covers_screen
wait_picture 10 "$FS_AREA" page_dim >/dev/null
act_until_exit 20 press_key "$(fs_window)" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "01 00"

start_game
wait_for 30 "the full-screen mode at start" covers_screen
fs=$(fs_window)
reach_menu "$fs" "$FS_AREA" >/dev/null
sleep 1
tap "$fs" Down
tap "$fs" Return
png=$(wait_picture 5 "$FS_AREA" page_dim)
sleep 0.3
png=$(shot options-started-fullscreen)
expect_label "$png" "$FS_AREA" Yes
tap "$fs" Down
press_key "$fs" space
wait_for 15 "the full-screen mode gone" no_override
win=$(wait_game_window 15)
act_until_exit 20 press_key "$win" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"

log "case full screen refused: the game goes back to its window"
start_on_menu '\000\000' HOME="$(home_refusing_fullscreen)"
tap "$win" Down
tap "$win" Return
wait_picture 5 "$area" page_dim >/dev/null
tap "$win" Down
press_key "$win" space
sleep 1.5
game_running || fail "the game ended after the refused switch"
no_override || fail "a full-screen window is shown although the switch was refused"
win=$(wait_game_window 15)
read -r wx wy ww wh <<<"$(window_geometry "$win")"
[ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "the window is ${ww}x${wh} after the refused switch"
area="$wx $wy 400 300"
png=$(wait_picture 10 "$area" page_dim)
sleep 0.3
png=$(shot options-refused)
expect_label "$png" "$area" No
act_until_exit 20 press_key "$win" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"
log "PASS"
