#!/usr/bin/env bash
# Starts the game headless and asks it to close, with SIGTERM and with SIGINT, at three moments of its
# life: once its start-up has written its progress file, before SDL starts; once its window and its sound
# are open; and once it shows its first frame. Each time it must close cleanly, with status 0.
#
#   run_program.sh <hamlet binary> <work folder>
#
# SDL's dummy video driver saves every frame shown as a picture in the folder the program runs in, and its
# disk audio driver writes the sound to a file it makes when the device opens; so every moment is a file
# to wait for. The program is a copy of its folder in the work folder, so that each start writes its
# progress file anew. Nothing here has a time limit of its own: CTest's timeout is the limit for the whole
# run. When it kills this script, CTest kills the program with it, and the work folder, left behind, is
# emptied by the next run.
set -euo pipefail

binary="$1"
work="$2"

rm -rf "$work"
mkdir -p "$work"
pid=""
stop() {
  if [ -n "$pid" ]; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM

mkdir "$work/program" "$work/run"
cp -r "$(dirname "$binary")/." "$work/program/"
rm -f "$work/program/config.dat" "$work/program/"*.sav
program="$work/program/$(basename "$binary")"

fail() {
  echo "FAILED: $*"
  cat "$work/program.log"
  exit 1
}

# True until the program ends: then it stays a zombie until waited for.
running() {
  local stat
  read -r stat 2>/dev/null <"/proc/$pid/stat" || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ]
}

# Polls a condition until it holds; fails when the program ends first.
wait_for() {
  local what="$1"; shift
  until "$@"; do
    running || fail "the program ended before $what"
    sleep 0.02
  done
}

progress_file_written() { [ -e "$work/program/config.dat" ]; }
sound_open() { [ -e "$work/run/sound.raw" ]; }
frame_shown() { compgen -G "$work/run/SDL_window*.bmp" >/dev/null; }

# Starts the program, waits for the moment, sends the signal and expects a clean end.
quit_at() {
  local signal="$1" moment="$2" condition="$3"
  rm -f "$work/program/config.dat" "$work/run/"*
  # A shell starts a program in the background with SIGINT ignored: env gives it back its default.
  (cd "$work/run" && exec env --default-signal=INT SDL_VIDEODRIVER=dummy SDL_VIDEO_DUMMY_SAVE_FRAMES=1 \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/run/sound.raw" "$program") >"$work/program.log" 2>&1 &
  pid=$!
  wait_for "$moment" "$condition"
  running || fail "SIG$signal $moment: the program ended by itself"
  kill -"$signal" "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "SIG$signal $moment: the program closed with status $status"
  echo "SIG$signal $moment: closed cleanly"
}

for signal in TERM INT; do
  quit_at "$signal" "once its progress file is written" progress_file_written
  quit_at "$signal" "once its window and sound are open" sound_open
  quit_at "$signal" "once it shows its first frame" frame_shown
done
