#!/usr/bin/env bash
# The window edition's figures, printed as one table (asserted nowhere):
# start to the first pixels on the screen beside a DOS emulator's (dosbox,
# at its own empty prompt), in 5 alternating rounds under the same Xvfb,
# medians, with the resident memory and PSS of both; start to the first
# frame (the title's) by the frames the window logs, key to frame presented
# while a name is typed, the CPU of a 30 s wait for a key, of both; and the
# CPU of 30 s of the name's blinking cursor at ×4 on a 3840×2160 screen.
# Builds the window programs (in build/bench-window, or
# WINDOW_FIGURES_TREE).
#
#   bench/window-figures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${WINDOW_FIGURES_TREE:-$root/build/bench-window}
for tool in Xvfb xdotool g++; do
  command -v "$tool" >/dev/null || { echo "window-figures.sh: $tool is not installed" >&2; exit 1; }
done
cmake --preset release -S "$root" -B "$tree" >/dev/null
cmake --build "$tree" -j4 --target vornula1-window >/dev/null
program="$tree/window/vornula1-window"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The helper that times a program's first window and first pixels.
g++ -O2 -o "$work/first-pixels" "$root/bench/first_pixels.cpp" -lX11

# A display of its own (WIDTHxHEIGHT), kept as it is between its clients.
start_display() {
  local fd display
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp -noreset 2>/dev/null &
  pids+=($!)
  read -r -t 10 -u "$fd" display
  export DISPLAY=":$display"
}
start_display 1920x1080
unset WAYLAND_DISPLAY

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
seconds_of() { awk -v t="$1" -v hz="$ticks" 'BEGIN {printf "%.2f s", t / hz}'; }
has_dosbox=0
command -v dosbox >/dev/null && has_dosbox=1

# Start to first pixels, alternately, 5 rounds: each program is started
# from nothing on the same display, timed to its first lit pixel, then
# left 3 s before its memory is read.
starts() {  # NAME COMMAND...
  local name=$1 line pid
  shift
  line=$(HOME="$work" XDG_DATA_HOME="$work/data" "$work/first-pixels" "$@" 2>/dev/null) || {
    echo "$name showed nothing" >&2; exit 1; }
  pid=${line%% *}
  pids+=("$pid")
  sleep 3
  echo "${line#* } $(rss_kib "$pid") $(pss_kib "$pid")" >>"$work/starts-$name"
  kill "$pid" 2>/dev/null || true
  sleep 0.5
}
for _ in 1 2 3 4 5; do
  starts window "$program"
  [ "$has_dosbox" -eq 0 ] || starts dosbox dosbox
done
column_median() { awk -v c="$2" '{print $c}' "$work/starts-$1" | median; }

ms_between() { echo $(( ($2 - $1) / 1000000 )); }
# Waits until the log has at least N lines; prints the Nth.
nth_frame() {
  local log=$1 n=$2 tries=0
  until [ "$(wc -l <"$log" 2>/dev/null || echo 0)" -ge "$n" ]; do
    sleep 0.005
    tries=$((tries + 1))
    [ "$tries" -lt 4000 ] || { echo "no frame $n" >&2; exit 1; }
  done
  sed -n "${n}p" "$log"
}

log="$work/frames"
: >"$log"
start=$(date +%s%N)
HOME="$work" XDG_DATA_HOME="$work/data" VORNULA_PRESENT_LOG="$log" "$program" 2>/dev/null &
game=$!
pids+=("$game")
first=$(nth_frame "$log" 1)
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
xdotool windowfocus --sync "$window"
# The title's tones end at the rules, which wait for Enter.
sleep 10
frames=$(wc -l <"$log")
before=$(cpu_ticks "$game")
sleep 30
idle_cpu=$(( $(cpu_ticks "$game") - before ))
idle_frames=$(( $(wc -l <"$log") - frames ))
rss=$(rss_kib "$game")
# Past the story to the name: each letter typed is echoed in a frame.
xdotool key Return
sleep 1
xdotool key Return
sleep 1
sent=()
for letter in v i l l e n i m i s; do
  sent+=("$(date +%s%N)")
  xdotool key "$letter"
  sleep 0.3
done
# Each key's frame is the first shown after it (the cursor's blinking shows
# one every 267 ms as well, so the median is the figure).
latencies=()
for at in "${sent[@]}"; do
  shown=$(awk -v t="$at" '$1 > t {print $1; exit}' "$log")
  [ -n "$shown" ] && latencies+=("$(( (shown - at) / 100000 ))")
