#!/usr/bin/env bash
# How the program starts, stops and fails, as a user sees it from a terminal:
# --version, the exit status and the one clear line of each failure, the log file,
# the terminal's levels, a second instance on one data folder, a data folder that
# cannot be used (and the default profile left alone), and repeated short runs
# that stop while the game saves, with nothing logged after the stop line and no
# stray copy file.
#   start_stop.sh <vorlane executable> <scratch folder>
set -uo pipefail
VORLANE=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK/home"
export HOME="$WORK/home" XDG_DATA_HOME= XDG_CONFIG_HOME=
export SDL_AUDIODRIVER=dummy
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run NAME EXPECTED_STATUS TEXT_ON_STDERR -- ARGS...: one case of the table.
run() {
  local name=$1 want=$2 text=$3
  shift 4
  local err="$WORK/$name.err"
  timeout 60 "$@" >"$WORK/$name.out" 2>"$err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$name: status $got, expected $want ($(head -c 400 "$err"))"
  if [ -n "$text" ] && ! grep -qF -- "$text" "$err" "$WORK/$name.out"; then
    fail "$name: no line with '$text' in: $(head -c 400 "$err")"
  fi
}

run version 0 "Vorlane 0." -- "$VORLANE" --version
run bad-level 105 "not in {debug,info,warning,error}" -- "$VORLANE" --log-level loud --headless --frames 1 --data-dir "$WORK/d0"
run no-display 1 "no window could be opened" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$VORLANE" --frames 1 --data-dir "$WORK/d1"
run no-scene 1 "the first scene 'NoSuchScene' could not be loaded" -- \
  env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 5 --scene NoSuchScene --data-dir "$WORK/d2"
grep -q "Vorlane stopped: the first scene" "$WORK/no-scene.err" || fail "no-scene: no stop line with the reason"

# A data folder that is a file, or lies under one: refused, and the default
# profile's folder is not made or written.
touch "$WORK/plain-file"
run data-file 1 "cannot be used" -- env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 2 --data-dir "$WORK/plain-file"
run data-under-file 1 "cannot be used" -- \
  env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 2 --data-dir "$WORK/plain-file/below"
[ -e "$HOME/.local/share" ] && fail "the default profile's folder was touched: $(ls -R "$HOME/.local/share")"

# A clean run: the terminal shows the start and stop lines and no info lines;
# the log file has the whole log; --log-level info shows info lines too.
run clean 0 "Vorlane stopped" -- env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 3 --data-dir "$WORK/d3"
grep -q "starting headless" "$WORK/clean.err" || fail "clean: no start line on the terminal"
grep -q "^\[info\]" "$WORK/clean.err" && fail "clean: info lines on the terminal"
grep -q "\[info\] Got internal path" "$WORK/d3/vorlane.log" || fail "clean: the log file lacks the info lines"
grep -q "Vorlane stopped" "$WORK/d3/vorlane.log" || fail "clean: the log file lacks the stop line"
run info-level 0 "[info]" -- \
  env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 3 --log-level info --data-dir "$WORK/d3"
[ -f "$WORK/d3/vorlane.previous.log" ] || fail "the last run's log was not kept"
run error-level 0 "" -- \
  env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 3 --log-level error --data-dir "$WORK/d4"
grep -q "\[info\]" "$WORK/d4/vorlane.log" && fail "error-level: the log file has info lines"

# A second instance on the same data folder is refused while the first runs.
env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 100000000 --data-dir "$WORK/d5" \
  >"$WORK/first.out" 2>"$WORK/first.err" &
first=$!
for _ in $(seq 1 100); do
  grep -q "starting" "$WORK/first.err" 2>/dev/null && break
  sleep 0.1
done
run second 1 "another instance of the game (process $first) is using the data folder $WORK/d5" -- \
  env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 2 --data-dir "$WORK/d5"
kill "$first"
wait "$first" 2>/dev/null
run after-first 0 "Vorlane stopped" -- env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames 2 --data-dir "$WORK/d5"

# Short runs stop while the first saves are under way: nothing after the stop
# line, no error, no copy file left.
for i in $(seq 1 20); do
  dir="$WORK/quick"
  run "quick$i" 0 "Vorlane stopped" -- env SDL_VIDEODRIVER=dummy "$VORLANE" --headless --frames $((i % 5 + 1)) --data-dir "$dir"
  last=$(grep -v '^$' "$WORK/quick$i.err" | tail -n 1)
  [[ "$last" == "Vorlane stopped"* ]] || fail "quick$i: '$last' after the stop line"
  grep -q "^\[error\]" "$WORK/quick$i.err" && fail "quick$i: $(grep '^\[error\]' "$WORK/quick$i.err" | head -3)"
  ls "$dir/files" 2>/dev/null | grep -q "_copy" && fail "quick$i: stray copy file $(ls "$dir/files")"
done

[ "$failures" -eq 0 ] && echo "all start and stop cases passed"
exit $((failures > 0))
