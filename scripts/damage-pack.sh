#!/usr/bin/env bash
# Damages each file of the baked pack in turn, emptied, cut in half and filled with noise, and plays the game over it:
#
#   scripts/damage-pack.sh [BUILD_FOLDER] [PATTERN]     # build/release and every file by default
#
# Each case is one of tests/play/DamagedPackTest.cpp, which tours the game over the damaged copy, and runs in a
# process of its own: a case that ends by a signal has crashed, and one that outlives its time has hung. The sounds
# are also tried in the game itself, with the dummy audio driver and the offscreen display, for the time it takes to
# load them all. PATTERN picks the files whose names hold it; JOBS (8) runs so many cases at once. Prints a line for
# each case that went wrong and the counts, keeps the logs in a folder that it names, and fails if any went wrong.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
pattern="${2:-}"
jobs="${JOBS:-8}"
tests="$build/bin/test-play"
game="$build/bin/stonewheel"
pack="$build/assets"
CASE_SECONDS=600 # A tour takes less than a minute, even on a crowded machine.
GAME_SECONDS=15  # The game loads every effect before its title, and starts the prologue's music.
QUIT_SECONDS=60  # For it to end when it is asked to; a crowded machine makes it slow.
HARMS=(Emptied Cut Noise)

for program in "$tests" "$game"; do
    [[ -x $program ]] || { echo "$program is missing: build with the tests first" >&2; exit 1; }
done
logs="$(mktemp -d "${TMPDIR:-/tmp}/damaged-pack.XXXXXX")"
mkdir -p "$logs/tour" "$logs/game"

# One case of the tour; writes its status and log.
tour()
{
    local name=$1 log="$logs/tour/${1##*/}"
    local status=0
    timeout --kill-after=10 "$CASE_SECONDS" "$tests" --gtest_filter="$name" \
        >"$log.log" 2>&1 || status=$?
    echo "$status" >"$log.status"
}

# The game itself over a pack with one sound damaged.
play()
{
    local file=$1 harm=$2 work
    work="$(mktemp -d "$logs/game/run.XXXXXX")"
    cp -al "$pack" "$work/assets"
    local damaged="$work/assets/$file" size
    size=$(stat -c %s "$pack/$file")
    rm "$damaged"
    case $harm in
    Emptied) : >"$damaged" ;;
    Cut) head -c $((size / 2)) "$pack/$file" >"$damaged" ;;
    Noise) openssl enc -aes-128-ctr -nosalt -pbkdf2 -pass "pass:$file" </dev/zero 2>/dev/null |
        head -c "$size" >"$damaged" ;;
    esac
    local status=0
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --kill-after="$QUIT_SECONDS" "$GAME_SECONDS" \
        "$game" --assets "$work/assets" --data-dir "$work/data" --size 960x640 >/dev/null 2>"$work/log" || status=$?
    local log="$logs/game/${file//\//_}.$harm" named=0
    mv "$work/log" "$log.log"
    grep -qF "$(basename "$file")" "$log.log" && named=1
    echo "$status $named" >"$log.status"
    rm -rf "$work"
}
export -f tour play
export logs tests game pack CASE_SECONDS GAME_SECONDS QUIT_SECONDS STONEWHEEL_WHOLE_PACK=1

filter="WholePack/*"
[[ -n $pattern ]] && filter="WholePack/*${pattern//[^[:alnum:]]/_}*"
mapfile -t cases < <("$tests" --gtest_list_tests --gtest_filter="$filter" |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
mapfile -t sounds < <(cd "$pack" && find . -type f \( -name '*.wav' -o -name '*.mp3' \) -path "*${pattern}*" |
    sed 's|^\./||' | sort)
echo "Touring the game over ${#cases[@]} damaged copies of the pack, and starting it over $((${#sounds[@]} * 3))."

# The shells would report each crash as it happens; the summary does.
# shellcheck disable=SC2016 # The inner shells expand them.
if ((${#cases[@]})); then
    printf '%s\n' "${cases[@]}" | xargs -P "$jobs" -I{} bash -c 'tour "$1" 2>/dev/null' _ {}
fi
# shellcheck disable=SC2016
for file in "${sounds[@]}"; do
    for harm in "${HARMS[@]}"; do
        printf '%s %s\n' "$file" "$harm"
    done
done | xargs -r -P "$jobs" -L1 bash -c 'play "$1" "$2" 2>/dev/null' _

shopt -s nullglob
crashed=0 hung=0 failed=0 unread=0
for status in "$logs"/tour/*.status; do
    log="${status%.status}.log"
    code=$(<"$status")
    case=$(basename "${status%.status}")
    grep -q '\[ UNREAD' "$log" && unread=$((unread + 1))
    if ((code == 124 || code == 137)); then
        hung=$((hung + 1)) && echo "hung:    $case"
    elif ((code > 128)); then
        crashed=$((crashed + 1)) && echo "crashed: $case (signal $((code - 128)))"
    elif ((code != 0)); then
        failed=$((failed + 1))
        reason=$(grep -m1 -A3 -E 'Failure|exception' "$log" | grep -v -E 'Failure|^--' | head -2 | tr '\n' ' ')
        echo "failed:  $case: $reason"
    fi
done
game_crashed=0 game_hung=0 effects_unnamed=0 music_named=0
for status in "$logs"/game/*.status; do
    read -r code named <"$status"
    run=$(basename "${status%.status}")
    if ((code == 137)); then
        game_hung=$((game_hung + 1)) && echo "game did not end when asked: $run"
    elif ((code != 124)); then
        game_crashed=$((game_crashed + 1)) && echo "game ended ($code): $run"
    elif [[ $run == *.wav.* ]] && ((!named)); then
        effects_unnamed=$((effects_unnamed + 1)) && echo "unnamed: $run"
    elif [[ $run == *.mp3.* ]] && ((named)); then
        music_named=$((music_named + 1))
    fi
done

echo "Tour: ${#cases[@]} cases; $crashed crashed, $hung hung, $failed failed;" \
    "$unread damaged a file that the tour never reads."
echo "Game: $((${#sounds[@]} * 3)) starts; $game_crashed crashed or ended early, $game_hung did not end when asked;" \
    "$effects_unnamed damaged effects not named; $music_named damaged tunes named (the rest play only later)."
echo "Logs: $logs"
((crashed + hung + failed + game_crashed + game_hung + effects_unnamed == 0))
