#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent: nothing is
# fetched when all packages are present; the package lists are refreshed once otherwise.
set -euo pipefail
pkgs=(g++ cmake ninja-build qt6-base-dev libqt6sql6-sqlite libgl-dev libcurl4-openssl-dev
      libzip-dev libzint-dev libpugixml-dev libsodium-dev libgtest-dev libgmock-dev
      libbenchmark-dev fonts-liberation2 sqlite3 python3-pyftpdlib python3-aiosmtpd openssl
      poppler-utils zbar-tools libreoffice-writer-nogui libreoffice-calc-nogui)
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
