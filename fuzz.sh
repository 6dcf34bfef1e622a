#!/usr/bin/env bash
# Fuzzes the document and library readers and the JSON reader of "build" with
# libFuzzer under ASan + UBSan.
# Usage: ./fuzz.sh [seconds per target, default 60]. Not part of CI.
# Findings (crashing inputs) are left in build-fuzz/znaleziska/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sekundy="${1:-60}"
bud="${FUZZ_BUILD_DIR:-$here/build-fuzz}"

# Fuzz-only tools: clang and its sanitizer and libFuzzer runtimes.
"$here/scripts/deps.sh"
if ! command -v clang++-14 >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
fi

cmake -S "$here/fuzz" -B "$bud" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$bud" --parallel "$(nproc)"

mkdir -p "$bud/korpus/dokument" "$bud/korpus/biblioteka" "$bud/korpus/json" "$bud/znaleziska"
"$bud/fuzz_ziarna" "$bud/korpus/dokument" "$bud/korpus/biblioteka" "$bud/korpus/json"

export QT_QPA_PLATFORM=offscreen
status=0
for cel in dokument biblioteka json; do
  echo "== fuzz_$cel: $sekundy s"
  "$bud/fuzz_$cel" "$bud/korpus/$cel" -max_total_time="$sekundy" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$bud/znaleziska/$cel-" || status=1
done
exit $status
