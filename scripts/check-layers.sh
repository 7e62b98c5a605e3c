#!/usr/bin/env bash
# Fails when a folder includes a folder above it, or a library that is not its business.
set -euo pipefail
cd "$(dirname "$0")/.."

engine='runtime|engine'
data="$engine|game/data"
scenes="$data|game/battle|game/ui|game/scenes"
lobby="$scenes|game/lobby"
declare -A allowed=(
    [runtime]='runtime'
    [engine]="$engine"
    [game/data]="$data"
    [game/battle]="$data|game/battle"
    [game/ui]="$data|game/ui"
    [game/scenes]="$scenes"
    [game/lobby]="$lobby"
    [platform/android]="$engine|platform/android"
    [platform/desktop]="$engine|platform/desktop"
    [app]="$lobby|platform|app"
    [tools]="$lobby|platform|app|tools"
)

includes() { grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*$1" "${@:2}" || true; }

faults() {
    for folder in "${!allowed[@]}"; do
        includes '"' "$folder" | grep -vE "include\s*\"(${allowed[$folder]})/[^.]+\.h\"" || true
    done
    includes '<(runtime|engine|game|platform|app|tools)/' "${!allowed[@]}"
    includes '<(SDL|GLES|EGL|curl)' engine game app tools platform/android
    includes '<jni' runtime engine game app tools platform/desktop
}

found=$(faults)
if [[ -n $found ]]; then
    echo "$found" | sed 's/$/  <- not allowed in this folder/' >&2
    exit 1
fi
