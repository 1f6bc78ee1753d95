#!/usr/bin/env bash
# Runs every libFuzzer program in a build folder for a fixed time, one after
# another, and prints a table of runs, coverage and findings. Each target
# starts from its seeds in tests/fuzz/corpus/<Name>/ and grows a scratch
# corpus in the build folder, so the repository's seeds stay as they are. An
# input that crashes a target is copied into its seed folder, where the test
# build's replay of the corpus keeps it as a regression case.
#
#   scripts/fuzz-campaign.sh <fuzz build folder> <seconds per target>
set -u

build=${1:?fuzz build folder}
seconds=${2:?seconds per target}
root=$(cd "$(dirname "$0")/.." && pwd)
work="$build/campaign"
mkdir -p "$work"

rows=()
found=0
for program in "$build"/bin/fuzz_*Fuzz; do
    name=$(basename "$program")
    name=${name#fuzz_}
    name=${name%Fuzz}
    seeds="$root/tests/fuzz/corpus/$name"
    corpus="$work/corpus/$name"
    artifacts="$work/artifacts/$name/"
    log="$work/$name.log"
    # An earlier campaign's findings are in the seeds already: this run
    # reports its own.
    rm -rf "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    echo "== $name: ${seconds}s" >&2
    "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "$seeds" >"$log" 2>&1
    # libFuzzer's last status line carries the run count and the coverage
    # ("#123456 DONE cov: 812 ft: 2301 ..."); after a crash it is the last
    # progress line instead.
    status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
    runs=${runs:-$(echo "$status" | sed -nE 's/^#([0-9]+).*/\1/p')}
    cov=$(echo "$status" | sed -nE 's/.*cov: ([0-9]+).*/\1/p')
    features=$(echo "$status" | sed -nE 's/.* ft: ([0-9]+).*/\1/p')
    crashes=0
    for input in "$artifacts"crash-* "$artifacts"leak-* "$artifacts"timeout-* "$artifacts"oom-*; do
        [ -e "$input" ] || continue
        crashes=$((crashes + 1))
        cp "$input" "$seeds/"
        echo "   finding kept as $seeds/$(basename "$input")" >&2
    done
    found=$((found + crashes))
    rows+=("$(printf '%-20s %12s %8s %8s %9s' "$name" "${runs:-?}" "${cov:-?}" "${features:-?}" "$crashes")")
done

printf '%-20s %12s %8s %8s %9s\n' target runs cov features findings
printf '%s\n' "${rows[@]}"
echo "seconds per target: $seconds; logs in $work"
[ "$found" -eq 0 ]
