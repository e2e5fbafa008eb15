#!/usr/bin/env bash
# Crash trials: builds, then runs each action that writes a return (save,
# send, delete, recovery, import) in a child process that is killed with
# SIGKILL, 100 times per action: during its run, at its last commit and after
# its commit. After each kill the database must pass PRAGMA integrity_check
# and every table must hold exactly its state before or after the action.
# Prints, per action and moment, trials / old / new / half-written; ends with
# status 1 when any trial left a return half-written or the database damaged,
# or a kill after the commit found the action's work missing.
#
#     bash scripts/crash-trials.sh [--ensayos N] [--filas N] [--commit-partido] [ACCION...]
#
# --commit-partido runs a deliberately broken save (its commit split in two
# transactions) that the trials must report as half-written.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/bin/bench_caidas" --ensayos 100 --filas 50000 "$@"
