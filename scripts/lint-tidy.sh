#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy, where every warning fails.
#   scripts/lint-tidy.sh BUILD_DIR BASE JOBS   the C++ sources changed since BASE (committed or
#                                              not): each changed .cpp, and for a changed header
#                                              the .cpp and _test.cpp of the same name beside it
#   scripts/lint-tidy.sh BUILD_DIR --all JOBS  every source of core/ and cli/
# Only sources the build compiles (BUILD_DIR/compile_commands.json) are checked; headers are
# checked through them. JOBS files are checked at once (about 20 s a file).
set -euo pipefail
build=$1
base=$2
jobs=$3
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "clang-tidy: $db is missing; configure the build first" >&2
    exit 2
fi

candidates=()
if [ "$base" = "--all" ]; then
    mapfile -t candidates < <(git ls-files -- 'core/*.cpp' 'cli/*.cpp')
else
    since=$(git merge-base "$base" HEAD)
    mapfile -t changed < <({
        git diff --name-only --diff-filter=d "$since" -- '*.cpp' '*.h'
        git ls-files --others --exclude-standard -- '*.cpp' '*.h'
    } | sort -u)
    for file in "${changed[@]}"; do
        case $file in
        *.cpp) candidates+=("$file") ;;
        *.h)
            for source in "${file%.h}.cpp" "${file%.h}_test.cpp"; do
                [ -f "$source" ] && candidates+=("$source")
            done
            ;;
        esac
    done
fi

files=()
for file in $(printf '%s\n' "${candidates[@]}" | sort -u); do
    if grep -q "\"file\": \"$PWD/$file\"" "$db"; then
        files+=("$file")
    fi
done
if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no changed sources"
    exit 0
fi
echo "clang-tidy: ${files[*]}"
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet
echo "clang-tidy: clean"
