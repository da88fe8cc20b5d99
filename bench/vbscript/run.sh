#!/bin/sh
# Runs each benchmark program through script-run and through python3, side by side.
# Figures are CPU seconds (user + system), the best of 3 runs: the machine is shared, so
# wall-clock time says more about the neighbours than about the programs.
# usage: bench/vbscript/run.sh [path/to/script-run]   (default: build/tools/script-run/script-run)
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/tools/script-run/script-run}
runs=${RUNS:-3}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

# best CPU time of $runs runs of the given command; its output goes to $tmp.out
best() {
    b=""
    i=0
    while [ $i -lt "$runs" ]; do
        /usr/bin/time -f "%U %S" -o "$tmp" "$@" > "$tmp.out" 2>&1
        t=$(awk '{ print $1 + $2 }' "$tmp")
        if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
        i=$((i + 1))
    done
    echo "$b"
}

printf '%-8s %10s %10s %7s  %s\n' program vbscript python3 ratio "output (vbscript | python3)"
for p in fib loop concat bubble dict; do
    v=$(best "$runner" "$here/$p.vbs"); vout=$(tr '\n' ' ' < "$tmp.out")
    py=$(best python3 "$here/$p.py"); pout=$(tr '\n' ' ' < "$tmp.out")
    ratio=$(echo "$v / ($py + 0.0001)" | bc -l)
    printf '%-8s %9.2fs %9.2fs %7.2f  %s| %s\n' "$p" "$v" "$py" "$ratio" "$vout" "$pout"
done
rm -f "$tmp.out"
