#!/usr/bin/env bash
# The client's main job against the server stand-in, as scripts/run does it:
# the publisher's splash, the login screen, the welcome page closed, enter
# pressed on the account panel, the data archives loaded behind the loading panel, the
# init request answered, the player reported, the main shell's tabs walked
# (the arena refused below its level), one screenshot per screen passed. With --window the same job runs in a window on a virtual X display.
set -euo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
mode=${5:-headless}
. "$source_dir/scripts/start-devserver.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
# new-player: the stand-in's full server and a new account, walked through the
# server choice, the queue, naming and the first card (as scripts/run does).
stand_in=()
[ "$mode" = new-player ] && stand_in=(--newenter full-then-new)
start_devserver "$devserver" "$devdata" "$work" "${stand_in[@]}"

run=("$client" --server "$devserver_url" --data-dir "$work/data" --screenshot "$work/shots")
[ "$mode" = new-player ] && run+=(--new-player)
if [ "$mode" = window ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is missing (Debian package xvfb): skipped"
        exit 77
    fi
    # SDL and the X libraries keep process-wide allocations until exit.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    run=(xvfb-run --auto-servernum --server-args="-screen 0 800x1000x24" "${run[@]}" --window --walk)
fi
"${run[@]}" >"$work/client.out" 2>"$work/client.err" || { tail -n 20 "$work/client.out" "$work/client.err"; exit 1; }
grep -q "^tables parsed: [1-9]" "$work/client.out"
grep -q "^player: level 9, .* cards, .* item stacks$" "$work/client.out"
# The new player's first card joins the player's cards.
[ "$mode" != new-player ] || grep -q "^player: level 9, .*, 7 cards, " "$work/client.out"
# In the order taken: past 99 pictures the numbers grow a digit.
shots=$(cd "$work/shots" && ls -v | tr '\n' ' ')
grep -q "^main shell walked: " "$work/client.out"
expected="01-splash.png 02-login.png 03-welcome.png 04-account.png 05-loading.png 06-home.png 07-heroines.png 08-market.png 09-arena-refused.png 10-encounter.png 11-vip.png "
[ "$mode" = new-player ] &&
    expected="01-splash.png 02-login.png 03-welcome.png 04-account.png 05-server-choice.png 06-account.png 07-queue.png 08-loading.png 09-naming.png 10-first-card.png 11-home.png 12-heroines.png 13-market.png 14-arena-refused.png 15-encounter.png 16-vip.png "
[ "${shots#"$expected"}" != "$shots" ] || { echo "screenshots: $shots"; exit 1; }
# The home's walk: each of its screens once at least (the home between them too).
grep -q "^home walked: " "$work/client.out"
for screen in home-next-page home-harvest home-skill-drawer home-mines-refused home-bag home-menu home-friends \
    home-help home-stronger home-recharge home-codex home-chat home-rewards home-maid home-chests home-furnace \
    home-daily home-mail home-stable home-skills; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# Then the heroine screens: the line-up tab, the second card, the view tab, the
# line-up window with the deploy choice, and a weapon put on the second card.
for screen in heroines heroines-page2 heroines-view lineup-window deploy-choice lineup-done equip-choice \
    heroines-weapon; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# Then the codex: an entry and the reward window of its claim.
for screen in codex-entry codex-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# Then the card windows: details, the view window, a level-up by devouring and an evolution.
for screen in card-details card-view heroines-levelup fodder-choice fodder-chosen levelup-fodder levelup-done \
    evolve-choice heroines-evolve evolve-unload card-obtained evolve-overview; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The home windows' walk: the gift code pasted and redeemed through the menu.
for screen in home-cdkey home-cdkey-pasted home-cdkey-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
echo "main job ok ($mode): $(grep '^player:' "$work/client.out")"
