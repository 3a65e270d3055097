#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UBSan and runs each for a bounded
# time from its seeds and regressions. A crash, a timeout or running out of memory fails the run
# and prints the reproducer.
#   tests/fuzz/run.sh [--keep-corpus] [SECONDS-PER-TARGET] [TARGET...]
# With --keep-corpus, each target's corpus in tests/fuzz/corpus is replaced by the minimised set
# of inputs that keeps the coverage the run reached, so that later runs start from it.
set -euo pipefail
cd "$(dirname "$0")/../.."

keep=0
if [ "${1:-}" = "--keep-corpus" ]; then
    keep=1
    shift
fi
seconds=${1:-120}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(iconreader pictureloader metafile clipboardpaste)

# clang and its libFuzzer runtime, installed like glyphsmith.sh installs the rest.
if ! command -v clang++ >/dev/null 2>&1 ||
    [ -z "$(find /usr/lib/llvm-*/lib/clang -name 'libclang_rt.fuzzer-x86_64.a' 2>/dev/null)" ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing clang and its runtime for the fuzz targets"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq clang libclang-rt-dev
fi

dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGLYPHSMITH_FUZZ=ON -DGLYPHSMITH_SANITIZE=ON -DGLYPHSMITH_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

status=0
for target in "${targets[@]}"; do
    work="$dir/work/$target"
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts"
    cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
    [ -d tests/fuzz/regressions/"$target" ] && cp tests/fuzz/regressions/"$target"/* "$work/corpus/"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$dir/tests/fuzz/fuzz_$target" "$work/corpus" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -timeout=10 -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        >"$work/log" 2>&1; then
        status=1
        tail -n 80 "$work/log"
        for artifact in "$work"/artifacts/*; do
            [ -f "$artifact" ] || continue
            echo "reproducer $artifact ($(stat -c %s "$artifact") bytes), base64:"
            base64 -w 76 "$artifact" | head -n 200
            echo "replay: $dir/tests/fuzz/fuzz_$target $artifact"
        done
    fi
    if [ $keep -eq 1 ]; then
        # The seeds and the regressions are the base; the inputs this run found that reach
        # coverage beyond them join the seeds in the corpus.
        rm -rf "$work/base" && mkdir -p "$work/base"
        cp tests/fuzz/corpus/"$target"/* "$work/base/"
        [ -d tests/fuzz/regressions/"$target" ] && cp tests/fuzz/regressions/"$target"/* "$work/base/"
        "$dir/tests/fuzz/fuzz_$target" -merge=1 -rss_limit_mb=2048 -timeout=10 -max_len=4096 \
            "$work/base" "$work/corpus" >"$work/merge-log" 2>&1
        for input in "$work"/base/*; do
            name=$(basename "$input")
            [ -e tests/fuzz/regressions/"$target"/"$name" ] || cp "$input" tests/fuzz/corpus/"$target"/
        done
        echo "corpus of $target: $(ls tests/fuzz/corpus/"$target" | wc -l) inputs," \
            "$(cat tests/fuzz/corpus/"$target"/* | wc -c) bytes"
    fi
    # The last status line: executions, coverage and speed.
    grep -E '^#[0-9]+' "$work/log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/log" || true
done
exit $status
