#!/usr/bin/env bash
# Formats every C++ source; with --check, only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find runtime engine game platform app tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"
