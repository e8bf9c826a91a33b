#!/usr/bin/env bash
# The latency case: lumvane-cli side by side with aria2c -j N and parallel
# curl (xargs -P N) on the same URL list, all through bench/latency_proxy.py,
# which adds 40 ms of round-trip time (per chunk in each direction, and one
# round trip per new connection) in front of the sample site's page host and
# picture host. Workloads:
#   - 1 album of 1000 x 50 KB pictures, N = 5 and N = 15;
#   - 100 albums of 3 x 50 KB pictures, N = 15.
# lumvane's time includes listing the albums and naming the pictures; the
# peers fetch the URL list only. Prints medians and ratios (lumvane's time
# over the peer's: below 1 means lumvane is faster).
# Usage: bench/latency.sh [RUNS] [CLI SAMPLESITE]   (RUNS per figure, default 3;
# CLI and SAMPLESITE default to the Release build of bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
build=build-bench
cli=${2:-$PWD/$build/src/cli/lumvane-cli}
site=${3:-$PWD/$build/src/samplesite/lumvane-samplesite}
if [ $# -lt 3 ]; then
  cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMVANE_BUILD_TESTS=OFF -DLUMVANE_BUILD_GUI=OFF >/dev/null
  cmake --build "$build" --target lumvane-cli lumvane-samplesite >/dev/null
fi
rtt_ms=40

work=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

wait_for() {  # FILE PATTERN
  for _ in $(seq 1 600); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  echo "no '$2' in $1" >&2
  exit 1
}

# start_site NAME SITE-ARGS...: the site behind its proxy; sets NAME_port
# (the proxy's) and writes NAME.txt (the site's output) and NAME.map.
start_site() {
  local name=$1
  shift
  "$site" --no-demo "$@" >"$work/$name.txt" &
  pids+=($!)
  wait_for "$work/$name.txt" '^ready'
  local site_port
  site_port=$(awk -F: '/^connect-to / {print $NF; exit}' "$work/$name.txt")
  python3 bench/latency_proxy.py --to "$site_port" --rtt-ms "$rtt_ms" --seconds 3000 >"$work/$name.proxy" &
  pids+=($!)
  wait_for "$work/$name.proxy" '^ready'
  local proxy_port
  proxy_port=$(sed -n 's/^ready //p' "$work/$name.proxy")
  # Every host name, and the direct picture addresses, go through the proxy.
  sed -n "s/^connect-to \(.*\):127\.0\.0\.1:[0-9]*$/--connect-to\n\1:127.0.0.1:$proxy_port/p" "$work/$name.txt" \
    >"$work/$name.map"
  grep '^http://127.0.0.1' "$work/$name.txt" | sed "s#^http://127\.0\.0\.1:[0-9]*/#http://127.0.0.1:$proxy_port/#" \
    >"$work/$name.urls"
}

small_args=()
for i in $(seq 1 100); do small_args+=(--synthetic "s$i:3:50K" --list-pictures "s$i"); done
start_site one --synthetic one:1000:50K --list-pictures one
start_site many "${small_args[@]}"
address="http://www.renren.com/299000001/profile"

seconds_of() {  # COMMAND...: run in an empty folder, print seconds
  rm -rf "$work/out" && mkdir -p "$work/out"
  local start end
  start=$(date +%s%N)
  (cd "$work/out" && "$@" >/dev/null 2>&1) || echo "failed: $*" >&2
  end=$(date +%s%N)
  echo "scale=3; ($end - $start) / 1000000000" | bc
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

echo "latency case: ${rtt_ms} ms round trip; load: $(uptime | sed 's/.*load average: //')"
printf '%-16s %3s %10s %10s %10s %9s %9s\n' workload N lumvane_s curl_s aria2_s vs_curl vs_aria2
for workload in "one 5" "one 15" "many 15"; do
  read -r name n <<<"$workload"
  mapfile -t connect <"$work/$name.map"
  count=$(wc -l <"$work/$name.urls")
  per_curl=$(((count + n - 1) / n))
  : >"$work/ours" >"$work/curl" >"$work/aria"
  # The three tools take turns, so that a slow moment of the machine does
  # not fall on one of them only.
  for _ in $(seq 1 "$runs"); do
    seconds_of "$cli" download "$address" pics --threads "$n" "${connect[@]}" >>"$work/ours"
    seconds_of sh -c "xargs -P $n -n $per_curl curl -s --remote-name-all < '$work/$name.urls'" >>"$work/curl"
    seconds_of aria2c -q -j "$n" -x 1 --file-allocation=none --auto-file-renaming=false --allow-overwrite=true \
      -i "$work/$name.urls" >>"$work/aria"
  done
  ours=$(median <"$work/ours")
  curl_s=$(median <"$work/curl")
  aria_s=$(median <"$work/aria")
  label=$([ "$name" = one ] && echo "1x1000x50KB" || echo "100x3x50KB")
  printf '%-16s %3s %10s %10s %10s %9.2f %9.2f\n' "$label" "$n" "$ours" "$curl_s" "$aria_s" \
    "$(echo "$ours / $curl_s" | bc -l)" "$(echo "$ours / $aria_s" | bc -l)"
done
