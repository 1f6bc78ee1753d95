#!/usr/bin/env bash
# The file types the launcher claims, the types the MIME package defines and
# the types the AppStream data provides must be the same list: a type missing
# from one of them leaves "open with" or the software centre without it.
set -euo pipefail
desktop=$1
mime=$2
metainfo=$3

claimed=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
defined=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime" | sort)
provided=$(sed -n 's/.*<mediatype>\([^<]*\)<\/mediatype>.*/\1/p' "$metainfo" | sort)

status=0
if [ "$claimed" != "$defined" ]; then
  echo "The launcher's MimeType differs from the MIME package:" >&2
  diff <(echo "$claimed") <(echo "$defined") >&2 || true
  status=1
fi
if [ "$claimed" != "$provided" ]; then
  echo "The launcher's MimeType differs from the AppStream mediatypes:" >&2
  diff <(echo "$claimed") <(echo "$provided") >&2 || true
  status=1
fi
[ "$status" -eq 0 ] && echo "$(echo "$claimed" | wc -l) file types registered alike in all three files"
exit "$status"
