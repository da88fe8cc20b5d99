#!/usr/bin/env bash
# Fresh machine: install the packages, build, and start the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/src/html-editor
