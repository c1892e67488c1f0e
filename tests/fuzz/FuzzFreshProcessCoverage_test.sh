#!/usr/bin/env bash
# usage: FuzzFreshProcessCoverage_test.sh TOY-TARGET
#
# Reads four seeds of growing depth ("F", "FU", "FUZ", "FUZZ") with the toy
# target, whose branches are taken only in the child process that runs each
# input: the fuzzer keeps all four only when the coverage of every child
# reaches it (one seed, or none, when it does not).
set -uo pipefail
toy=$1
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
for seed in F FU FUZ FUZZ; do
    printf '%s' "$seed" >"$seeds/$seed"
done
log=$("$toy" -runs=0 "$seeds" 2>&1)
status=$?
inited=$(grep -a 'INITED' <<<"$log")
if [ "$status" -ne 0 ] || [[ "$inited" != *" corp: 4/"* ]]; then
    echo "$log"
    echo "expected the fuzzer to keep the 4 seeds (\"corp: 4/\"), it says: ${inited:-nothing}"
    exit 1
fi
echo "$inited"
