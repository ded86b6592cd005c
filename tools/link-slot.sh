#!/usr/bin/env bash
# Runs one link command in one of a few machine-wide slots. A sanitized program
# links the whole game and takes about 3 GB, so a parallel build may compile on
# every core but must not link more programs at once than memory holds.
# VORLANE_LINK_SLOTS overrides the count (default: one per 5 GiB of memory).
slots=${VORLANE_LINK_SLOTS:-$(awk '/MemTotal/ { print int($2 / (5 * 1048576)) }' /proc/meminfo)}
[ "${slots:-0}" -ge 1 ] 2>/dev/null || slots=1
dir="${TMPDIR:-/tmp}/vorlane-link-slots"
mkdir -p "$dir"
while true; do
    for ((i = 1; i <= slots; i++)); do
        exec 9>"$dir/slot$i"
        if flock -n 9; then
            "$@"
            exit $?
        fi
        exec 9>&-
    done
    sleep 0.2
done
