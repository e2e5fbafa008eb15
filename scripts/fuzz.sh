#!/usr/bin/env bash
# Long fuzz runs. Builds every harness of fuzz/ with clang and libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) in build-fuzz/, then
# runs each one for SEGUNDOS seconds (default 60), or only the harnesses named:
#
#     bash scripts/fuzz.sh [-t SEGUNDOS] [HARNESS...]
#
# Inputs that reach new code are kept in build-fuzz/corpus/<harness>/ for the
# next run; an input that crashes, hangs (10 s) or takes over 2 GB is written
# to build-fuzz/fallos/<harness>/ and the script ends with status 1. Replay
# one with build-fuzz/bin/fuzz_<harness> FILE (or with the normal build's
# build/bin/fuzz_<harness> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
SEGUNDOS=60
while getopts "t:" opcion; do
  case $opcion in
    t) SEGUNDOS=$OPTARG ;;
    *) echo "uso: $0 [-t SEGUNDOS] [ARNES...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

bash scripts/install-deps.sh --fuzz
BUILD_DIR=${BUILD_DIR:-build-fuzz}
GEN=()
command -v ninja >/dev/null && GEN=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORV_LIBFUZZER=ON
fi
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"

arneses=("$@")
if [ ${#arneses[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do arneses+=("$(basename "$f" .cpp)"); done
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
fallidos=0
printf "%-14s %8s %14s %10s  %s\n" "arnes" "segundos" "ejecuciones" "corpus" "resultado"
for n in "${arneses[@]}"; do
  bin="$BUILD_DIR/bin/fuzz_$n"
  if [ ! -x "$bin" ]; then
    echo "fuzz: no hay arnes $n (fuzz/$n.cpp)" >&2
    exit 2
  fi
  corpus="$BUILD_DIR/corpus/$n"
  fallos="$BUILD_DIR/fallos/$n"
  registro="$BUILD_DIR/fallos/$n.log"
  mkdir -p "$corpus" "$fallos"
  semillas=()
  [ -d "fuzz/corpus/$n" ] && semillas=("fuzz/corpus/$n")
  if "$bin" "$corpus" "${semillas[@]}" -max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$fallos/" -print_final_stats=1 >"$registro" 2>&1; then
    resultado="ninguna entrada falla"
  else
    resultado="FALLA: $(ls -t "$fallos" | head -1) (ver $registro)"
    fallidos=$((fallidos + 1))
  fi
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)
  printf "%-14s %8s %14s %10s  %s\n" "$n" "$SEGUNDOS" "${ejecuciones:-?}" "$(ls "$corpus" | wc -l)" "$resultado"
done
[ "$fallidos" -eq 0 ]
