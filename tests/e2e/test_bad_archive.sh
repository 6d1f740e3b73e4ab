#!/usr/bin/env bash
# Without a usable "resources.dat" the game shows the library's message box
# "Error while loading data file " / "resources.dat" with its OK button inside
# its window, waits there, and once the player dismisses it ends with exit
# code 1. The settings file was read before the archive, so a fresh folder
# already holds it with 00 00.
#
# One case per line: name, how the folder's archive is made, how the box is
# dismissed: a real click on OK; ESC, which the box takes wherever the pointer
# is; or SPACE / ENTER, which the OK button takes while it has the focus (it
# follows the pointer, so the pointer rests on the button first).
CASES="
missing    none         click
garbage    garbage      Escape
truncated  truncated    on-ok:space
one-object one-object   on-ok:Return
"

source "$(dirname "$0")/lib.sh" || exit 1

make_archive() {
    local kind=$1 dir=$2
    case $kind in
    none) ;;
    garbage) # bytes that are no archive at all, the same on every run
        awk 'BEGIN { for (i = 0; i < 2048; i++) printf "no archive, noise %012d\n", i * 7919 }' \
            >"$dir/resources.dat" ;;
    truncated) # a real archive cut short, as an interrupted copy leaves it
        head -c $(($(stat -c %s "$VYRN_GAME_DIR/resources.dat") / 2)) "$VYRN_GAME_DIR/resources.dat" \
            >"$dir/resources.dat" ;;
    one-object) # a well-formed archive of the wrong layout: a single data object
        printf 'hello' >"$E2E_WORK/note.txt"
        (cd "$dir" && dat -a -n0 -s1 -t DATA resources.dat "$E2E_WORK/note.txt" >/dev/null) ;;
    *) fail "unknown archive kind $kind" ;;
    esac
}

