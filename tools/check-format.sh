#!/usr/bin/env bash
# Checks the C++ sources against .clang-format with clang-format 14.
#   tools/check-format.sh            the files the newest commit touches
#   tools/check-format.sh --all      every C++ file in the tree
#   tools/check-format.sh --fix      formats those files in place instead
#   (--all --fix formats the whole tree)
# Exits 1 and lists the files that differ; 0 when every file checked is formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

scope=commit fix=0
for arg in "$@"; do
    case "$arg" in
        --all) scope=all ;;
        --fix) fix=1 ;;
        -h | --help) sed -n '2,7p' "$0"; exit 0 ;;
        *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

formatter=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "$formatter is not installed (Debian: clang-format-14; tools/install-deps.sh installs it)" >&2
    exit 2
fi

folders=(app bench engine framework game samples tests tools)
pattern='\.(h|hpp|cpp|cc)$'
if [ "$scope" = all ]; then
    mapfile -t files < <(git ls-files -- "${folders[@]}" | grep -E "$pattern" || true)
elif git rev-parse -q --verify HEAD~1 >/dev/null; then
    mapfile -t files < <(git diff --name-only --diff-filter=d HEAD~1 HEAD -- "${folders[@]}" | grep -E "$pattern" || true)
else
    # the first commit: everything it holds
    mapfile -t files < <(git ls-tree -r --name-only HEAD -- "${folders[@]}" | grep -E "$pattern" || true)
fi

if [ ${#files[@]} -eq 0 ]; then
    echo "format: no C++ files to check"
    exit 0
fi

if [ "$fix" = 1 ]; then
    "$formatter" -i --style=file "${files[@]}"
    echo "format: formatted ${#files[@]} files"
    exit 0
fi

bad=()
for f in "${files[@]}"; do
    if ! "$formatter" --style=file --dry-run -Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "format: ${#bad[@]} of ${#files[@]} files differ from .clang-format:"
    printf '  %s\n' "${bad[@]}"
    echo "run tools/check-format.sh --fix (or $formatter -i FILE) and commit the result"
    exit 1
fi
echo "format: ${#files[@]} files checked, all formatted"
