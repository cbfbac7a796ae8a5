#!/usr/bin/env bash
# The client's main job against the server stand-in, as scripts/run does it:
# the publisher's splash, the data archives loaded behind the busy mask, the
# init request answered, the player reported, the main shell's tabs walked
# (the arena refused below its level), one screenshot per screen passed. With --window the same job runs in a window on a virtual X display.
set -euo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
mode=${5:-headless}
. "$source_dir/scripts/start-devserver.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
start_devserver "$devserver" "$devdata" "$work"

run=("$client" --server "$devserver_url" --data-dir "$work/data" --screenshot "$work/shots")
if [ "$mode" = window ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is missing (Debian package xvfb): skipped"
        exit 77
    fi
    # SDL and the X libraries keep process-wide allocations until exit.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    run=(xvfb-run --auto-servernum --server-args="-screen 0 800x1000x24" "${run[@]}" --window --walk)
fi
"${run[@]}" >"$work/client.out" 2>"$work/client.err" || { tail -20 "$work/client.out" "$work/client.err"; exit 1; }
grep -q "^tables parsed: [1-9]" "$work/client.out"
grep -q "^player: level 9, .* cards, .* item stacks$" "$work/client.out"
shots=$(cd "$work/shots" && ls | tr '\n' ' ')
grep -q "^main shell walked: " "$work/client.out"
expected="01-splash.png 02-loading.png 03-home.png 04-heroines.png 05-market.png 06-arena-refused.png 07-encounter.png 08-vip.png "
[ "${shots#"$expected"}" != "$shots" ] || { echo "screenshots: $shots"; exit 1; }
# The home's walk: each of its screens once at least (the home between them too).
grep -q "^home walked: " "$work/client.out"
for screen in home-next-page home-harvest home-skill-drawer home-mines-refused home-bag home-menu home-friends \
    home-help home-stronger home-recharge home-codex home-chat home-rewards home-maid home-chests home-furnace \
    home-daily home-mail home-stable home-skills; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The home windows' walk: the gift code pasted and redeemed through the menu.
for screen in home-cdkey home-cdkey-pasted home-cdkey-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
echo "main job ok ($mode): $(grep '^player:' "$work/client.out")"
