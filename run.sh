#!/usr/bin/env bash
# Sets up, builds and starts the program; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
scripts/build normal mirelkan >/dev/null 2>&1 || scripts/build normal >/dev/null
if [ ! -x build/ui/mirelkan ]; then
  echo "mirelkan: the main window is not built yet."
  exit 0
fi
exec build/ui/mirelkan "$@"
