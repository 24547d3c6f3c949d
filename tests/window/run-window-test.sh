#!/usr/bin/env bash
# Plays the program in a virtual display: it must open its window, hear a drag and a click in it, darken the room
# when its button is pressed, and end cleanly when told to.    tests/window/run-window-test.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/release/vacancy}")
work=$(mktemp -d)
xvfb=""
game=""

finish() {
    [[ -n $game ]] && kill -KILL "$game" 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "window test: $*" >&2
    echo "--- the game's log:" >&2
    cat "$work/log" >&2 || true
    exit 1
}

# The server picks a free display itself, so that several runs can share a machine.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

LIBGL_ALWAYS_SOFTWARE=1 "$program" --data-dir "$work/data" --log-input >"$work/log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vacancy$' | head -n 1) || fail "no window appeared"

# Window units are pixels here: y counts up from the bottom, and the mouse stands in the middle of its pixel.
height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
xdotool mousemove --window "$window" 100 200 mousedown 1 mousemove --window "$window" 150 300 \
    mousemove --window "$window" 200 400 mouseup 1
xdotool mousemove --window "$window" 270 480 click 1

expect_line() {
    for _ in $(seq 100); do grep -qF "$1" "$work/log" && return 0; sleep 0.1; done
    fail "the game never logged \"$1\""
}
expect_line "Input: finger -1 down at (100.5, $((height - 201)).5)"
expect_line "Input: finger -1 up at (200.5, $((height - 401)).5)"
expect_line "Input: finger -1 down at (270.5, $((height - 481)).5)"
expect_line "Input: finger -1 up at (270.5, $((height - 481)).5)"

# The button at the foot of the screen puts the room's lights out. The guest walks in front of the room, so the
# pictures are compared over the bed at the back, which only the lights change.
room_width=200
room_height=110
room="${room_width}x${room_height}+230+200"
reference_width=540
button_above_foot=88
shot() { import -window "$window" -crop "$room" +repage "$work/$1.png"; }
settled=""
for _ in $(seq 100); do
    shot before
    if [[ $(convert "$work/before.png" -format '%[fx:standard_deviation > 0.02]' info:) == 1 && -f $work/last.png ]] &&
        [[ $(compare -metric AE -fuzz 2% "$work/last.png" "$work/before.png" null: 2>&1) == 0 ]]; then
        settled=yes
        break
    fi
    mv "$work/before.png" "$work/last.png"
    sleep 0.1
done
[[ -n $settled ]] || fail "the room was never drawn still"
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
xdotool mousemove --window "$window" $((width / 2)) $((height - button_above_foot * width / reference_width)) click 1
changed=0
for _ in $(seq 50); do
    sleep 0.1
    shot after
    changed=$(compare -metric AE -fuzz 10% "$work/before.png" "$work/after.png" null: 2>&1 || true)
    (( changed > room_width * room_height / 2 )) && break
done
(( changed > room_width * room_height / 2 )) ||
    fail "the room did not darken at the button's press: $changed pixels changed"

# Hidden, it pauses and draws nothing; shown again, it goes on.
xdotool windowunmap "$window"
expect_line "Paused: the window is away"
# With no window manager to hand the focus back, the test does.
xdotool windowmap "$window" windowfocus "$window"
expect_line "Resumed: the window is back"

end_with() {
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    kill "-$1" "$game"
    local status=0
    wait "$game" || status=$?
    game=""
    [[ $status -eq 0 ]] || fail "the game ended with $status on SIG$1"
    if grep -q "^Error: " "$work/log"; then fail "the game logged errors"; fi
}
end_with TERM

# Interrupted from a terminal, it ends in order just the same.
LIBGL_ALWAYS_SOFTWARE=1 "$program" --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Vacancy$' >/dev/null || fail "no window appeared again"
end_with INT
echo "window test: passed"
