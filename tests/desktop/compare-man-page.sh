#!/usr/bin/env bash
# Checks a manual page against its program's --help, both ways, so that
# neither can change without the other: every entry of --help (a command with
# its arguments, its summary, an option) stands in the page, and every term
# the page lists (.TP followed by .B) is one --help still offers.
set -euo pipefail
program=$1
page=$2

# The page's source as plain words: no font changes, dashes as typed, runs of
# blanks as one space.
plain_page=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\&//g' -e 's/[[:space:]]\+/ /g' "$page")
help=$("$program" --help | sed -e 's/[[:space:]]\+/ /g')

failures=0
fail() {
  echo "$page: $1" >&2
  failures=$((failures + 1))
}

# An indented --help line is an entry; where a gap of two blanks splits it,
# the term before the gap is what the page must show.
while IFS= read -r line; do
  entry=$(sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]\{2,\}.*//' <<<"$line" | sed -e 's/[[:space:]]\+/ /g')
  [ -n "$entry" ] || continue
  grep -qF -- "$entry" <<<"$plain_page" || fail "--help offers \"$entry\", the page does not"
done < <("$program" --help | grep '^[[:space:]]')

while IFS= read -r term; do
  grep -qF -- "$term" <<<"$help" || fail "the page lists \"$term\", --help does not"
done < <(grep -A1 '^\.TP' "$page" | grep '^\.B ' | sed -e 's/^\.B //' -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/[[:space:]]\+/ /g')

if [ "$failures" -ne 0 ]; then
  echo "$failures difference(s) between $(basename "$program") --help and $page" >&2
  exit 1
fi
echo "$page agrees with $(basename "$program") --help"
