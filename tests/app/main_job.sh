#!/usr/bin/env bash
# The client's main job against the server stand-in, as scripts/run does it:
# data archives loaded, init request answered, the player reported.
set -euo pipefail
devserver=$1 client=$2 devdata=$3
work=$(mktemp -d)
"$devserver" --port 0 --cdn-root "$devdata" >"$work/devserver.out" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^vossa-devserver listening on \(.*\)$/\1/p' "$work/devserver.out")
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { cat "$work/devserver.out"; exit 1; }
"$client" --server "$url/" --data-dir "$work/data" --screenshot "$work/shots" >"$work/client.out" 2>"$work/client.err" \
  || { tail -20 "$work/client.out" "$work/client.err"; exit 1; }
grep -q "^tables parsed: [1-9]" "$work/client.out"
grep -q "^player: level 9, .* cards, .* item stacks$" "$work/client.out"
ls "$work/shots"/*.png >/dev/null
echo "main job ok: $(grep '^player:' "$work/client.out")"
