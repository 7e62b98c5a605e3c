#!/usr/bin/env bash
# Runs clang-tidy on the sources of the game and its tools, or on those given. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release --log-level=WARNING >/dev/null
(($#)) || set -- runtime engine game platform app tools
# The compile commands are GCC's, and the compiler's warnings are the build's business.
find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -n 4 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet --extra-arg=-w
