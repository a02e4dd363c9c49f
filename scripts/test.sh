#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once as is, once under AddressSanitizer
# and UndefinedBehaviorSanitizer. Exits non-zero on any failure. JOBS limits the parallel work.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
jobs=${JOBS:-$(nproc)}  # compile jobs and tests at once

bash scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

bash scripts/build.sh build-sanitize -DGALVORA_SANITIZE=ON -DGALVORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
source scripts/sanitizer-options.sh
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
