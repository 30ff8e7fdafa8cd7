#!/usr/bin/env bash
# Installs the Debian packages Sailtally needs to build and run, and with --tests also what only
# the tests need. Safe to run again.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
    libsqlite3-dev libxml2-dev libxslt1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    chromium
)
# The spreadsheet test opens the program's spreadsheet in LibreOffice Calc; the print tests read
# the printed pages with poppler's tools.
TEST_PACKAGES=(libreoffice-calc-nogui poppler-utils)

if [ "${1:-}" = "--tests" ]; then PACKAGES+=("${TEST_PACKAGES[@]}"); fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
