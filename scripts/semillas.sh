#!/usr/bin/env bash
# Runs the generated returns of the integration tests for a range of seeds,
# each seed on both roads (Generada: the identification answered in a random
# order; GeneradaEnOrden: in the pages' order):
#   scripts/semillas.sh [--desde N] [--cuantas M] [--jobs J]
# (defaults: from seed 1, 100 seeds, JOBS or 2 programs at a time). Each
# failing seed prints the steps of its road into semillas/<seed>.log; the
# seeds that failed are listed at the end, with how many passed on each road
# and, over the runs that passed, how many reached each of the roads after the
# save (saved, reopened, mended, sent, refused, rectified, ...).
# One seed again:
#   SEMILLAS=N build/bin/test_integracion --gtest_filter='Generadas/*'
set -uo pipefail
cd "$(dirname "$0")/.."
desde=1
cuantas=100
jobs=${JOBS:-2}
while [ $# -gt 0 ]; do
  case "$1" in
    --desde) desde=$2; shift 2 ;;
    --cuantas) cuantas=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--desde N] [--cuantas M] [--jobs J]" >&2; exit 2 ;;
  esac
done
bin=${BUILD_DIR:-build}/bin/test_integracion
[ -x "$bin" ] || { echo "$bin not built: run scripts/build.sh" >&2; exit 2; }
salida=${SALIDA:-semillas}
mkdir -p "$salida/resultados"
export QT_QPA_PLATFORM=offscreen

# One seed on both roads; semillas/resultados/<seed> says which road passed.
una() {
  local s=$1 r
  SEMILLAS=$s "$bin" --gtest_filter='Generadas/*' > "$salida/$s.log" 2>&1
  : > "$salida/resultados/$s"
  # A run that passes prints the roads it reached: "[roads] Generada seed 17: saved, reopened, sent".
  grep "^\[roads\] " "$salida/$s.log" > "$salida/resultados/$s.caminos"
  for r in Generada GeneradaEnOrden; do
    if grep -q "^\[       OK \] Generadas/$r\.ReabiertaEsComoSeGuardo/Semilla$s " "$salida/$s.log"; then
      echo "$r ok" >> "$salida/resultados/$s"
    else
      echo "$r failed" >> "$salida/resultados/$s"
    fi
  done
  if grep -q failed "$salida/resultados/$s"; then
    echo "seed $s failed ($(grep failed "$salida/resultados/$s" | cut -d' ' -f1 | tr '\n' ' ')): $salida/$s.log"
  else
    rm -f "$salida/$s.log"
  fi
}
export -f una
export bin salida
seq "$desde" $((desde + cuantas - 1)) | xargs -P "$jobs" -I{} bash -c 'una {}'
fallidas=""
declare -A pasaron=([Generada]=0 [GeneradaEnOrden]=0)
for s in $(seq "$desde" $((desde + cuantas - 1))); do
  [ -f "$salida/$s.log" ] && fallidas+="$s "
  for r in Generada GeneradaEnOrden; do
    grep -qx "$r ok" "$salida/resultados/$s" 2>/dev/null && pasaron[$r]=$((pasaron[$r] + 1))
  done
done
[ -n "$fallidas" ] && echo "failed seeds: $fallidas"
# The roads reached, counted over the range's passing runs of each kind.
declare -A alcanzo=()
caminos=()
for s in $(seq "$desde" $((desde + cuantas - 1))); do
  [ -f "$salida/resultados/$s.caminos" ] || continue
  while IFS= read -r linea; do
    r=${linea#\[roads\] }
    r=${r%% *}
    r=${r#Generadas/}
    IFS=',' read -ra lista <<< "${linea#*: }"
    for c in "${lista[@]}"; do
      c=$(echo "$c" | sed 's/^ *//; s/ *$//')
      [ -n "$c" ] || continue
      [ -n "${alcanzo[$c|Generada]+x}" ] || { caminos+=("$c"); alcanzo[$c|Generada]=0; alcanzo[$c|GeneradaEnOrden]=0; }
      alcanzo[$c|$r]=$((alcanzo[$c|$r] + 1))
    done
  done < "$salida/resultados/$s.caminos"
done
if [ ${#caminos[@]} -gt 0 ]; then
  echo "roads reached (passing runs): Generada / GeneradaEnOrden"
  for c in "${caminos[@]}"; do
    printf '  %-32s %4d / %d\n' "$c" "${alcanzo[$c|Generada]}" "${alcanzo[$c|GeneradaEnOrden]}"
  done
fi
echo "seeds $desde to $((desde + cuantas - 1)): Generada ${pasaron[Generada]} of $cuantas passed, GeneradaEnOrden ${pasaron[GeneradaEnOrden]} of $cuantas passed"
[ -z "$fallidas" ]
