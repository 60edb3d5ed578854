#!/usr/bin/env bash
# Sets up, builds and runs every test: the format check, the normal build, then
# the asan and the tsan builds, then the fuzz targets for a few seconds each, all
# through ctest.
set -uo pipefail
cd "$(dirname "$0")"
scripts/setup || exit 1

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
jobs=$(nproc)

failed=()

# The sources keep the style of .clang-format; a line out of style fails the run.
echo "=== format check"
if ! git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror; then
  echo "format check: run clang-format -i on the files above"
  failed+=("format")
fi
for kind in normal asan tsan; do
  dir=build; [ "$kind" = normal ] || dir=build-$kind
  echo "=== $kind build"
  if ! scripts/build "$kind"; then failed+=("$kind:build"); continue; fi
  echo "=== $kind tests"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE fuzz || failed+=("$kind:tests")
done

if [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "=== fuzz targets"
  if scripts/build fuzz fuzz_all; then
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz || failed+=("fuzz")
  else
    failed+=("fuzz:build")
  fi
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all builds and tests passed"
