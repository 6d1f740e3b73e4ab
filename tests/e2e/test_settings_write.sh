#!/usr/bin/env bash
# The shut-down's write of the settings file never loses the old file. With a
# file-size limit of 0 blocks (a full disk or a quota would do the same) the
# write fails: the program still ends with exit code 0, the file keeps its old
# bytes and no temporary file is left beside it. A read-only settings file in
# a folder that can be written is left as it is, by a player who may not
# write it.
source "$(dirname "$0")/lib.sh" || exit 1

start_x

# The folder holds the links to the archives and the settings file, nothing else.
expect_no_leftovers() {
    local extra
    extra=$(cd "$GAME_DIR" && ls -A | grep -vxE 'resources\.dat|streams\.dat|kx1cf\.ifo' || true)
    [ -z "$extra" ] || fail "left beside the settings file: $extra"
}

# Starts the game in GAME_DIR under "$@" (a command prefix), its output sent
# through pipes: a limit on file size would also stop it writing to a file.
start_game_piped() {
    GAME_RC=""
    (cd "$GAME_DIR" && exec "$@" "$VYRN_BIN") > >(cat >"$E2E_WORK/game.stdout") 2> >(cat >"$E2E_WORK/game.stderr") &
    GAME_PID=$!
    log "game started (pid $GAME_PID) in $GAME_DIR under: $*"
}

# ESC on the menu quits: the shut-down then writes the settings.
quit_from_menu() {
    local win wx wy
    win=$(wait_game_window 30)
    read -r wx wy _ <<<"$(window_geometry "$win")"
    reach_menu "$win" "$wx $wy 400 300" >/dev/null
    sleep 1
    shot "menu-$1" >/dev/null
    act_until_exit 20 press_key "$win" Escape
}

log "case file-size limit of 0 blocks"
new_game_dir
printf '\000\001' >"$GAME_DIR/kx1cf.ifo"
start_game_piped bash -c 'ulimit -f 0 && exec "$0"'
quit_from_menu fsize
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"
expect_no_leftovers

log "case a read-only settings file in a folder that can be written"
new_game_dir
printf '\000\001' >"$GAME_DIR/kx1cf.ifo"
chmod 0444 "$GAME_DIR/kx1cf.ifo"
chmod 0777 "$GAME_DIR"
chmod o+x "$E2E_WORK"
prefix=()
# A privileged user may write any file: the game then runs as nobody.
[ "$(id -u)" -ne 0 ] || prefix=(setpriv --reuid=65534 --regid=65534 --clear-groups)
start_game_piped "${prefix[@]}" env
quit_from_menu readonly
expect_rc 0
expect_bytes "$GAME_DIR/kx1cf.ifo" "00 01"
[ "$(stat -c %a "$GAME_DIR/kx1cf.ifo")" = 444 ] || fail "the settings file's mode changed"
expect_no_leftovers
log "PASS"
