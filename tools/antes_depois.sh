#!/usr/bin/env bash
# The blocks before and after a change of the level: renders every block in
# every state and the twelve map atlases of this tree and of an earlier
# revision, then puts each block's two pictures one over the other.
#   tools/antes_depois.sh REV [BUILD_DIR]
# This tree's pictures: BUILD_DIR/blocos-png/ (BUILD_DIR defaults to build,
# which must have been built). REV is built in a scratch worktree. Writes
# BUILD_DIR/blocos-png/antes_depois_<block>[_<state>].png (before on top) and
# BUILD_DIR/antes_depois.png, all blocks on one sheet.
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:?usage: $0 REV [BUILD_DIR]}
build=$(cd "${2:-build}" && pwd)
filtro='DesenhoBlocos.*:DesenhoJuncoes.*'

# A block whose states changed leaves no stale picture behind.
rm -f "$build"/blocos-png/bloco_*.png "$build"/blocos-png/antes_depois_*.png
"$build/tests/unit_tests" --gtest_filter="$filtro" >/dev/null

antes=$(mktemp -d "${TMPDIR:-/tmp}/vyrn-antes.XXXXXX")
trap 'git worktree remove --force "$antes/src" >/dev/null 2>&1 || true; rm -rf "$antes"' EXIT
git worktree add --quiet --detach "$antes/src" "$rev"
cmake -S "$antes/src" -B "$antes/build" -DVYRN_E2E=OFF >/dev/null
cmake --build "$antes/build" -j"$(nproc)" --target unit_tests >/dev/null
"$antes/build/tests/unit_tests" --gtest_filter="$filtro" >/dev/null

folhas=()
for depois in "$build"/blocos-png/bloco_*.png; do
    nome=$(basename "$depois" .png)
    saida=$build/blocos-png/antes_depois_${nome#bloco_}.png
    if [ -f "$antes/build/blocos-png/$nome.png" ]; then
        convert "$antes/build/blocos-png/$nome.png" "$depois" -append "$saida"
    else
        convert "$depois" -gravity North -background black -splice 0x300 "$saida"
    fi
    folhas+=("$saida")
done
montage "${folhas[@]}" -tile 6x -geometry 405x300+4+4 -background '#202020' "$build/antes_depois.png"
echo "$build/antes_depois.png (${#folhas[@]} blocks and states, before on top)"
