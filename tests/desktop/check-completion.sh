#!/usr/bin/env bash
# The bash completion offers exactly the commands savorbridge-cli --help
# lists, and loads in a plain bash (no bash-completion package) without error.
set -euo pipefail
program=$1
completion=$2

listed=$("$program" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort)
offered=$(sed -n 's/^ *local commands="\([^"]*\)"/\1/p' "$completion" | tr ' ' '\n' | sort)
if [ "$listed" != "$offered" ]; then
  echo "$completion offers other commands than --help lists:" >&2
  diff <(echo "$offered") <(echo "$listed") >&2 || true
  exit 1
fi
bash -c "source '$completion' && complete -p savorbridge-cli" >/dev/null
echo "$completion completes the $(echo "$listed" | wc -l) commands of --help"
