#!/usr/bin/env bash
# Plays the real program in a real X server, as a player does: a virtual 1024 x 768 screen with a small
# window manager, the mouse and keyboard through xdotool, the screen read back with ImageMagick's import.
#
#   play_real_window.sh <hamlet binary> <folder for a screenshot when it fails> <work folder>
#
# The program runs from a copy of its folder in the work folder, so its config.dat and saved games stay
# there. Every wait polls for a pixel colour, a file or the program's end, with a time limit; every call of
# an X tool has a time limit of its own, so a tool that hangs fails its step, and the screenshot taken when
# a step fails has its own. The limits hold on a machine as busy as a parallel build, where one import may
# take half a minute. CTest's timeout is the limit for the whole run. Each step is printed as it starts,
# with the seconds since the start, so a run that CTest's timeout ends still shows how far it came. All
# that was started is stopped on the way out; when CTest's timeout kills this script, CTest kills all it
# started with it, and the work folder, left behind, is emptied by the next run.
set -euo pipefail

binary="$1"
artifacts="$2"
work="$3"

readonly SAVE_NAME="e2etown"
readonly SAVED_LINES=11917   # every saved game has this many lines
readonly STEP_LIMIT=60       # seconds any one wait may take
readonly TOOL_LIMIT=30       # seconds one call of xdotool or import may take
readonly SHOT_LIMIT=60       # seconds the whole-screen screenshot of a failure may take

# Colours of the game's panels, as 0xRRGGBB hex.
readonly MENU_PANEL="8cb3f2"   # the main menu's panels
readonly PALE_BLUE="c0c0ff"    # the game's own panels and message boxes
readonly BLACK="000000"
readonly WHITE="ffffff"

