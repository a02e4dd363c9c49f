#!/usr/bin/env bash
# Configures and builds into the folder given (default: build). With --programs only what starting
# needs is built (the programs and their files), else everything. Further arguments go to cmake.
# JOBS sets how many compile jobs run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
targets=()
if [ "${1:-}" = "--programs" ]; then
  targets=(--target galvora_programs)
  shift
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
