#!/usr/bin/env bash
# The countdowns on the walk's road run one way: the walk's chapters that
# show them (the money tree on the home scene, the event tiers, the cash
# tree of the recharge, a guide's home) walked against the stand-in, whose
# replies carry the client's own time; the client's message log names every
# countdown whose digits went up while its clock stood behind the time of
# the digits before, and there must be none.
set -euo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
. "$source_dir/scripts/start-devserver.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
chapters=home,home-services,recharge,event-tiers,guide-skills
start_devserver "$devserver" "$devdata" "$work" --walk story-map --clock 12:05:00
"$client" --server "$devserver_url" --data-dir "$work/data" --chapter "$chapters" >"$work/client.out" \
    2>"$work/client.err" || { tail -n 20 "$work/client.out" "$work/client.err"; exit 1; }
grep -q "^walked: the login road, then the chapters ${chapters//,/, }$" "$work/client.out" \
    || { tail -n 5 "$work/client.out"; exit 1; }
if grep "countdown rose" "$work/data/client.log"; then
    echo "countdowns went up as the clock went back"
    exit 1
fi
echo "countdowns ok: $chapters"
