#!/usr/bin/env bash
# Runs clang-tidy on the game, its tools, tests and benchmarks, or on the folders given. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release --log-level=WARNING >/dev/null
(($#)) || set -- runtime engine game platform app tools tests bench
# The compile commands are GCC's, and the compiler's warnings are the build's business.
find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -n 4 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet --extra-arg=-w
