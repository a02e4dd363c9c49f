#!/usr/bin/env bash
# Installs what is needed, builds, and starts Galvora ("galvora2" as argument: Galvora2).
# The program starts in the desktop's pictures folder when there is one, else in the home folder:
# it shows the pictures of the folder it starts in.
set -euo pipefail
program=build/bin/Galvora
if [ "${1:-}" = "galvora2" ]; then
  program=build/bin/galvora2/Galvora2
fi
cd "$(dirname "$0")/.."
repo=$(pwd)
bash scripts/install-deps.sh
bash scripts/build.sh build --programs
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The program is built ($repo/$program), but there is no display here to show its window." >&2
  echo "Start it from a desktop session, or log in with 'ssh -X' so that its window opens on your screen." >&2
  exit 1
fi
start_dir=$HOME
pictures=$(xdg-user-dir PICTURES 2>/dev/null || true)
if [ -n "$pictures" ] && [ "$pictures" != "$HOME" ] && [ -d "$pictures" ]; then
  start_dir=$pictures
elif [ -d "$HOME/Pictures" ]; then
  start_dir=$HOME/Pictures
fi
cd "$start_dir"
exec "$repo/$program"
