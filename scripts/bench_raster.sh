#!/usr/bin/env bash
# Raster benchmark: repaint times from bench_raster, then the insertion of the
# same 20,000 x 20,000 TIFFs (24-bit RGB and 8-bit palette) by planora-cli
# raster-info (working copies written) against gdal_translate to an
# uncompressed BMP, side by side: wall time and peak memory (max RSS) of each,
# and the ratios. Needs GNU time (/usr/bin/time, Debian package "time").
# Usage: scripts/bench_raster.sh [build-dir]
set -euo pipefail
[ -x /usr/bin/time ] || { echo "bench_raster.sh: /usr/bin/time (package \"time\") is missing" >&2; exit 1; }
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target bench_raster planora-cli >/dev/null
export PLANORA_BENCH_RASTER="${PLANORA_BENCH_RASTER:-${TMPDIR:-/tmp}/planora-bench-raster}"
export QT_QPA_PLATFORM=offscreen
"$build/bin/bench_raster"   # makes the TIFFs on its first run
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
zmierz() {  # prints "seconds maxrss_kB" of a command
  /usr/bin/time -f "%e %M" -o "$out/czas" "$@" >/dev/null 2>"$out/bledy" || { cat "$out/bledy" >&2; exit 1; }
  cat "$out/czas"
}
echo
printf '%-10s %-14s %9s %11s\n' image program seconds "max RSS MB"
for plik in rgb24 paleta8; do
  tif="$PLANORA_BENCH_RASTER/$plik.tif"
  cat "$tif" >/dev/null   # both read it from the page cache
  for proba in 1 2; do
    read -r tp mp < <(zmierz "$build/bin/planora-cli" raster-info "$tif" --tiff)
    read -r tg mg < <(zmierz gdal_translate -q -of BMP "$tif" "$out/gdal.bmp")
    rm -f "$out/gdal.bmp" "$out/gdal.bmp.aux.xml"
  done
  awk -v f="$plik" -v tp="$tp" -v mp="$mp" -v tg="$tg" -v mg="$mg" 'BEGIN {
    printf "%-10s %-14s %9.2f %11.1f\n", f, "planora-cli", tp, mp / 1024
    printf "%-10s %-14s %9.2f %11.1f\n", f, "gdal_translate", tg, mg / 1024
    printf "%-10s time ratio %.2f, memory ratio %.2f (planora / gdal_translate)\n", f, tp / tg, mp / mg }'
done
