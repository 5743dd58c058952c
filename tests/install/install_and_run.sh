#!/usr/bin/env bash
# Installs a build into a scratch prefix with `cmake --install` and runs the
# installed program from another folder (run_installed.sh); also checks that
# the desktop entry and every icon size are where desktops look for them:
#   tests/install/install_and_run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
"$here/check_layout.sh" "$prefix"
"$here/run_installed.sh" "$prefix/bin/blockpuzzle"
