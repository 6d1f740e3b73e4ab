#!/usr/bin/env bash
# Measures (never asserts) how long the game takes under Xvfb from exec to its
# first frame, next to a bare program that only opens the same window, and
# the size of the generated archives. Not a ctest test; run it by hand:
#   tests/e2e/measure_startup.sh BUILD_DIR [RUNS]
# Method: a preloaded shim (measure/marcos.c) stamps the first successful
# set_gfx_mode (window open), the return of load_datafile and the first blit
# to the screen (the first frame handed to the X server); the exec stamp is
# taken by the shell right before exec. Each run is a fresh process in a fresh
# folder on one Xvfb; the shim ends the process right after its first frame.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
runs=${2:-7}
export VYRN_BIN=$build/vyrnhold VYRN_GAME_DIR=$build/game VYRN_E2E_OUT=$build/e2e-shots
source "$here/lib.sh"

gcc -O2 -o "$E2E_WORK/bare_window" "$here/measure/bare_window.c" $(allegro-config --libs)
gcc -O2 -shared -fPIC -o "$E2E_WORK/marcos.so" "$here/measure/marcos.c" $(allegro-config --libs) -ldl

start_x

# One run: prints "window archive frame" in ms after exec (- when not seen).
run_once() {
    local dir stamps t0
    dir=$(mktemp -d "$E2E_WORK/run.XXXXXX")
    ln -s "$VYRN_GAME_DIR/resources.dat" "$VYRN_GAME_DIR/streams.dat" "$dir/"
    stamps=$dir/stamps
    (
        cd "$dir"
        export VYRN_MARCOS=$stamps VYRN_MARCOS_SAIR=1 LD_PRELOAD=$E2E_WORK/marcos.so
        t0=${EPOCHREALTIME/./}
        echo "exec ${t0}000" >"$stamps"
        exec timeout 60 "$@"
    ) >/dev/null 2>&1 || true
    awk '{t[$1] = $2} END {
        split("window archive frame", k, " ")
        for (i = 1; i <= 3; i++) printf "%s ", (k[i] in t) ? sprintf("%.1f", (t[k[i]] - t["exec"]) / 1e6) : "-"
        print ""
    }' "$stamps"
}

summary() {  # name, then lines of "window archive frame"
    local name=$1
    sort -t' ' -k3 -g | awk -v name="$name" '
        { w[NR] = $1; a[NR] = $2; f[NR] = $3 }
        END { m = int((NR + 1) / 2)
              printf "%-22s runs %d  first frame: median %s ms (min %s, max %s); window open %s ms; archive loaded %s ms (median run)\n",
                     name, NR, f[m], f[1], f[NR], w[m], a[m] }'
}

log "warming up (file cache, shared libraries)"
run_once "$VYRN_BIN" >/dev/null
run_once "$E2E_WORK/bare_window" >/dev/null

for prog in game bare bare-devices; do
    case $prog in
    game) cmd=("$VYRN_BIN") ;;
    bare) cmd=("$E2E_WORK/bare_window") ;;
    bare-devices) cmd=("$E2E_WORK/bare_window" --devices) ;;
    esac
    for _ in $(seq "$runs"); do run_once "${cmd[@]}"; done | tee "$E2E_WORK/$prog.times" | sed "s/^/  $prog: /" >&2
    summary "$prog" <"$E2E_WORK/$prog.times"
done
echo "load: $(cut -d' ' -f1 /proc/loadavg) (1-minute load average), $(nproc) CPUs"
for f in resources.dat streams.dat; do
    echo "$f: $(stat -c %s "$VYRN_GAME_DIR/$f") bytes"
done
