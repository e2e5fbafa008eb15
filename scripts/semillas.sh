#!/usr/bin/env bash
# Runs the generated returns of the integration tests for a range of seeds:
#   scripts/semillas.sh [--desde N] [--cuantas M] [--jobs J]
# (defaults: from seed 1, 100 seeds, 2 programs at a time). Each failing seed
# prints the steps of its road into semillas/<seed>.log; the seeds that
# failed are listed at the end. One seed again:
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
mkdir -p "$salida"
export QT_QPA_PLATFORM=offscreen

una() {
  local s=$1
  if SEMILLAS=$s "$bin" --gtest_filter='Generadas/*' > "$salida/$s.log" 2>&1; then
    rm -f "$salida/$s.log"
  else
    echo "seed $s failed: $salida/$s.log"
  fi
}
export -f una
export bin salida
seq "$desde" $((desde + cuantas - 1)) | xargs -P "$jobs" -I{} bash -c 'una {}'
fallidas=$(for s in $(seq "$desde" $((desde + cuantas - 1))); do [ -f "$salida/$s.log" ] && echo -n "$s "; done)
if [ -n "$fallidas" ]; then
  echo "failed seeds: $fallidas"
  exit 1
fi
echo "all $cuantas seeds from $desde passed"
