#!/usr/bin/env bash
# DXF export benchmark: Planora's export of 1,000,000 elements against ogr2ogr
# writing the same geometries from a GeoPackage. Prints both times, MB/s and
# the ratio. Usage: scripts/bench_dxf.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target bench_dxf >/dev/null
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/bench_dxf" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, sys
b = {x["name"]: x for x in json.load(open(sys.argv[1]))["benchmarks"] if "error_occurred" not in x}
def ms(x): return x["real_time"] if x["time_unit"] == "ms" else x["real_time"] / 1e6
def mbs(x): return x.get("bytes_per_second", 0) / 1e6
ours = next(v for k, v in b.items() if k.startswith("BM_EksportDxf"))
cpu_ours = ours["cpu_time"] / (1 if ours["time_unit"] == "ms" else 1e6) / 1000
print(f"planora export : {ms(ours):9.1f} ms  {ours['MB']:7.1f} MB  {mbs(ours):7.1f} MB/s  cpu {cpu_ours:.2f} s")
for k, v in b.items():
    if not k.startswith("BM_Ogr2ogr"): continue
    arc = "90-degree arc step" if k.endswith("/1/") or "/1/" in k else "default arc step"
    print(f"ogr2ogr ({arc:18s}): {ms(v):9.1f} ms  {v['MB']:7.1f} MB  {mbs(v):7.1f} MB/s  cpu {v['cpu_s']:.2f} s"
          f"  ratio {ms(v)/ms(ours):.1f}x wall, {v['cpu_s']/cpu_ours:.1f}x cpu")
PY
