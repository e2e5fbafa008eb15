#!/usr/bin/env bash
# Installs what is needed, builds, prepares a demo installation in
# ~/orvanto-demo (host tables, seed rows, module tables) and starts the host
# stand-in, whose window "ZOV" starts the module.
# ORVANTO_DEMO names another installation folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BIN=build/bin
DEMO=${ORVANTO_DEMO:-$HOME/orvanto-demo}

"$BIN/anfitrion" init "$DEMO" --user ADMIN
if [ -x "$BIN/selvant" ]; then
  "$BIN/selvant" || echo "demo: selvant ended with an error; the host window opens all the same" >&2
else
  echo "demo: selvant is not built yet; the module tables are left out" >&2
fi
if [ ! -x "$BIN/morvel" ]; then
  echo "demo: morvel is not built yet; the button \"Formulario 0QVZ\" will say so" >&2
fi
exec "$BIN/anfitrion"
