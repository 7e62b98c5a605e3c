#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh play test
cmake --preset "$preset" -DSTONEWHEEL_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
