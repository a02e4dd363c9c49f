#!/usr/bin/env bash
# Installs what is needed, builds, and starts Galvora ("galvora2" as argument: Galvora2).
set -euo pipefail
program=build/bin/Galvora
if [ "${1:-}" = "galvora2" ]; then
  program=build/bin/galvora2/Galvora2
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build --programs
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here, so the program cannot show its window."
  echo "Run it on a virtual display instead:  xvfb-run -a -s '-screen 0 1280x1024x24' $program"
  exit 1
fi
exec "$program"
