#!/usr/bin/env bash
# Fresh machine: install the packages, build, and run every test: unit and window tests on
# Qt's offscreen platform, the script corpus, and the real-window scenarios under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
ctest --output-on-failure --timeout 1200 "$@"
