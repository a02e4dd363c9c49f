#!/usr/bin/env bash
# Installs what is needed, builds, and starts Galvora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build --programs
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here, so Galvora cannot show its window."
  echo "Run it on a virtual display instead:  xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/Galvora"
  exit 1
fi
exec build/bin/Galvora
