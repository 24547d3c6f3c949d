#!/usr/bin/env bash
# The processor time the game takes in its window on the software renderer, shown and then put away, as when it is
# minimised.    tools/bench/minimised.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/release/vacancy}")
work=$(mktemp -d)
xvfb=""
game=""
seconds=5

finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# utime and stime, the 14th and 15th fields, after the name in parentheses, which may hold spaces.
ticks() { sed 's/.*) //' "/proc/$game/stat" | awk '{print $12 + $13}'; }
measure() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    echo "$(( (after - before) * 1000 / $(getconf CLK_TCK) / seconds ))"
}

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

LIBGL_ALWAYS_SOFTWARE=1 "$program" --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vacancy$' | head -n 1)
sleep 5
shown=$(measure)
xdotool windowunmap "$window"
sleep 1
away=$(measure)
echo "processor time in the window on the software renderer: ${shown} ms a second shown, ${away} ms a second away"
