#!/usr/bin/env bash
# Whole processes side by side with the peers (bench/procesy.cpp): render
# against gdal_rasterize, load-object of a GPS list against cs2cs, convert
# --batch against cs2cs. Prints each pair's processor seconds, wall seconds
# and the ratios. Usage: scripts/bench_procesy.sh [build-dir] [data-dir]
# (the data, about 300 MB, is made once in data-dir and kept there).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
dane="${2:-$build/bench-dane}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target bench_procesy planora-cli >/dev/null
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/bench_procesy" --dane="$dane" --benchmark_format=json \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, sys
b = {x["name"].split("/")[0]: x for x in json.load(open(sys.argv[1]))["benchmarks"] if "error_occurred" not in x}
def wall(x): return x["real_time"] / (1000 if x["time_unit"] == "ms" else 1e9)
pary = [("BM_Render", "BM_GdalRasterize", "render 1.2M elements, 1600x1000 PNG", "gdal_rasterize, GeoTIFF"),
        ("BM_LoadObject", "BM_Cs2csGps", "load-object, 1M GPS points", "cs2cs, same points"),
        ("BM_ConvertBatch", "BM_Cs2csPlaskie", "convert --batch, 1M points", "cs2cs, same points")]
for a, p, na, np in pary:
    if a not in b or p not in b:
        print(f"{na}: not measured (a program is missing)")
        continue
    x, y = b[a], b[p]
    print(f"{na:38s} cpu {x['cpu_s']:6.2f} s  wall {wall(x):6.2f} s")
    print(f"{np:38s} cpu {y['cpu_s']:6.2f} s  wall {wall(y):6.2f} s")
    print(f"{'':38s} ratio planora/peer: cpu {x['cpu_s']/y['cpu_s']:.2f}, wall {wall(x)/wall(y):.2f}")
PY
