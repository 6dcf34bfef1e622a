#!/usr/bin/env bash
# Printing benchmark: Planora's print of a 1,000,000-element drawing fitted to
# an A0 page into a PDF against "librecad dxf2pdf" printing the DXF export of
# the same drawing to the same paper. Prints both times, PDF sizes and ratios.
# Usage: scripts/bench_druk.sh [build-dir]   (needs the Debian package librecad)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target bench_druk >/dev/null
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/bench_druk" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null 2>&1
python3 - "$json" <<'PY'
import json, sys
b = {x["name"].split("/")[0]: x for x in json.load(open(sys.argv[1]))["benchmarks"] if "error_occurred" not in x}
def s(x): return x["real_time"] / (1000 if x["time_unit"] == "ms" else 1e9)
def cpu(x): return x["cpu_time"] / (1000 if x["time_unit"] == "ms" else 1e9)
for k, opis in (("BM_DrukujPdf", "planora print"), ("BM_DrukujPdfZOpisami", "planora + 200k labelled points")):
    if k in b:
        print(f"{opis:32s}: {s(b[k]):7.1f} s wall  {cpu(b[k]):6.1f} s cpu  {b[k]['MB']:6.1f} MB")
if "BM_LibreCad" in b and "BM_DrukujPdf" in b:
    l, p = b["BM_LibreCad"], b["BM_DrukujPdf"]
    print(f"{'librecad dxf2pdf':32s}: {s(l):7.1f} s wall  {l['cpu_s']:6.1f} s cpu  {l['MB']:6.1f} MB")
    print(f"ratio (librecad / planora): {s(l)/s(p):.1f}x wall, {l['cpu_s']/cpu(p):.1f}x cpu, {l['MB']/p['MB']:.2f}x PDF size")
else:
    print("librecad dxf2pdf: not run (is the librecad package installed?)")
PY
