#!/usr/bin/env bash
# Starts the game on SDL's dummy video and audio drivers, checks that it keeps running, then asks it to
# close (SIGTERM reaches SDL as a quit request) and expects a clean exit.
set -u
binary="$1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$binary" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; echo "the program ended by itself with status $?"; exit 1
fi
kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"; echo "the program did not close when asked"; exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "the program closed with status $status"; exit 1; }
echo "started, ran and closed cleanly"