for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
xvfb_pid="" wm_pid="" game_pid=""
# Asks a process to end, and ends it when it does not within two seconds.
end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop() {
  for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || end_process "$pid"
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM

# Tells the step that starts now.
step() {
  echo "[${SECONDS}s] $*"
}

# Runs an X client; past TOOL_LIMIT seconds it is asked to end, with all it started, and killed a second
# later if it has not.
x_tool() {
  timeout --kill-after=1 "$TOOL_LIMIT" "$@"
}

fail() {
  echo "FAILED: $*"
  tail -n 20 "$work"/*.log || true
  # The screen as the failure left it, taken before the exit stops the X server.
  if [ -n "${DISPLAY:-}" ] && mkdir -p "$artifacts"; then
    step "taking a screenshot of the screen"
    if timeout --kill-after=1 "$SHOT_LIMIT" import -window root "$artifacts/e2e_failure.png"; then
      echo "the screen then: $artifacts/e2e_failure.png"
    fi
  fi
  exit 1
}

# Runs a command until it succeeds, at most STEP_LIMIT seconds.
wait_for() {
  local what="$1"; shift
  step "waiting for $what"
  local until=$((SECONDS + STEP_LIMIT))
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || fail "$what (waited until ${SECONDS}s)"
    sleep 0.1
  done
}

# The X server on a free display, and the window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for "the X server to start" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for "the window manager to start" test -f "$work/wm-ready"

step "reading the display's size"
geometry="$(x_tool xdotool getdisplaygeometry)" || fail "xdotool to tell the display's size"
read -r screen_w screen_h <<<"$geometry"
# The 800 x 600 screen scaled evenly to the display, centred between black bars.
if [ $((screen_w * 600)) -le $((screen_h * 800)) ]; then
  view_w=$screen_w; view_h=$((screen_w * 600 / 800))
else
  view_h=$screen_h; view_w=$((screen_h * 800 / 600))
fi
view_x=$(((screen_w - view_w) / 2)); view_y=$(((screen_h - view_h) / 2))

# The display pixel in the middle of the game's pixel (x, y).
display_x() { echo $((view_x + (2 * $1 + 1) * view_w / 1600)); }
display_y() { echo $((view_y + (2 * $1 + 1) * view_h / 1200)); }

# Left clicks on what the first argument names, at game points "x y", one after the other.
click() {
  local what="$1"; shift
  local points="$*" moves=()
  step "clicking $what"
  while [ $# -gt 0 ]; do
    moves+=(mousemove "$(display_x "$1")" "$(display_y "$2")" click 1)
    shift 2
  done
  x_tool xdotool "${moves[@]}" || fail "xdotool to click $what at game points $points"
}

# The display's rectangle over the game's pixels x1 y1 .. x2 y2, as raw RGB bytes.
shot_x=0 shot_y=0 shot_w=0
shoot() {
  shot_x=$(display_x "$1"); shot_y=$(display_y "$2")
  shot_w=$(($(display_x "$3") - shot_x + 1))
  local h=$(($(display_y "$4") - shot_y + 1))
  x_tool import -window root -crop "${shot_w}x${h}+${shot_x}+${shot_y}" -depth 8 "rgb:$work/shot.rgb"
}
# The colour of a game pixel on the last shot, as hex RRGGBB.
colour_at() {
  local offset=$((((($(display_y "$2") - shot_y) * shot_w) + $(display_x "$1") - shot_x) * 3))
  od -An -tx1 -j "$offset" -N 3 "$work/shot.rgb" | tr -d ' \n'
}
# True when every "x y colour" triple holds on the screen now; "!colour" means any other colour.
shows() {
  local args=("$@") x1=799 y1=599 x2=0 y2=0 i
  for ((i = 0; i < ${#args[@]}; i += 3)); do
    ((args[i] < x1)) && x1=${args[i]}; ((args[i] > x2)) && x2=${args[i]}
    ((args[i + 1] < y1)) && y1=${args[i + 1]}; ((args[i + 1] > y2)) && y2=${args[i + 1]}
  done
  shoot "$x1" "$y1" "$x2" "$y2" || return 1
  for ((i = 0; i < ${#args[@]}; i += 3)); do
    local seen want="${args[i + 2]}"
    seen="$(colour_at "${args[i]}" "${args[i + 1]}")"
    if [ "${want#!}" != "$want" ]; then [ "$seen" != "${want#!}" ] || return 1
    else [ "$seen" = "$want" ] || return 1; fi
  done
}
# A checksum of the gold label's pixels on the screen now.
gold_label() { shoot 659 95 715 119 && md5sum <"$work/shot.rgb"; }
gold_changed_from() { [ "$(gold_label)" != "$1" ]; }
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
saved_in_full() { [ -f "$1" ] && [ "$(wc -l <"$1")" -eq "$SAVED_LINES" ]; }

# The program in a folder of its own: its pictures, sounds and tunes, no saved games or progress.
step "starting the program"
mkdir "$work/program"
cp -r "$(dirname "$binary")/." "$work/program/"
rm -f "$work/program/config.dat" "$work/program/"*.sav
(cd "$work/program" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec ./"$(basename "$binary")") \
  >"$work/game.log" 2>&1 &
game_pid=$!

# Places on the 800 x 600 screen, from the forms' layout.
main_menu=(287 163 "$MENU_PANEL" 287 140 "!$MENU_PANEL")   # the main panel's band; above it no panel
new_game_menu=(287 140 "$MENU_PANEL")
open_play_panel=(243 139 "$MENU_PANEL")
game_board=(5 5 "$BLACK" 640 84 "!$BLACK")   # the board's black corner; the side panel's picture
options_panel=(255 400 "$PALE_BLUE")
save_panel=(222 480 "$PALE_BLUE")
load_panel=(271 415 "$PALE_BLUE" 5 5 "$BLACK")
# The "Save Error" message: its black outline and face over the white list of saved games.
message=(300 356 "$BLACK" 300 352 "$PALE_BLUE")
no_message=(300 356 "$WHITE" 300 352 "$WHITE")

wait_for "the main menu" shows "${main_menu[@]}"
click "NEW GAME" 400 271
wait_for "the NEW GAME menu" shows "${new_game_menu[@]}"
click "OPEN PLAY" 400 259
wait_for "the open play panel" shows "${open_play_panel[@]}"
click "Play" 463 415
wait_for "the game" shows "${game_board[@]}"
side_panel="$(colour_at 640 84)"
step "reading the gold label"
gold_before="$(gold_label)" || fail "import to read the gold label"

# Roads along one row of cells from the board's centre, then the house tool and two houses beside them.
# A cell may hold a tree; one that builds is enough to change the gold.
click "six cells for roads" 400 300 432 316 464 332 496 348 528 364 560 380
click "House" 749 308
click "two cells for houses" 432 284 368 284
wait_for "the gold to change" gold_changed_from "$gold_before"

click "OPTIONS" 712 570
wait_for "the OPTIONS panel" shows "${options_panel[@]}"
click "SAVE GAME" 358 282
wait_for "the SAVE GAME panel" shows "${save_panel[@]}"
click "Save, with no name" 285 466
wait_for "the Save Error message" shows "${message[@]}"
click "OK" 399 325
wait_for "the message to close with a click on OK" shows "${no_message[@]}" "${save_panel[@]}"

click "the name box" 321 273
step "typing $SAVE_NAME"
x_tool xdotool type --delay 20 "$SAVE_NAME" || fail "xdotool to type $SAVE_NAME"
click "Save" 285 466
wait_for "$SAVE_NAME.sav with $SAVED_LINES lines beside the program" saved_in_full "$work/program/$SAVE_NAME.sav"

click "OPTIONS" 712 570
wait_for "the OPTIONS panel" shows "${options_panel[@]}"
click "QUIT GAME" 358 362
wait_for "the main menu after QUIT GAME" shows "${main_menu[@]}"
click "LOAD GAME" 400 311
wait_for "the LOAD GAME panel" shows "${load_panel[@]}"
click "the first (only) saved game" 323 240
click "Load" 335 400
wait_for "the loaded game with its side panel" shows 640 84 "$side_panel" 271 415 "!$PALE_BLUE"

click "OPTIONS" 712 570
wait_for "the OPTIONS panel" shows "${options_panel[@]}"
click "QUIT GAME" 358 362
wait_for "the main menu" shows "${main_menu[@]}"
click "EXIT GAME" 400 391
wait_for "the program to end after EXIT GAME" game_ended
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the program ended with status $status"; }
echo "played through in ${SECONDS}s"
