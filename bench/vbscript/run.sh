#!/bin/sh
# Runs each benchmark program through script-run and through python3, side by side, then the
# peak memory of the table build on both sides.
# Figures are CPU seconds (user + system), the best of 3 runs: the machine is shared, so
# wall-clock time says more about the neighbours than about the programs.
# usage: bench/vbscript/run.sh [path/to/script-run]   (default: build/tools/script-run/script-run)
#        PROGRAMS="fib loop" bench/vbscript/run.sh    (a subset)
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/tools/script-run/script-run}
runs=${RUNS:-3}
programs=${PROGRAMS:-fib loop method bubble dict concat table strings}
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

printf '%-8s %10s %10s %7s  %s\n' program vbscript python3 ratio "output (vbscript | python3)"
logsum=0
count=0
for p in $programs; do
    v=$(best "$runner" "$here/$p.vbs"); vout=$(tr '\n' ' ' < "$tmp.out")
    py=$(best python3 "$here/$p.py"); pout=$(tr '\n' ' ' < "$tmp.out")
    # times below the clock's resolution count as 0.01 s
    ratio=$(echo "if ($v < 0.01) v = 0.01 else v = $v; if ($py < 0.01) p = 0.01 else p = $py; v / p" | bc -l)
    logsum=$(echo "$logsum + l($ratio)" | bc -l)
    count=$((count + 1))
    printf '%-8s %9.2fs %9.2fs %7.2f  %s| %s\n' "$p" "$v" "$py" "$ratio" "$vout" "$pout"
done
printf 'geometric mean of the ratios: %.2f\n' "$(echo "e($logsum / $count)" | bc -l)"

# The table's final string is 2,488,914 characters: 4.98 MB in UTF-16 (script-run),
# 2.49 MB in Python's one-byte strings.
empty=$(mktemp --suffix=.vbs)
printf "MsgBox 1\n" > "$empty"
printf 'peak memory (KB): table.vbs %s (empty script %s), table.py %s (empty program %s)\n' \
    "$(peak "$runner" "$here/table.vbs")" "$(peak "$runner" "$empty")" \
    "$(peak python3 "$here/table.py")" "$(peak python3 -c pass)"
rm -f "$empty"
