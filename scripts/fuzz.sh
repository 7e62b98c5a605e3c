#!/usr/bin/env bash
# fuzz.sh TARGET [SECONDS]: feeds damaged inputs to one loader. docs/fuzzing.md names the targets.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?Usage: scripts/fuzz.sh TARGET [SECONDS]}

scripts/install-packages.sh play test fuzz
cmake --preset release --log-level=WARNING >/dev/null
cmake --build build/release --target content
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build build/fuzz --target stonewheel-fuzzer

corpus=build/fuzz/corpus/$target
# Saving waits for the disk, so the writable folder lies in memory.
TMPDIR=/dev/shm exec build/fuzz/bin/stonewheel-fuzzer --target="$target" --write-seeds="$corpus" \
    -max_total_time="${2:-300}" -timeout=10 -use_value_profile=1 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$corpus"
