#!/usr/bin/env bash
# A short round of bad input, under the sanitizers: each reader's fuzzer, saves with spoilt stored values and a random
# player on a few seeds, each of them ending with the player free to walk; then one seed played twice must leave the
# same state. It needs `make sanitize` and `make build` first. Whatever finds a fault is kept in the folder it names.
set -euo pipefail
cd "$(dirname "$0")/../.."

fuzz=build/sanitize/fuzz
found=$(mktemp -d -t vacancy-found.XXXXXX)
export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
# A hang counts as a fault too: the input it hung on stays in current.txt or current.sql.
run() {
    if ! timeout 1200 "$@" 2>>"$found/log"; then
        status=1
        echo "bad input: $* found a fault; its input is kept in $found" >&2
    fi
}

for target in saved-record publisher prices-balance custom-balance soft-offer-balance yaml; do
    run "$fuzz" "$target" --runs 200 --seed 1 --keep "$found"
done
run "$fuzz" stored-values --runs 4 --seed 1 --keep "$found"
run "$fuzz" random-player --runs 3 --seed 1 --seconds 300 --keep "$found"

# The same seed, clock and input give the same run.
hashes=()
for run in 1 2; do
    data=$(mktemp -d -t vacancy-seed.XXXXXX)
    line=$(printf 'monkey 120\nautoplay 60\nstats\n' | build/release/playtest --seed 7 --data-dir "$data" 2>/dev/null | tail -1)
    hashes+=("$(sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p' <<<"$line")")
    rm -rf "$data"
done
echo "seed 7 twice: ${hashes[0]} ${hashes[1]}"
if [[ -z "${hashes[0]}" || "${hashes[0]}" != "${hashes[1]}" ]]; then
    echo "bad input: one seed gave two states" >&2
    status=1
fi

[[ $status -eq 0 ]] && rm -rf "$found"
exit $status
