#!/usr/bin/env bash
# docs/walk.md against a whole walk: its chapters ("### NAME") are the walk's
# in road order, each with the screens the walk's code says its steps wait for
# (the "chapter NAME: SCREEN..." lines of the client's message log), in that order.
#   walk_doc.sh DOC CLIENT_LOG
set -euo pipefail
doc=$1 out=$2

# "NAME SCREEN SCREEN ..." a line, one per chapter of the page.
documented=$(awk '
    /^## / && name != "" { print line; name = "" }
    /^### / { if (name != "") print line; name = $2; line = name; screens = 0; next }
    /^Screens:/ { screens = 1 }
    screens && /^$/ { screens = 0 }
    screens {
        rest = $0
        while (match(rest, /`[^`]+`/)) {
            line = line " " substr(rest, RSTART + 1, RLENGTH - 2)
            rest = substr(rest, RSTART + RLENGTH)
        }
    }
    END { if (name != "") print line }' "$doc")
walked=$(sed -n 's/^chapter \([^:]*\): */\1 /p' "$out" | sed 's/ $//')
if [ "$documented" != "$walked" ]; then
    diff <(echo "$documented") <(echo "$walked") | sed 's/^</docs\/walk.md:/; s/^>/the walk:    /'
    exit 1
fi

