#!/usr/bin/env bash
# Crash trials: builds, then runs each action that writes a return (save,
# send, delete, recovery, import) in a child process that is killed with SIGKILL at
# moments spread over its run, at least 100 times per action, and checks
# after each kill that the database passes PRAGMA integrity_check and that
# every table holds exactly its state before or after the action. Prints
# trials / old / new / half-written per action; ends with status 1 when any
# trial left a return half-written or the database damaged.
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
