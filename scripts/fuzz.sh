#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the "fuzz" preset) and
# fuzzes them for about SECONDS seconds in all (default 60), shared between
# the targets. Each starts from a scratch copy of its committed corpus, so
# nothing new is written into the source tree; the inputs that break a
# property are kept under the build folder's fuzz-artifacts/ instead.
# Exits non-zero when any target finds a crash or a broken property.
#
# OVERPIN_FUZZ_BUILD_DIR overrides the preset's build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build_dir=${OVERPIN_FUZZ_BUILD_DIR:-build/fuzz}
targets=(calculation number_text inspection reading accuracy_code spline_designation)
seconds_each=$(( (seconds + ${#targets[@]} - 1) / ${#targets[@]} ))

cmake --preset fuzz -B "$build_dir" -DOVERPIN_WARNINGS_AS_ERRORS=ON
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/#/overpin_fuzz_}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

failed=()
for target in "${targets[@]}"; do
  corpus="$scratch/$target"
  cp -r "fuzz/corpus/$target" "$corpus"
  log="$scratch/$target.log"
  echo "== fuzzing $target for ${seconds_each}s"
  if "$build_dir/fuzz/overpin_fuzz_$target" "$corpus" \
      -dict=fuzz/number_grammar.dict -max_total_time="$seconds_each" -max_len=512 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    failed+=("$target")
    grep -A3 -E 'PROPERTY VIOLATED|ERROR: (libFuzzer|AddressSanitizer)|runtime error' "$log" | head -20 || true
    grep -E 'Test unit written to' "$log" || true
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "== $target: $status, ${executions:-?} executions, corpus $(ls "$corpus" | wc -l) inputs"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found failures in: ${failed[*]} (inputs under $artifacts)" >&2
  exit 1
fi
