#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is missing.
set -euo pipefail
PKGS=(build-essential cmake pkg-config ccache
      qt6-base-dev qt6-base-dev-tools libgl-dev
      libproj-dev proj-data proj-bin libtiff-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation xvfb xauth
      gdal-bin qt6-translations-l10n poppler-utils
      qt6-image-formats-plugins)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
