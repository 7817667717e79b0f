#!/bin/bash
# The shell frame beside the peer scene, in one interleaved run: each round runs the peer's own
# run.sh (which builds the peer when needed and prints its frames for 1, 10 and 30 windows), then
# the shell's frame benchmark in both looks for every build given, one after another. The machine
# may be shared, so several rounds are run and ranges are printed, with the load average of each
# round.
#   bench/peer_frames.sh PEER_DIR ROUNDS FRAME_BENCH [FRAME_BENCH...]
#   e.g. bench/peer_frames.sh ../shared/peers/<peer> 3 old/bench/frame_bench build/bench/frame_bench
# Environment: FRAMES (peer frames per run, default 300), MIN_TIME (seconds per shell benchmark,
# default 1). Output: one line per round and program, then per build, look and window count the
# ranges of CPU ms (all threads) and wall ms per frame and of the CPU ratio to the peer's frame.
set -euo pipefail
[[ $# -ge 3 ]] || { sed -n '2,11p' "$0" >&2; exit 2; }
peer="$1/run.sh" rounds="$2"
shift 2
benches=("$@")
[[ -x "$peer" ]] || { echo "no run.sh in $1" >&2; exit 2; }
for b in "${benches[@]}"; do [[ -x "$b" ]] || { echo "no program $b" >&2; exit 2; }; done
export FRAMES="${FRAMES:-300}"
results=$(mktemp)
trap 'rm -f "$results"' EXIT

for ((r = 1; r <= rounds; ++r)); do
    load=$(uptime | sed 's/.*load average: //')
    echo "round $r, load average $load" >&2
    # Peer: "frames=F windows=N widgets=20 cpu_ms_per_frame=X wall_ms_per_frame=Y".
    "$peer" 2>/dev/null | sed -n 's/.*windows=\([0-9]*\).*cpu_ms_per_frame=\([0-9.]*\) wall_ms_per_frame=\([0-9.]*\).*/\1 \2 \3/p' |
        while read -r n cpu wall; do echo "$r peer - $n $cpu $wall"; done >>"$results"
    for i in "${!benches[@]}"; do
        # Shell: "BM_FrameGL/windows:N/skinned:L/process_time/real_time  WALL ms  CPU ms ...".
        xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${benches[$i]}" --benchmark_filter='BM_FrameGL/' \
            --benchmark_min_time="${MIN_TIME:-1}" 2>/dev/null |
            sed -n 's|^BM_FrameGL/windows:\([0-9]*\)/skinned:\([01]\)/[^ ]* *\([0-9.]*\) ms *\([0-9.]*\) ms.*|\1 \2 \4 \3|p' |
            while read -r n look cpu wall; do
                echo "$r build$((i + 1)) $([[ $look == 1 ]] && echo skinned || echo built-in) $n $cpu $wall"
            done >>"$results"
    done
    echo "$r load - 0 $(echo "$load" | tr -d ',' | awk '{print $1, $3}')" >>"$results"
done

for i in "${!benches[@]}"; do echo "build$((i + 1)) = ${benches[$i]}"; done
awk '
    $2 == "load" { if (lmin == "" || $5 + 0 < lmin + 0) lmin = $5; if ($5 + 0 > lmax + 0) lmax = $5; next }
    $2 == "peer" { peer[$1, $4] = $5; key = "peer - " $4; }
    $2 != "peer" { key = $2 " " $3 " " $4; }
    {
        if (!(key in seen)) { seen[key] = 1; order[++count] = key; }
        cpu[key, $1] = $5; wall[key, $1] = $6; n[key] = $4; rounds[$1] = 1;
    }
    function range(a, b) { return a == b ? sprintf("%.1f", a) : sprintf("%.1f-%.1f", a, b) }
    END {
        printf "%-22s %8s %14s %14s %12s\n", "program look", "windows", "cpu ms", "wall ms", "cpu / peer";
        for (k = 1; k <= count; ++k) {
            key = order[k]; cmin = wmin = rmin = 1e30; cmax = wmax = rmax = 0;
            for (r in rounds) {
                if (!((key, r) in cpu)) continue;
                c = cpu[key, r]; w = wall[key, r];
                cmin = c < cmin ? c : cmin; cmax = c > cmax ? c : cmax;
                wmin = w < wmin ? w : wmin; wmax = w > wmax ? w : wmax;
                p = peer[r, n[key]];
                if (p > 0) { q = c / p; rmin = q < rmin ? q : rmin; rmax = q > rmax ? q : rmax; }
            }
            split(key, f, " ");
            ratio = rmax > 0 ? sprintf("%.2f-%.2f", rmin, rmax) : "-";
            printf "%-22s %8s %14s %14s %12s\n", f[1] " " f[2], f[3], range(cmin, cmax), range(wmin, wmax), ratio;
        }
        printf "load average (1 min) over the rounds: %s-%s\n", lmin, lmax;
    }' "$results"
