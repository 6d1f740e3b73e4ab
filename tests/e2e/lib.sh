# Shared helpers of the end-to-end tests: each test runs the real game in its
# own Xvfb, in its own fresh working folder, and looks at what a player would
# see (screenshots of the X screen) and what the program leaves behind.
#
# Environment (set by ctest): VYRN_BIN (the game binary), VYRN_GAME_DIR (the
# folder holding the generated archives), VYRN_E2E_OUT (screenshots land in
# VYRN_E2E_OUT/<test name>/). E2E_KEEP=1 keeps the scratch folders.
#
# Every wait polls for what it checks and gives up after a bounded time, so a
# hung game fails its test instead of hanging the run.

set -euo pipefail
shopt -s inherit_errexit

: "${VYRN_BIN:?VYRN_BIN must name the game binary}"
: "${VYRN_GAME_DIR:?VYRN_GAME_DIR must name the folder of the generated archives}"
: "${VYRN_E2E_OUT:=${TMPDIR:-/tmp}/vyrnhold-e2e-shots}"

CONVERT=/usr/bin/convert   # ImageMagick's own
SCREEN_W=640
SCREEN_H=480
E2E_NAME=$(basename "$0" .sh)
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/vyrn-e2e.XXXXXX")
E2E_SHOTS=$VYRN_E2E_OUT/$E2E_NAME
mkdir -p "$E2E_SHOTS"
rm -f "$E2E_SHOTS"/*.png

XVFB_PID=""
WM_PID=""
GAME_PID=""
GAME_RC=""
GAME_DIR=""
GAME_START=""
E2E_FAILED=0

log() { echo "[$E2E_NAME $(date +%T.%3N)] $*"; }

# Stops every process this test started, newest first; never anything else.
_e2e_stop() {
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null || true
            for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
            kill -KILL "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    GAME_PID="" WM_PID="" XVFB_PID=""
}

_e2e_cleanup() {
    local rc=$?
    _e2e_stop
    if [ "$rc" -ne 0 ] || [ "$E2E_FAILED" -ne 0 ]; then
        log "FAILED; scratch folder kept: $E2E_WORK; screenshots: $E2E_SHOTS"
    elif [ "${E2E_KEEP:-0}" = 1 ]; then
        log "scratch folder kept: $E2E_WORK"
    else
        rm -rf "$E2E_WORK"
    fi
}
trap _e2e_cleanup EXIT
trap 'exit 130' INT TERM

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

_dump_game_output() {
    [ -n "$GAME_DIR" ] || return 0
    local f
    for f in stdout stderr; do
        [ -s "$E2E_WORK/game.$f" ] || continue
        echo "--- game $f (without ALSA noise) ---"
        grep -v '^ALSA lib' "$E2E_WORK/game.$f" | tail -n 20 || true
    done
}

fail() {
    E2E_FAILED=1
    echo "FAIL [$E2E_NAME]: $*" >&2
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        shot "failure" >/dev/null 2>&1 || true
    fi
    _dump_game_output >&2
    exit 1
}

# ---------------------------------------------------------------- X server

# Starts Xvfb on a free display. -displayfd lets the server itself take the
# first free number (it holds the lock files), and writes it once it accepts
# connections; then we also wait until a client really gets an answer.
start_x() {
    local fdfile=$E2E_WORK/display deadline
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp -noreset \
        3>"$fdfile" >"$E2E_WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    deadline=$(($(now_ms) + 15000))
    until [ -s "$fdfile" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null || { cat "$E2E_WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
        [ "$(now_ms)" -lt "$deadline" ] || fail "Xvfb gave no display number in 15 s"
        sleep 0.05
    done
    export DISPLAY=:$(tr -dc '0-9' <"$fdfile")
    until xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "Xvfb on $DISPLAY does not answer"
        sleep 0.05
    done
    log "Xvfb on $DISPLAY (pid $XVFB_PID)"
}

# A light window manager (decorations with a real close button).
start_wm() {
    local deadline
    mkdir -p "$E2E_WORK/wmhome"
    HOME=$E2E_WORK/wmhome XDG_CONFIG_HOME=$E2E_WORK/wmhome XDG_CACHE_HOME=$E2E_WORK/wmhome \
        openbox --sm-disable >"$E2E_WORK/wm.log" 2>&1 &
    WM_PID=$!
    deadline=$(($(now_ms) + 15000))
    until wmctrl -m >/dev/null 2>&1; do
        kill -0 "$WM_PID" 2>/dev/null || { cat "$E2E_WORK/wm.log" >&2; fail "openbox died"; }
        [ "$(now_ms)" -lt "$deadline" ] || fail "openbox not ready in 15 s"
        sleep 0.05
    done
    log "openbox running (pid $WM_PID)"
}

# ---------------------------------------------------------------- the game

# A fresh working folder for the game, with links to the generated archives:
# new_game_dir [ARCHIVE...]; with no names, both "resources.dat" and
# "streams.dat".
new_game_dir() {
    GAME_DIR=$(mktemp -d "$E2E_WORK/cwd.XXXXXX")
    local f
    [ $# -gt 0 ] || set -- resources.dat streams.dat
    for f in "$@"; do
        [ -e "$VYRN_GAME_DIR/$f" ] || fail "the build has not generated $VYRN_GAME_DIR/$f"
        ln -s "$VYRN_GAME_DIR/$f" "$GAME_DIR/$f"
    done
}

# Starts the game in GAME_DIR, with the environment settings given as
# arguments (NAME=value); its output goes to the scratch folder.
start_game() {
    [ -x "$VYRN_BIN" ] || fail "no game binary at $VYRN_BIN"
    GAME_RC=""
    GAME_START=$(now_ms)
    (cd "$GAME_DIR" && exec env "$@" "$VYRN_BIN") >"$E2E_WORK/game.stdout" 2>"$E2E_WORK/game.stderr" &
    GAME_PID=$!
    log "game started (pid $GAME_PID) in $GAME_DIR"
}

game_alive() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }
# Alive and not yet a zombie waiting to be reaped.
game_running() { game_alive && [ "$(ps -o stat= -p "$GAME_PID" 2>/dev/null | cut -c1)" != Z ]; }

# Waits up to $1 seconds for the game to end; GAME_RC gets its exit code.
wait_game_exit() {
    local deadline=$(($(now_ms) + $1 * 1000))
    while game_running; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "the game did not end within $1 s"
        sleep 0.05
    done
    set +e
    wait "$GAME_PID"
    GAME_RC=$?
    set -e
    GAME_PID=""
    log "game ended with exit code $GAME_RC"
}

# Waits up to $1 seconds until the command $3.. succeeds ($2 says what is
# awaited); fails the test when the game ends first or time runs out.
wait_for() {
    local secs=$1 what=$2 deadline
    shift 2
    deadline=$(($(now_ms) + secs * 1000))
    until "$@"; do
        game_alive || fail "the game ended while waiting for $what"
        [ "$(now_ms)" -lt "$deadline" ] || fail "not seen within $secs s: $what"
        sleep 0.05
    done
}

# Performs the player's action $2.. (a key press, a click) and waits for the
# game to end, repeating the action every 3 s (a frame of a very slow run may
# miss a short press, and a player would press again) until $1 seconds have
# passed; GAME_RC gets the exit code.
act_until_exit() {
    local secs=$1 deadline round
    shift
    deadline=$(($(now_ms) + secs * 1000))
    while :; do
        "$@"
        round=$(($(now_ms) + 3000))
        while game_running && [ "$(now_ms)" -lt "$round" ]; do sleep 0.05; done
        game_running || break
        [ "$(now_ms)" -lt "$deadline" ] || fail "the game did not end within $secs s of: $*"
        log "still running; again: $*"
    done
    wait_game_exit 5
}

# Waits up to $1 seconds for a mapped window called exactly "Vyrnhold"; prints its id.
wait_game_window() {
    local deadline=$(($(now_ms) + $1 * 1000)) id
    while :; do
        id=$(xdotool search --onlyvisible --name '^Vyrnhold$' 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        game_alive || fail "the game ended before its window appeared"
        [ "$(now_ms)" -lt "$deadline" ] || fail "no visible window \"Vyrnhold\" within $1 s"
        sleep 0.05
    done
    echo "$id"
}

# Absolute position and size of a window: "X Y W H".
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
        END {print x, y, w, h}'
}

# A real key press through the X server's test extension, held long enough
# for the game's once-per-frame look at the key state array to see it. The
# window gets the input focus first; the pointer stays where it is.
press_key() {
    local win=$1 keysym=$2
    timeout 3 xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool keydown "$keysym"
    sleep 0.2
    xdotool keyup "$keysym"
}

# The viewable override-redirect top-level windows (what a full-screen mode
# puts over everything): one "id X Y W H" line each.
override_windows() {
    local id
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
            /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
            /Map State:/ {m=$NF} /Override Redirect State:/ {o=$NF}
            END {if (m == "IsViewable" && o == "yes") print id, x, y, w, h}'
    done
}

# Moves the pointer to absolute screen coordinates and waits (2 s at most)
# until the server reports it there.
pointer_to() {
    local deadline=$(($(now_ms) + 2000))
    xdotool mousemove "$1" "$2"
    until [ "$(xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/')" = "$1 $2" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "the pointer did not reach $1,$2"
        sleep 0.02
    done
}

# A real left click at absolute screen coordinates.
click_at() {
    pointer_to "$1" "$2"
    sleep 0.1   # let the game's input thread see the pointer before the button
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# ---------------------------------------------------------------- pictures

# Screenshot of the whole X screen into E2E_SHOTS/$1.png; prints the path.
shot() {
    local png=$E2E_SHOTS/$1.png
    xwd -root -silent -display "$DISPLAY" | "$CONVERT" xwd:- png:"$png"
    echo "$png"
}

# The grey levels (0..255) of a part of a picture, one text line per pixel row:
# gray_rows PNG X Y W H.
gray_rows() {
    "$CONVERT" "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -depth 8 gray:- |
        od -An -v -tu1 -w"$4"
}

# The brightest grey level of a part of a picture: max_gray PNG X Y W H.
max_gray() {
    gray_rows "$@" | awk '{for (i = 1; i <= NF; i++) if ($i > m) m = $i} END {print m + 0}'
}

# Per row of a part of a picture: "y n minx maxx" for the rows holding pixels
# whose grey level is above (mode hi) or below (mode lo) the threshold;
# coordinates are relative to the part. row_extents PNG X Y W H hi|lo THRESHOLD
row_extents() {
    local mode=$6 t=$7
    gray_rows "$1" "$2" "$3" "$4" "$5" | awk -v mode="$mode" -v t="$t" '{
        n = 0; mn = -1
        for (i = 1; i <= NF; i++) {
            if ((mode == "hi" && $i > t) || (mode == "lo" && $i < t)) {
                if (mn < 0) mn = i - 1
                mx = i - 1; n++
            }
        }
        if (n) print NR - 1, n, mn, mx
    }'
}

# Waits up to $1 s until the picture of the area "X Y W H" ($2) satisfies the
# test command $3.. (called with the screenshot's path appended); prints the
# path of the screenshot that did. Screenshots are named $E2E_NAME-poll.
wait_picture() {
    local secs=$1 area=$2 deadline png
    shift 2
    deadline=$(($(now_ms) + secs * 1000))
    while :; do
        png=$(shot poll)
        if "$@" "$png" "$area"; then echo "$png"; return 0; fi
        game_alive || fail "the game ended while waiting for: $*"
        [ "$(now_ms)" -lt "$deadline" ] || fail "not seen within $secs s: $*"
        sleep 0.05
    done
}

# ---------------------------------------------------------------- the opening

# What the opening shows while its text is held: the two tribute lines in
# white, centred on the picture's x 200, the first from y 122 and the second
# from y 144 (text cell tops), and black everywhere else.

# Groups of consecutive pixel rows holding any non-black pixel in the picture
# area "X Y W H": one line per group, "top bottom minx maxx maxgray".
_text_groups() {
    local png=$1 x y w h
    read -r x y w h <<<"$2"
    gray_rows "$png" "$x" "$y" "$w" "$h" | awk '
        function flush() { if (top >= 0) print top, bot, mn, mx, m; top = -1 }
        BEGIN { top = -1 }
        {
            y = NR - 1; rmn = -1; rm = 0
            for (i = 1; i <= NF; i++) if ($i > 0) {
                if (rmn < 0) rmn = i - 1
                rmx = i - 1
                if ($i > rm) rm = $i
            }
            if (rmn < 0) { flush(); next }
            if (top < 0) { top = y; mn = rmn; mx = rmx; m = rm }
            bot = y
            if (rmn < mn) mn = rmn
            if (rmx > mx) mx = rmx
            if (rm > m) m = rm
        }
        END { flush() }'
}

# True when the area shows the two lines fully white (the veil is gone).
opening_text_white() {
    local groups
    groups=$(_text_groups "$1" "$2")
    [ "$(wc -l <<<"$groups")" -eq 2 ] && awk '$5 < 255 {bad = 1} END {exit bad}' <<<"$groups"
}

# Checks a screenshot of the held text in the area "X Y W H"; fails the test
# with what is wrong.
check_opening_text() {
    local png=$1 area=$2 groups n
    groups=$(_text_groups "$png" "$area")
    n=$(grep -c . <<<"$groups" || true)
    [ "$n" -eq 2 ] || fail "expected exactly two lit bands (the two text lines) on black, found $n: $(tr '\n' ';' <<<"$groups")"
    local t1 b1 l1 r1 m1 t2 b2 l2 r2 m2
    { read -r t1 b1 l1 r1 m1; read -r t2 b2 l2 r2 m2; } <<<"$groups"
    log "line 1: rows $t1-$b1, columns $l1-$r1; line 2: rows $t2-$b2, columns $l2-$r2"
    # Glyphs sit inside their text cells: the cell of a 19-pixel font starting
    # at y 122 (line 1) and at y 144 (line 2), plus the descenders' reach.
    [ "$t1" -ge 122 ] && [ "$b1" -le 146 ] || fail "line 1 lies at rows $t1-$b1, not in its cell from y 122"
    [ "$t2" -ge 144 ] && [ "$b2" -le 168 ] || fail "line 2 lies at rows $t2-$b2, not in its cell from y 144"
    [ $((b1 - t1)) -ge 10 ] && [ $((b2 - t2)) -ge 10 ] || fail "the lines are too short to be 19-pixel text"
    [ "$m1" -eq 255 ] && [ "$m2" -eq 255 ] || fail "the lines are not white (brightest $m1 and $m2)"
    # Centred on x 200.
    local c1=$(((l1 + r1) / 2)) c2=$(((l2 + r2) / 2))
    [ $((c1 - 200)) -ge -3 ] && [ $((c1 - 200)) -le 3 ] || fail "line 1 is centred on x $c1, not 200"
    [ $((c2 - 200)) -ge -3 ] && [ $((c2 - 200)) -le 3 ] || fail "line 2 is centred on x $c2, not 200"
    # "This game is in honor to all the brave lifes" is the longer line.
    [ $((r1 - l1)) -gt $((r2 - l2)) ] || fail "line 1 ($((r1 - l1 + 1)) px) is not wider than line 2 ($((r2 - l2 + 1)) px)"
}

# Both lines whole: a line touching the picture's edge is cut off there.
check_opening_text_fits() {
    local l r
    while read -r _ _ l r _; do
        [ "$l" -gt 0 ] && [ "$r" -lt 399 ] ||
            fail "a text line spans columns $l-$r: it does not fit in the 400-pixel picture and is cut off"
    done <<<"$(_text_groups "$1" "$2")"
}

# ---------------------------------------------------------------- files

# The bytes of a file as "00 01 ..." (empty for an empty file).
file_bytes() { od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

expect_bytes() {
    local file=$1 want=$2 got
    [ -f "$file" ] || fail "$(basename "$file") does not exist"
    got=$(file_bytes "$file")
    [ "$got" = "$want" ] || fail "$(basename "$file") holds \"$got\", expected \"$want\""
}

expect_rc() {
    [ "$GAME_RC" = "$1" ] || fail "exit code $GAME_RC, expected $1"
}

# ---------------------------------------------------------------- the menu

# The mean grey level (0..255, whole number) of a part of a picture:
# mean_gray PNG X Y W H.
mean_gray() {
    "$CONVERT" "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -format '%[fx:int(mean*255)]' info:
}

# The menu's backdrop fully shown in the area "X Y W H": the scene is bright
# (the opening is white text on black, the options and credits pages lie
# under a dark overlay).
menu_bright() { local x y w h; read -r x y w h <<<"$2"; [ "$(mean_gray "$1" "$x" "$y" "$w" "$h")" -ge 110 ]; }

# Dimmed by the options page's overlay (or the credits page's).
page_dim() {
    local x y w h m
    read -r x y w h <<<"$2"
    m=$(mean_gray "$1" "$x" "$y" "$w" "$h")
    [ "$m" -ge 20 ] && [ "$m" -le 70 ]
}

# The menu after the opening, which hands over by itself after about 7 s
# (no key is pressed: one that came late would act on the menu). Prints the
# screenshot of the menu.
reach_menu() {
    wait_picture 40 "$2" menu_bright
}

# How many pixels of a part of a picture are the warm orange of a
# highlighted menu item (red high, blue low): warm_pixels PNG X Y W H.
warm_pixels() {
    "$CONVERT" "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && $3 > 180 && $5 < 110 && $3 > $4 + 30 {n++} END {print n + 0}'
}

# A HOME whose allegro.cfg names the DGA 2 driver for every mode but the
# windowed one: Xvfb has no DGA, so a full-screen switch is refused. Prints it.
home_refusing_fullscreen() {
    local home=$E2E_WORK/home-sem-dga
    mkdir -p "$home"
    printf '[graphics]\ngfx_card = DGA2\ngfx_cardw = XWIN\n' >"$home/allegro.cfg"
    echo "$home"
}

# The window manager's frame round the window $1, once it has one:
# "left right top bottom".
frame_extents() {
    local win=$1
    _has_extents() { xprop -id "$win" _NET_FRAME_EXTENTS | grep -q '= '; }
    wait_for 10 "the window manager's frame around the window" _has_extents
    xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g'
}

# Clicks the window manager's close button of the window $1 (the last button
# at the right end of the title bar: half a title-bar height in from the
# frame's right edge, in the bar's middle), again every 3 s, until the game
# ends (20 s at most); GAME_RC gets the exit code.
close_by_button() {
    local fl fr ft fb wx wy ww wh
    read -r fl fr ft fb <<<"$(frame_extents "$1")"
    [ "${ft:-0}" -gt 0 ] || fail "the window manager gave the window no title bar"
    read -r wx wy ww wh <<<"$(window_geometry "$1")"
    log "clicking the close button at $((wx + ww + fr - ft / 2)),$((wy - ft / 2))"
    act_until_exit 20 click_at $((wx + ww + fr - ft / 2)) $((wy - ft / 2))
}

# A fresh game with the settings bytes $1 (and the environment settings
# $2..), waiting on the menu in its window: sets win and area ("X Y 400 300").
start_on_menu() {
    local settings=$1 wx wy
    shift
    new_game_dir
    printf "$settings" >"$GAME_DIR/kx1cf.ifo"
    start_game "$@"
    win=$(wait_game_window 30)
    read -r wx wy _ <<<"$(window_geometry "$win")"
    area="$wx $wy 400 300"
    reach_menu "$win" "$area" >/dev/null
    sleep 1
}
