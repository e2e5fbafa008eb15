#!/usr/bin/env bash
# Configures and builds everything into build/ (programs land in build/bin/).
# JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
GEN=()
command -v ninja >/dev/null && GEN=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# A file list that changed since the last build can leave Qt's generated
# meta-object code stale in an incremental build: regenerate it then.
cmake "$BUILD_DIR" > /dev/null
for info in "$BUILD_DIR"/src/CMakeFiles/*_autogen.dir/AutogenInfo.json "$BUILD_DIR"/tests/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
  [ -f "$info" ] || continue
  name=$(basename "$(dirname "$info")" .dir)
  out="$(dirname "$(dirname "$(dirname "$info")")")/$name/mocs_compilation.cpp"
  if [ -f "$out" ] && [ "$info" -nt "$out" ]; then rm -rf "$(dirname "$out")"; fi
done
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}"
