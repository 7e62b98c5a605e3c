#!/usr/bin/env bash
# Prints the memory figures and the boot time of the release build, each from a fresh process on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

# The battles read no events, so an interrupt must keep its usual meaning.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1
for measure in empty boot battles; do
    xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' \
        build/release/bin/stonewheel-footprint "$measure"
done
