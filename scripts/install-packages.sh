#!/usr/bin/env bash
# Installs the missing packages of the named groups of packages.txt, through sudo when not run by root.
set -euo pipefail
list="$(dirname "$0")/packages.txt"

wanted=()
for group in "$@"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(
        awk -v group="[$group]" '/^\[/ { inside = ($0 == group); next } inside && /^[a-z]/' "$list")
done

if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system: install the likes of the packages in $list yourself." >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Installing needs root or sudo." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
