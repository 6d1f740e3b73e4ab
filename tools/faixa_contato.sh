#!/usr/bin/env bash
# Runs the driver over three scenes and puts chosen frames side by side in
# one picture to look at: a new run through the tutorial, a resume at the
# tutorial's checkpoint that ends in a death (and the next visit), the win.
# Usage: tools/faixa_contato.sh [BUILD_DIR] (default build); writes
# BUILD_DIR/faixa_jogo.png and the frames under BUILD_DIR/faixa_jogo/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
conduz="$build/tools/conduz_jogo"
saida="$build/faixa_jogo"
rm -rf "$saida"
mkdir -p "$saida"

# Frames at 70 per second: frame = ms * 70 / 1000.
"$conduz" --roteiro tools/roteiros/tutorial.txt --ms 67000 --saida "$saida/tutorial" \
  --png-quadros 144,740,1930,2700,2780,3070,3640,3960,4430,4520,4600,4660 > /dev/null
"$conduz" --checkpoint 1 --relogio 1400 --visitas 2 --roteiro tools/roteiros/retoma_e_morte.txt --ms 43000 \
  --saida "$saida/morte" --png-quadros 20,1944,2187,2401,2550,2750,2846,2991 > /dev/null
"$conduz" --checkpoint 18 --relogio 800 --poe 68,60,250 --ms 12000 --saida "$saida/vitoria" \
  --png-quadros 105,180,300,500,640,760 > /dev/null

montage -label '%d %f' "$saida"/tutorial/*.png "$saida"/morte/*.png "$saida"/vitoria/*.png \
  -tile 6x -geometry 400x300+3+3 -pointsize 11 "$build/faixa_jogo.png"
echo "$build/faixa_jogo.png"
