#!/usr/bin/env bash
# Builds Planora (Release) and starts the editor: ./run.sh [document.plr]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh" --target planora
exec "$here/build/bin/planora" "$@"
