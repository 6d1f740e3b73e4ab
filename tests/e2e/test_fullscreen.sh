#!/usr/bin/env bash
# A settings file asking for full screen (byte 0 = 1) starts the 400x300
# full-screen mode. Under Xvfb (no video-mode extension) the library's X11
# full-screen driver puts a borderless override-redirect window over the whole
# 640x480 screen and shows the 400x300 picture centred in it, at 120,90; the
# captioned window is withdrawn meanwhile. ESC quits with exit code 0 and the
# shut-down writes the settings back: exactly the two bytes 01 00 (the stray
# third byte we put there is gone, which shows the file was rewritten).
#
# When the full-screen mode cannot be set (here the library is told to use a
# driver this server lacks), the game stays in its 400x300 window, and the
# settings it writes back say what it really ran in: 00 00.
source "$(dirname "$0")/lib.sh" || exit 1

start_x

log "case full screen"
new_game_dir
printf '\001\000\377' >"$GAME_DIR/kx1cf.ifo"
start_game

covers_screen() { override_windows | grep -q " 0 0 $SCREEN_W $SCREEN_H\$"; }
wait_for 30 "a full-screen window over the whole screen" covers_screen
fs=$(override_windows | awk -v w="$SCREEN_W" -v h="$SCREEN_H" '$2 == 0 && $3 == 0 && $4 == w && $5 == h {print $1; exit}')
log "full-screen window $fs: $(override_windows | tr '\n' ';')"
visible=$(xdotool search --onlyvisible --name '^Vyrnhold$' 2>/dev/null || true)
[ -z "$visible" ] || fail "the captioned window is still shown next to the full-screen one"

ox=$(((SCREEN_W - 400) / 2))
oy=$(((SCREEN_H - 300) / 2))
png=$(wait_picture 20 "$ox $oy 400 300" opening_text_white)
cp "$png" "$E2E_SHOTS/stage1-fullscreen.png"
check_opening_text "$png" "$ox $oy 400 300"
# Nothing lit outside the centred picture: the whole screen holds the same
# two lines, moved by the picture's offset.
inner=$(_text_groups "$png" "$ox $oy 400 300" | awk -v x="$ox" -v y="$oy" '{print $1 + y, $2 + y, $3 + x, $4 + x, $5}')
whole=$(_text_groups "$png" "0 0 $SCREEN_W $SCREEN_H")
[ "$inner" = "$whole" ] || fail "the screen outside the centred 400x300 picture is not black: $(tr '\n' ';' <<<"$whole")"

act_until_exit 20 press_key "$fs" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "01 00"

log "case full screen refused"
new_game_dir
printf '\001\000' >"$GAME_DIR/kx1cf.ifo"
start_game HOME="$(home_refusing_fullscreen)"
win=$(wait_game_window 30)
png=$(wait_picture 20 "$(window_geometry "$win")" opening_text_white)
cp "$png" "$E2E_SHOTS/stage1-refused.png"
read -r wx wy ww wh <<<"$(window_geometry "$win")"
[ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "the fallback window is ${ww}x${wh}, not 400x300"
[ -z "$(override_windows)" ] || fail "a full-screen window is shown although the switch was refused"
check_opening_text "$png" "$wx $wy 400 300"
act_until_exit 20 press_key "$win" Escape
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"
log "PASS"