# The two-line box on the window's picture (area "X Y W H"), as the library's
# alert draws it with its 8-pixel font: a white box centred on the picture,
# line 1 of 30 characters (its trailing blank counts for the centring) above
# line 2 of 13, then the OK button. True when it is there; sets BOX_OK_X/Y to
# the button's centre (absolute) and BOX_WHY to what is missing.
box_shown() {
    local png=$1 x y w h
    read -r x y w h <<<"$2"
    local report
    report=$(gray_rows "$png" "$x" "$y" "$w" "$h" | awk '
        { y = NR - 1
          for (i = 1; i <= NF; i++) { v[y, i - 1] = $i
              if ($i > 200) { if (!nw || i - 1 < bl) bl = i - 1; if (i - 1 > br) br = i - 1
                              if (!nw || y < bt) bt = y; if (y > bb) bb = y; nw++ } } }
        END {
          if (nw < 2000) { print "why no-white-box"; exit }
          print "box", bl, bt, br, bb
          # rows with dark pixels strictly inside the box, grouped into runs
          g = 0; prev = -2
          for (y = bt + 2; y <= bb - 2; y++) {
              mn = -1; for (xx = bl + 2; xx <= br - 2; xx++) if (v[y, xx] < 100) { if (mn < 0) mn = xx; mx = xx }
              if (mn < 0) continue
              if (y != prev + 1) { g++; top[g] = y }
              prev = y; bot[g] = y; rmn[y] = mn; rmx[y] = mx
          }
          print "runs", g
          for (k = 1; k <= g; k++) {
              print "run", k, top[k], bot[k]
              if (k == 1) {
                  s = top[1]
                  for (r = 0; r < 2; r++) { lo = -1; hi = -1
                      for (y = s + 8 * r; y < s + 8 * r + 8; y++) if (y in rmn) {
                          if (lo < 0 || rmn[y] < lo) lo = rmn[y]; if (rmx[y] > hi) hi = rmx[y] }
                      print "line", r + 1, lo, hi }
              }
              if (k == 2) { lo = -1; hi = -1
                  for (y = top[2]; y <= bot[2]; y++) { if (lo < 0 || rmn[y] < lo) lo = rmn[y]; if (rmx[y] > hi) hi = rmx[y] }
                  print "button", lo, hi }
          }
        }')
    BOX_WHY=""
    local bl bt br bb runs l1a l1b l2a l2b ba bz rt rb
    read -r _ bl bt br bb <<<"$(grep '^box ' <<<"$report" || echo "box")"
    [ -n "$bl" ] || { BOX_WHY="no white box"; return 1; }
    runs=$(awk '$1 == "runs" {print $2}' <<<"$report")
    [ "$runs" -ge 2 ] || { BOX_WHY="no text and button in the box"; return 1; }
    read -r _ _ l1a l1b <<<"$(grep '^line 1 ' <<<"$report")"
    read -r _ _ l2a l2b <<<"$(grep '^line 2 ' <<<"$report")"
    read -r _ ba bz <<<"$(grep '^button ' <<<"$report")"
    read -r _ _ rt rb <<<"$(grep '^run 2 ' <<<"$report")"
    near() { [ $(($1 - $2)) -ge -"$3" ] && [ $(($1 - $2)) -le "$3" ]; }
    near $(((bl + br) / 2)) 200 2 && near $(((bt + bb) / 2)) 150 2 ||
        { BOX_WHY="the box ($bl,$bt)-($br,$bb) is not centred on the picture"; return 1; }
    # 8 pixels a character; the last column of a glyph is blank
    near $((l1b - l1a + 2)) $((29 * 8)) 6 && near $(((l1a + l1b + 1 + 8) / 2)) 200 2 ||
        { BOX_WHY="line 1 ($l1a-$l1b) is not \"Error while loading data file \""; return 1; }
    near $((l2b - l2a + 2)) $((13 * 8)) 6 && near $(((l2a + l2b + 1) / 2)) 200 2 ||
        { BOX_WHY="line 2 ($l2a-$l2b) is not \"resources.dat\""; return 1; }
    near $(((ba + bz) / 2)) 200 2 && [ $((bz - ba)) -ge 24 ] && [ $((rb - rt)) -ge 10 ] ||
        { BOX_WHY="no OK button under the text"; return 1; }
    BOX_OK_X=$((x + (ba + bz) / 2))
    BOX_OK_Y=$((y + (rt + rb) / 2))
    return 0
}

start_x
while read -r name kind dismiss; do
    [ -n "$name" ] || continue
    log "case $name: archive $kind, dismissed by $dismiss"
    new_game_dir
    rm "$GAME_DIR/resources.dat"
    make_archive "$kind" "$GAME_DIR"
    start_game
    win=$(wait_game_window 30)
    read -r wx wy ww wh <<<"$(window_geometry "$win")"
    [ "$ww" -eq 400 ] && [ "$wh" -eq 300 ] || fail "$name: the window is ${ww}x${wh}, not 400x300"

    box_seen() { box_shown "$@" || { log "  not yet: $BOX_WHY"; return 1; }; }
    png=$(wait_picture 20 "$wx $wy 400 300" box_seen)
    cp "$png" "$E2E_SHOTS/box-$name.png"
    box_shown "$png" "$wx $wy 400 300" || fail "$name: $BOX_WHY"
    # the box waits for the player; the settings file is there already
    game_alive || fail "$name: the game did not wait on its box"
    expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"

    case $dismiss in
    click)
        log "  clicking OK at $BOX_OK_X,$BOX_OK_Y"
        act_until_exit 20 click_at "$BOX_OK_X" "$BOX_OK_Y" ;;
    on-ok:*)
        log "  pointer on OK at $BOX_OK_X,$BOX_OK_Y, then ${dismiss#on-ok:}"
        pointer_to "$BOX_OK_X" "$BOX_OK_Y"
        sleep 0.1
        act_until_exit 20 press_key "$win" "${dismiss#on-ok:}" ;;
    *)
        pointer_to 5 5   # off the box
        act_until_exit 20 press_key "$win" "$dismiss" ;;
    esac
    expect_rc 1
    expect_bytes "$GAME_DIR/kx1cf.ifo" "00 00"
done <<<"$CASES"
log "PASS"
