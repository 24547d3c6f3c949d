#!/usr/bin/env bash
# The whole game from a new save, played by the autoplayer through `playtest`, one fresh process for each hour of
# play on the same data folder, until the last hotel has nothing left to buy. Every run must log no error and leave
# no guest or worker stuck.
#   run-campaign.sh [--seed N] [--videos] [--hours H]
# It needs `make build` first.
set -euo pipefail
cd "$(dirname "$0")/../.."

seed=2 videos="" hours=14
while [[ $# -gt 0 ]]; do
    case "$1" in
        --seed) seed=$2; shift 2 ;;
        --videos) videos=" videos"; shift ;;
        --hours) hours=$2; shift 2 ;;
        *) echo "run-campaign.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

data=$(mktemp -d -t vacancy-campaign.XXXXXX)
log=$(mktemp -t vacancy-campaign-log.XXXXXX)
started=$SECONDS
for ((run = 1; run <= hours; run++)); do
    lines=$(printf 'autoplay 3600%s\nstats\n' "$videos" | build/release/playtest --seed "$seed" --data-dir "$data" 2>"$log") || {
        echo "campaign: run $run of seed $seed failed; its log is $log" >&2
        echo "$lines" >&2
        exit 1
    }
    played=$(head -1 <<<"$lines")
    stats=$(tail -1 <<<"$lines")
    echo "campaign: hour $run: $played"
    if ! grep -q '"stuck":\[\]' <<<"$played" || ! grep -q '"errors":0,' <<<"$stats"; then
        echo "campaign: seed $seed, hour $run: a guest or worker is stuck, or an error was logged; the log is $log" >&2
        echo "$stats" >&2
        grep -m 20 -i "error" "$log" >&2 || true
        exit 1
    fi
    if grep -q '"finished":true' <<<"$played"; then
        echo "campaign: seed $seed$videos finished in $run runs, $((SECONDS - started)) s"
        rm -rf "$data" "$log"
        exit 0
    fi
done
echo "campaign: seed $seed did not finish in $hours hours of play; the save is in $data" >&2
exit 1
