#!/usr/bin/env bash
# Installs what is needed, builds, prepares a demo installation in
# ~/orvanto-demo (host tables, seed rows, module tables) and starts the host
# stand-in, from which the module is started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BIN=build/bin
DEMO=${ORVANTO_DEMO:-$HOME/orvanto-demo}
"$BIN/anfitrion" init "$DEMO" --user ADMIN
"$BIN/selvant"
exec "$BIN/anfitrion"
