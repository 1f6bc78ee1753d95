#!/usr/bin/env bash
# Runs one of the desktop's validators over the shipped files. A machine
# without the validator skips the check (exit 77, CTest's skip) and says how
# to get it.
set -euo pipefail
tool=$1
shift
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is not installed: skipped (scripts/setup-debian.sh installs it)."
  exit 77
fi
"$tool" "$@"
