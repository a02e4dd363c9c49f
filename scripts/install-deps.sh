#!/usr/bin/env bash
# Installs the Debian packages Galvora needs to build and run; with --tests also what the tests
# need beyond that (a browser to open generated pages in); with --bench the programs the
# thumbnailer benchmark compares against.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-webengine-dev libjpeg62-turbo-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdg-utils)
for arg in "$@"; do
  case "$arg" in
    --tests) packages+=(chromium) ;;
    --bench) packages+=(libvips-tools imagemagick) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
