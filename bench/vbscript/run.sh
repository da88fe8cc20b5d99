#!/bin/sh
# Runs each benchmark program through script-run and through python3, side by side, then the
# peak memory of the table build on both sides.
# Figures are CPU seconds (user + system), the best of $RUNS runs (5): the machine is shared,
# so wall-clock time says more about the neighbours than about the programs. Each runtime's
# own start-up and finish (the best of $RUNS runs of an empty program, empty.vbs / empty.py)
# is subtracted from its figures, so "net" is the program's work alone and the ratio
# compares like with like; the raw figures are printed beside them.
# usage: bench/vbscript/run.sh [path/to/script-run]   (default: build/tools/script-run/script-run)
#        PROGRAMS="fib loop" RUNS=3 bench/vbscript/run.sh    (a subset, fewer runs)
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/tools/script-run/script-run}
runs=${RUNS:-5}
programs=${PROGRAMS:-fib loop bubble method dict strings table}
tmp=$(mktemp)
trap 'rm -f "$tmp" "$tmp.out"' EXIT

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

# peak resident memory in KB of one run of the given command
peak() {
    /usr/bin/time -f "%M" -o "$tmp" "$@" > /dev/null 2>&1
    cat "$tmp"
}

vempty=$(best "$runner" "$here/empty.vbs")
pempty=$(best python3 "$here/empty.py")
printf 'empty program: vbscript %.2fs, python3 %.2fs (subtracted below)\n' "$vempty" "$pempty"
printf '%-8s %9s %9s %9s %9s %7s  %s\n' program "vbs raw" "py raw" "vbs net" "py net" ratio \
    "output (vbscript | python3)"
logsum=0
count=0
for p in $programs; do
    v=$(best "$runner" "$here/$p.vbs"); vout=$(tr '\n' ' ' < "$tmp.out")
    py=$(best python3 "$here/$p.py"); pout=$(tr '\n' ' ' < "$tmp.out")
    vnet=$(echo "$v - $vempty" | bc -l)
    pnet=$(echo "$py - $pempty" | bc -l)
    # a net time under the clock's resolution counts as 0.01 s
    ratio=$(echo "if ($vnet < 0.01) v = 0.01 else v = $vnet; if ($pnet < 0.01) q = 0.01 else q = $pnet; v / q" | bc -l)
    logsum=$(echo "$logsum + l($ratio)" | bc -l)
    count=$((count + 1))
    printf '%-8s %8.2fs %8.2fs %8.2fs %8.2fs %7.2f  %s| %s\n' "$p" "$v" "$py" "$vnet" "$pnet" \
        "$ratio" "$vout" "$pout"
done
printf 'geometric mean of the net ratios: %.2f\n' "$(echo "e($logsum / $count)" | bc -l)"

# The table's final string: its length is what the program prints; script-run holds it in
# UTF-16 (2 bytes a character), python3 in one byte a character.
printf 'peak memory (KB): table.vbs %s (empty program %s), table.py %s (empty program %s)\n' \
    "$(peak "$runner" "$here/table.vbs")" "$(peak "$runner" "$here/empty.vbs")" \
    "$(peak python3 "$here/table.py")" "$(peak python3 "$here/empty.py")"
