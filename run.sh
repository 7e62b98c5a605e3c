#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" play
if [[ ! -f $root/build/release/build.ninja ]]; then
    cmake -S "$root" --preset release -DSTONEWHEEL_TESTS=OFF --log-level=WARNING
fi
cmake --build "$root/build/release" --target stonewheel
exec "$root/build/release/bin/stonewheel" "$@"