done
[ ${#latencies[@]} -gt 0 ] || { echo "no frame followed a key" >&2; exit 1; }
sorted=$(printf '%s\n' "${latencies[@]}" | sort -n)
median=$(sed -n "$(( (${#latencies[@]} + 1) / 2 ))p" <<<"$sorted")
worst=$(tail -n 1 <<<"$sorted")
peak_rss=$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status")
xdotool key ctrl+c
wait "$game" || true

# The DOS emulator at its prompt, measured the same way.
dosbox_line="dosbox is not installed"
if [ "$has_dosbox" -eq 1 ]; then
  HOME="$work" SDL_AUDIODRIVER=dummy dosbox >/dev/null 2>&1 &
  dosbox=$!
  pids+=("$dosbox")
  sleep 10
  before=$(cpu_ticks "$dosbox")
  sleep 30
  dosbox_cpu=$(( $(cpu_ticks "$dosbox") - before ))
  dosbox_rss=$(rss_kib "$dosbox")
  kill "$dosbox" 2>/dev/null || true
  wait "$dosbox" 2>/dev/null || true
  dosbox_line=$(printf '%-44s %10s %10s\n' "dosbox idle at Z:\\>: CPU of 30 s, resident" \
    "$(awk -v t="$dosbox_cpu" -v hz="$ticks" 'BEGIN {printf "%.2f s", t / hz}')" "$((dosbox_rss / 1024)) MiB")
fi

# The name's cursor at ×4 on a 4K screen: 30 s of blinking, and the
# frames it took.
start_display 3840x2160
: >"$log"
HOME="$work" XDG_DATA_HOME="$work/data" VORNULA_PRESENT_LOG="$log" "$program" 2>/dev/null &
game=$!
pids+=("$game")
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 10
xdotool key Return
sleep 1
xdotool key Return
sleep 2
frames=$(wc -l <"$log")
before=$(cpu_ticks "$game")
sleep 30
blink_cpu=$(( $(cpu_ticks "$game") - before ))
blink_frames=$(( $(wc -l <"$log") - frames ))
kill "$game" 2>/dev/null || true

echo "Vornula in a window (SDL2 under Xvfb 1920x1080), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $(nproc) processors, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo
printf '%-44s %10s %10s\n' "figure" "measured" "goal"
window_pixels=$(column_median window 2)
printf '%-44s %10s %10s\n' "start to first pixels (median of 5)" "$window_pixels ms" ""
printf '%-44s %10s %10s\n' "start to the window on the screen (median)" "$(column_median window 1) ms" ""
printf '%-44s %10s %10s\n' "resident memory, 3 s in (median)" "$(( $(column_median window 3) / 1024 )) MiB" ""
printf '%-44s %10s %10s\n' "PSS, 3 s in (median)" "$(( $(column_median window 4) / 1024 )) MiB" ""
if [ "$has_dosbox" -eq 1 ]; then
  dosbox_pixels=$(column_median dosbox 2)
  printf '%-44s %10s %10s\n' "dosbox: start to first pixels (median of 5)" "$dosbox_pixels ms" ""
  printf '%-44s %10s %10s\n' "dosbox: resident memory, 3 s in (median)" "$(( $(column_median dosbox 3) / 1024 )) MiB" ""
  printf '%-44s %10s %10s\n' "dosbox: PSS, 3 s in (median)" "$(( $(column_median dosbox 4) / 1024 )) MiB" ""
  printf '%-44s %10s %10s\n' "window's start to first pixels / dosbox's" \
    "$(awk -v w="$window_pixels" -v d="$dosbox_pixels" 'BEGIN {printf "%.2f", w / d}')" "≤ 0.80"
fi
printf '%-44s %10s %10s\n' "start to the first frame (the title's)" "$(ms_between "$start" "$first") ms" "100 ms"
printf '%-44s %10s %10s\n' "key to frame presented (median of 10)" \
  "$(awk -v t="$median" 'BEGIN {printf "%.1f ms", t / 10}')" ""
printf '%-44s %10s %10s\n' "key to frame presented (worst of 10)" \
  "$(awk -v t="$worst" 'BEGIN {printf "%.1f ms", t / 10}')" ""
printf '%-44s %10s %10s\n' "CPU while waiting 30 s for a key" \
  "$(awk -v t="$idle_cpu" -v hz="$ticks" 'BEGIN {printf "%.2f s", t / hz}')" "≈ 0"
printf '%-44s %10s %10s\n' "frames drawn meanwhile" "$idle_frames" "0"
printf '%-44s %10s %10s\n' "resident memory at the wait" "$((rss / 1024)) MiB" ""
printf '%-44s %10s %10s\n' "peak resident memory" "$((peak_rss / 1024)) MiB" ""
echo "$dosbox_line"
printf '%-44s %10s %10s\n' "CPU of 30 s of the cursor, ×4 on 3840x2160" "$(seconds_of "$blink_cpu")" "≤ 0.10 s"
printf '%-44s %10s %10s\n' "frames drawn meanwhile" "$blink_frames" ""
echo
echo "Key to frame includes starting xdotool for each key (a few ms). First pixels:"
echo "the first pixel that is not black in the top rows of the program's window,"
echo "looked for every half millisecond from just before the program starts."
