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
# The embedded browser's web engine is a library built without the sanitizer; what it reports is
# suppressed in tests/sanitizer/webengine.supp. Its deletes through a base of another size cannot
# be told apart by library, so that one check is off.
ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:suppressions=$PWD/tests/sanitizer/webengine.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
