#!/usr/bin/env bash
# Fuzzes the file and text readers with libFuzzer under ASan + UBSan.
# Usage: ./fuzz.sh [seconds per target, default 60] [target...]
# Targets (default all): dokument biblioteka json ewmapa slownik kartum_osnowa
# kartum_punkty kartum_blh kartum_xyz kartum_dlugosci kartum_katy kartum_stanowiska
# osndane listapunktow tiff dan.
# Each runs on a working corpus in build-fuzz/korpus/<target> (seeded by
# fuzz_ziarna) together with the inputs kept in fuzz/korpus/<target>.
# Findings (crashing inputs) are left in build-fuzz/znaleziska/. Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sekundy="${1:-60}"
shift || true
cele=("$@")
if [ ${#cele[@]} -eq 0 ]; then
  cele=(dokument biblioteka json ewmapa slownik kartum_osnowa kartum_punkty kartum_blh kartum_xyz kartum_dlugosci
        kartum_katy kartum_stanowiska osndane listapunktow tiff dan)
fi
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

mkdir -p "$bud/korpus" "$bud/znaleziska"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
"$bud/fuzz_ziarna" "$bud/korpus"

status=0
for cel in "${cele[@]}"; do
  echo "== fuzz_$cel: $sekundy s"
  mkdir -p "$bud/korpus/$cel"
  zachowane=()
  if [ -d "$here/fuzz/korpus/$cel" ]; then zachowane=("$here/fuzz/korpus/$cel"); fi
  "$bud/fuzz_$cel" "$bud/korpus/$cel" "${zachowane[@]}" -max_total_time="$sekundy" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$bud/znaleziska/$cel-" || status=1
done
exit $status
