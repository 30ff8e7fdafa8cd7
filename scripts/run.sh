#!/usr/bin/env bash
# Installs what Sailtally needs, builds it and starts it on its default data file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/sailtally "$@"
