#!/usr/bin/env bash
# Takes the pictures of the README with the pilot, at 1280 x 720 in English, and writes them as JPEG into docs/pictures.
#
#   scripts/take-pictures.sh [BUILD_FOLDER]     # build/release by default
#
# The player has cleared forty regions; the talks on the way are tapped away as a player would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pilot="${1:-$root/build/release}/bin/stonewheel-pilot"
pictures="$root/docs/pictures"
SIZE=1280x720
QUALITY=85
# Seconds without a talk after which a screen is taken to have settled.
QUIET_SECONDS=6

"$root/scripts/install-packages.sh" pictures
[[ -x $pilot ]] || { echo "$pilot is missing: build the game first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
coproc PILOT { "$pilot" --size "$SIZE" --lang en --data-dir "$work" - 2>"$work/log"; }
# shellcheck disable=SC2153 # coproc sets it
pilot_pid=$PILOT_PID

fail()
{
    echo "the pilot stopped:" >&2
    tail -n 3 "$work/log" >&2
    exit 1
}
say() { printf '%s\n' "$@" >&"${PILOT[1]}"; }
# Whether a sprite of that id shows now.
shows()
{
    local line
    say dump
    IFS= read -r line <&"${PILOT[0]}" || fail
    [[ $line == *"{\"id\":\"$1\","* ]]
}
# Taps every talk away, until none has come for a while.
talk()
{
    local quiet=0
    while ((quiet < QUIET_SECONDS)); do
        say "wait 1"
        if shows ui/ui_2.png; then
            say "tap-sprite ui/ui_2.png"
            quiet=0
        else
            ((++quiet))
        fi
    done
}
shot() { say "shot $work/$1.png"; }

say "veteran 40" "until st_mainmap"
talk
say back "until st_main"
talk
# The base's lesson has shown the plots at its top: back down to the castle.
say "down 640 150" "move 640 350" "move 640 550" "up 640 550" "wait 1"
shot home
say "tap-sprite uiworld/wui_0"
talk
shot upgrade
say "tap-sprite ui/button_x.png" "wait 1" "tap-sprite uiworld/wui_2" "until st_mainmap"
talk
# The cut-scene has moved the map: a new visit shows the next region in the middle.
say back "until st_main" "wait 1" "tap-sprite uiworld/wui_2" "until st_mainmap"
talk
shot map
say "tap-sprite uiworld/wui_1" "until st_game"
talk
# Hold the trigger and sweep it over the road while the first wave comes in.
say "down 900 300"
for x in 700 760 820 880 940 1000 940 880; do
    say "wait 1" "move $x 300"
done
shot battle
say "up 880 300"
# The pictures are written once the pilot has ended.
input=${PILOT[1]}
exec {input}>&-
wait "$pilot_pid" || fail

mkdir -p "$pictures"
for name in battle map home upgrade; do
    convert "$work/$name.png" -quality "$QUALITY" "$pictures/$name.jpg"
done
echo "Wrote ${pictures#"$root"/}/{battle,map,home,upgrade}.jpg"
