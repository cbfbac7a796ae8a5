#!/usr/bin/env bash
# The client's main job against the server stand-in, as scripts/run does it:
# the publisher's splash, the login screen, the welcome page closed, enter
# pressed on the account panel, the data archives loaded behind the loading panel, the
# init request answered, the player reported, then the walk's chapters (each
# from the starting state the stand-in sets, taken in through the refresh
# after a long background), one screenshot per screen passed. new-player is
# scripts/run's own walk (scripts/walk.sh), run both without pictures (its exit
# status, the road's lines and the summary, a short terminal) and with them;
# it also walks one chapter alone and compares its pictures with the whole
# walk's. With --window the same job runs in a window on a virtual X display,
# on the real clock: the login road and a few chapters that cover the kinds
# of screen (scenes and tabs, windows and typing, a battle with its stories,
# lists and choosers, the chat's scrolled panel).
set -euo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
mode=${5:-headless}
. "$source_dir/scripts/walk.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
window_chapters=main-shell,home-windows,story-map,card-windows,chat

if [ "$mode" = new-player ]; then
    # The bare command: no pictures. It must end well and say so briefly.
    status=0
    run_walk "$devserver" "$devdata" "$work" "$client" "$work/bare-data" >"$work/bare.out" 2>"$work/bare.err" \
        || status=$?
    [ "$status" -eq 0 ] || { echo "the walk without pictures exited $status"; tail -n 20 "$work/bare.out" \
        "$work/bare.err"; exit 1; }
    chapters=$(sed -n 's/^walked: the login road, then the chapters //p' "$work/bare.out" | tr ',' '\n' | grep -c .)
    [ "$chapters" -gt 40 ] || { echo "the walk without pictures walked $chapters chapters"; exit 1; }
    grep -q "^walk done: $chapters chapters, [0-9]* frames; the message log is $work/bare-data/client.log$" \
        "$work/bare.out" || { echo "no summary: $(tail -n 3 "$work/bare.out")"; exit 1; }
    grep -q "^login road [0-9.]* s$" "$work/bare.out" || { echo "no line for the login road"; exit 1; }
    # One line per chapter, in order, numbered in the list.
    [ "$(grep -c "^\[[0-9]*/$chapters\] [a-z0-9-]* [0-9.]* s$" "$work/bare.out")" -eq "$chapters" ] \
        || { echo "chapter lines: $(grep '^\[' "$work/bare.out" | head -5)"; exit 1; }
    grep -q "^\[$chapters/$chapters\] " "$work/bare.out" || { echo "the last chapter's line is missing"; exit 1; }
    lines=$(cat "$work/bare.out" "$work/bare.err" | wc -l)
    [ "$lines" -lt 200 ] || { echo "the walk without pictures wrote $lines lines"; exit 1; }
    # The full message log went to the file.
    grep -q "GetUserInitHandler" "$work/bare-data/client.log" || { echo "no requests in the message log"; exit 1; }
    run=(run_walk "$devserver" "$devdata" "$work" "$client" "$work/data" --screenshot "$work/shots")
else
    # The returning player on the stand-in as the walk runs it.
    start_devserver "$devserver" "$devdata" "$work" --walk story-map --clock 12:05:00
    run=("$client" --server "$devserver_url" --data-dir "$work/data" --screenshot "$work/shots")
fi
if [ "$mode" = window ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is missing (Debian package xvfb): skipped"
        exit 77
    fi
    # SDL and the X libraries keep process-wide allocations until exit.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    run=(xvfb-run --auto-servernum --server-args="-screen 0 800x1000x24" "${run[@]}" --window --walk
        --chapter "$window_chapters")
fi
"${run[@]}" >"$work/client.out" 2>"$work/client.err" || { tail -n 20 "$work/client.out" "$work/client.err"; exit 1; }
grep -q "^tables parsed: [1-9]" "$work/client.out"
# The returning player is the established one; the new player's init reply
# comes from the account its naming and first card made.
[ "$mode" = new-player ] || grep -q "^player: level 9, .* cards, .* item stacks$" "$work/client.out"
grep -q "^player: level [0-9]*, .* cards, .* item stacks$" "$work/client.out"
# In the order taken (past 99 the numbers have three digits); a chapter's
# pictures carry its name.
shots=$(cd "$work/shots" && ls -- *.png | sort -n | tr '\n' ' ')
# The index shows every picture, in the order taken.
indexed=$(grep -o '<img src="[^"]*"' "$work/shots/index.html" | sed 's/<img src="//; s/"$//' | tr '\n' ' ')
[ "$indexed" = "$shots" ] || { echo "index.html: $indexed"; echo "pictures: $shots"; exit 1; }
if [ "$mode" = window ]; then
    grep -q "^walked: the login road, then the chapters ${window_chapters//,/, }$" "$work/client.out"
else
    grep -q "^walked: the login road, then the chapters " "$work/client.out"
fi
# The market under the arena's refusal, as the encounter's tab is pressed, is
# passed under a text left over from the press before: no picture of its own.
chapter=(main-shell-home main-shell-heroines main-shell-market main-shell-arena-refused main-shell-encounter
    main-shell-vip)
if [ "$mode" = new-player ]; then
    # The new player's road; then the tutorial followed step by step, each
    # pointed step pictured in order (the first step's skip warning
    # continued, the battles, the free audition, the line-up, the chest and
    # its item, the forge, the weapon slot and the final dialogue) among the
    # screens it passes, whose pictures depend on the replies' pace; then the
    # system menu's account switch to the established player, who comes back
    # by the returning player's road.
    # The login screen stands under the busy indicator until the welcome page
    # covers it: no picture of its own.
    road=(splash welcome account server-choice account queue loading naming first-card first-card-settled home)
    steps=(tutorial-1001-btn_qiyu tutorial-warning tutorial-1002-ItemFuben tutorial-1003-btn_tiaozhan
        tutorial-1005-btn_meiren tutorial-1006-btn_xuanxiu tutorial-1007-btn_haixuan tutorial-1008-btn_chouqu
        tutorial-1009-chouqu tutorial-1011-btn_close tutorial-1012-btn_close tutorial-1013-btn_buzhen
        tutorial-1014-buzhenItem2 tutorial-1015-btn_choose tutorial-1016-btn_queding tutorial-1017-btn_qiyu
        tutorial-1018-ItemFuben tutorial-1019-btn_tiaozhan tutorial-1022-ItemFuben tutorial-1023-btn_tiaozhan
        tutorial-1025-btn_goumai tutorial-1026-btn_queding tutorial-1027-btn_chushou tutorial-1028-btn_queding
        tutorial-1029-ItemFuben tutorial-1030-btn_tiaozhan tutorial-1033-btn_dongfu tutorial-1034-btn_1
        tutorial-1035-btn_2 tutorial-1036-btn_dazao tutorial-1037-btn_meiren tutorial-1038-pos_wuqi
        tutorial-1039-btn_choose tutorial-1040-btn_qiyu tutorial-1041-done)
    back=(home home-menu welcome account loading home)
    # The pictures' names in order, without their numbers.
    names=() passed=() n=0
    for shot in $shots; do names+=("${shot#*-}"); done
    for name in "${road[@]}"; do
        [ "${names[$n]:-}" = "$name.png" ] || { echo "road at $((n + 1)): $shots"; exit 1; }
        n=$((n + 1))
    done
    while [ $n -lt ${#names[@]} ] && [ "${names[$n]}" != home-menu.png ]; do
        case ${names[$n]} in tutorial-*) passed+=("${names[$n]%.png}") ;; esac
        n=$((n + 1))
    done
    [ "${passed[*]}" = "${steps[*]}" ] || { echo "the tutorial's steps: ${passed[*]}"; exit 1; }
    n=$((n - 1))
    for name in "${back[@]}" "${chapter[@]}"; do
        # After the switch the login screen stands only until the channel's
        # session check, begun before the restart, is in: a few frames, one
        # on a loaded machine, too short for a settled picture. The walk
        # waits for it (its step fails if the road does not pass it).
        [ "$name" = login ] && [ "${names[$n]:-}" != login.png ] && continue
        [ "${names[$n]:-}" = "$name.png" ] || { echo "road's end at $((n + 1)): $shots"; exit 1; }
        n=$((n + 1))
    done
else
    road=(splash welcome account loading home)
    expected="" n=0
    for name in "${road[@]}" "${chapter[@]}"; do
        n=$((n + 1))
        expected+="$(printf %02d $n)-$name.png "
    done
    [ "${shots#"$expected"}" != "$shots" ] || { echo "screenshots: $shots"; exit 1; }
fi
# The whole walk's chapters (a window walks only a few of them).
if [ "$mode" != window ]; then
# docs/walk.md names the walk's chapters in road order and the screens each waits for.
bash "$source_dir/tests/app/walk_doc.sh" "$source_dir/docs/walk.md" "$work/data/client.log" || exit 1
# The home's walk: each of its screens once at least (the home between them too).
for screen in home-next-page home-harvest home-skill-drawer home-mines-refused home-bag home-menu home-friends \
    home-help home-stronger home-recharge home-codex home-maid home-chests home-furnace \
    home-stable home-skills home-guild-refused; do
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
# Then the card draw: the hub, the six-card pick through a pick and a new batch, the
# open-audition ten-draw, the premium draw free, its card and its ten-draw short of cash.
for screen in draw-hub draw-pick draw-pick-card draw-pick-picked draw-pick-new-batch draw-ten draw-premium \
    draw-premium-card draw-premium-ten-prompt; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The home windows' walk: the gift code pasted and redeemed through the menu.
for screen in home-cdkey home-cdkey-pasted home-cdkey-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The home's service windows: the level-up of the bag's pills (their text
# rises over it), the stamina window through the help, the maid's flowers
# and her favour's cooldown.
for screen in home-levelup home-stamina home-maid-flowers home-maid-cooldown; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The story map's walk: the stage window, the fight with its two stories, the
# victory with the chest for sale bought and its item sold, the free chest and
# the chapter-cleared prompt, a defeat with get-stronger, the sweep, the reset prompt.
for screen in encounter-stages stage-window story-start battle battle-skip battle-clothes story-end stage-victory \
    chest-for-sale chest-buy-confirm chest-item item-sell-confirm item-sold level-up chest-free chest-reward \
    chapter-cleared encounter-map2 stage-window-passed stage-defeat defeat-stronger sweep sweep-done reset-prompt; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The tower from the encounter map: one floor's battle, the next floor, a
# sweep target typed too high and refused, a sweep cancelled with its rewards
# claimed, a reset; then the world bosses
# from the home's marker: a boost, a challenge's battle, the clearing dialog.
for screen in tower tower-floors tower-ranking tower-result tower-next tower-floor2 tower-sweep-setup \
    tower-sweep-refused tower-sweeping tower-cancel-dialog tower-sweep-rewards tower-reset boss-list boss-page2 boss-heroines \
    boss-ranking boss-reward boss-attack boss-boosted boss-cooling boss-clear-dialog; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The adventure from the encounter map: the chapter and stage windows, two
# trials on the wheel (the second a chest), a courage purchase, and a boss
# battle with its result over the stage window.
for screen in adventure-chapters adventure-stages adventure-wheel-spinning adventure-wheel-stopped adventure-chest \
    adventure-courage adventure-courage-confirm adventure-courage-bought adventure-battle adventure-boss-result; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The equipment from the home's drawer: the list and its clothes, the dodge
# cloak's refused strengthen, a weapon's success and six-level crit, the
# re-roll window into the refining, two spare pieces chosen and refined.
for screen in equipment-list equipment-list-clothes equipment-no-strengthen equipment-strengthen \
    equipment-strengthened equipment-crit equipment-reroll equipment-refining refining-choice refining-chosen \
    refining-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The chat from the home's chat button: the world panel, the guild tab
# refused, a banned word refused, a line sent, a stranger added, the help.
for screen in chat-world chat-guild-refused chat-banned-word chat-sent chat-friend-added chat-help; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The events from the home carousel: the hub on its stamina page, a claim,
# the worship page with its reward window, the last page.
for screen in event-hub event-stamina-claimed event-worship event-worship-reward event-hub-last; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The skills: a card's slot, its choice with the toggle, a spare skill armed;
# the list, a sale, an upgrade with three fodder skills (the bar mid-way, the
# redraw) and a second upgrade that the stand-in fails.
for screen in skill-slot skill-choice skill-choice-unarmed skill-armed skill-list skill-sell-confirm skill-sold \
    skill-upgrade skill-fodder-choice skill-fodder-chosen skill-upgrade-bar skill-upgraded skill-upgrade-failed; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The mail from the home's mail button: the mailbox, the system and reward
# mails confirmed, the player's mail answered, a mail past 32 bits refused.
for screen in mailbox mail-system mail-reward mail-reward-received mail-player mail-message mail-message-empty \
    mail-message-sent mail-not-handled; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The mounts: the stable's pages, slot 2 fitted through the choice, slot 3
# unlocked and slot 4 refused, slot 1's level-up failed then succeeded; the
# mount list's refused and confirmed releases.
for screen in stable stable-slot2 mount-choice stable-slot2-filled stable-unlock-confirm stable-unlocked \
    stable-unlock-refused mount-levelup mount-levelup-failed mount-levelup-success mount-list \
    mount-release-refused mount-release-confirm mount-released; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The arena: its tab, the chest claimed and the chest list, a challenge
# through its cooldown to a victory, the arena after it; the skill compose's
# plunder door, two batches of targets and a plunder won.
for screen in arena arena-chest arena-chests arena-cooldown arena-victory arena-after plunder-targets \
    plunder-batch plunder-victory; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The card slot on the line-up: the weapon's detail, a copper re-roll and
# its proposal kept, the other card's weapon asked for and armed, then removed.
for screen in equip-slot-detail equip-reroll equip-reroll-proposal equip-reroll-kept equip-slot-choice \
    equip-slot-confirm equip-slot-armed equip-slot-removed; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The forge from the home's drawer: its weapons and second weapon, the
# accessories with a short recipe refused, the first material's sources and
# its stage lit on the map, a forged weapon in flight; the skill compose,
# its third kind, a kind short of a fragment, a compose in flight.
for screen in forge forge-page2 forge-accessory forge-short material-sources \
    material-sources-stage forge-flight skill-compose skill-compose-page3 \
    skill-compose-missing skill-compose-flight; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The guild: its list from the home's cell, a search, an application, a
# guild's details, the founding window and the hub its founding opens.
for screen in guild-list guild-list-search guild-list-applied guild-details guild-create guild-hub; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The recharge from the home: a tier bought, the VIP levels and their reward,
# the window after the reply, the gift packs and a claim, the cash tree.
for screen in recharge vip-levels vip-daily-reward recharge-paid recharge-gift-packs recharge-gift-pack-claimed \
    recharge-cash-tree recharge-cash-tree-repeat; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The events' rewards: the hub's recharge and level-race tiers claimed and
# refused, the merchant's exchange and fill-up, the growth plan bought and a
# row claimed.
for screen in event-recharge event-recharge-reward event-recharge-refused event-level event-level-reward \
    merchant merchant-reward merchant-filled growth-plan growth-plan-bought growth-plan-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The furnace from the home: a card chosen and melted; the mystery shop after
# its fetch, a buy, a goods beyond the souls, a refresh; the souls back on the
# furnace; the fragment tab and a card composed.
for screen in furnace furnace-chooser furnace-card-chosen furnace-melting furnace-melted mystery-shop \
    mystery-shop-confirm mystery-shop-bought mystery-shop-short mystery-shop-refreshed furnace-souls \
    furnace-fragments furnace-card-obtained; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The wishes from the bag's stone: a fragment pinned through a slot's chooser,
# one wish's marquee and result, five wishes' blink and result; the furnace's
# conversion: both choosers, the odds, a failed and a successful conversion.
for screen in wishes wish-chooser wish-placed wish-marquee wish-result wish-blink wish-five-result \
    conversion conversion-main-chooser conversion-main conversion-minor-chooser conversion-odds \
    conversion-failed conversion-success; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The rewards from the home: the login days under the banner, a claimed day's
# gift pack, the level tab's one-key claim; the daily tasks, a chest's reward
# and a quest's jump to the encounter map.
for screen in rewards-login rewards-pack rewards-level rewards-onekey daily-tasks daily-chest-reward daily-jump; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The event games from the hub: the wheel's spin, shine and prize, the reels
# rolling, stopped and their win, the flip dealt, gathered, picked and drawn
# out, the scratch card revealing and its prizes.
for screen in event-wheel event-wheel-spinning event-wheel-shine event-wheel-reward event-reels-rolling \
    event-reels-stopped event-reels-reward event-flip-dealt event-flip-gathered event-flip-picked event-flip-all \
    event-scratch event-scratch-revealing event-scratch-reward; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The gold mines from the home: the areas, the closed one refused, the rules,
# the field, the player's mine and its harvest, a free mine occupied through
# the dialog, another's mine plundered with its reward, the log and a collection.
for screen in mine-areas mine-area-refused mine-rules mine-field mine-own mine-harvest mine-free \
    mine-occupy-confirm mine-other mine-plunder-reward mine-log mine-log-collect; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The rankings from the arena: the level board, a worship's reward and its
# refused repeat, the other boards, the player hidden; the prestige exchange,
# a good bought to its limit and the list after it.
for screen in ranking-level ranking-reward ranking-done ranking-arena ranking-liansheng ranking-tuhao \
    ranking-hidden prestige prestige-reward prestige-limit; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The guild hub of a led guild: the chat door, the members and the review,
# an expel, the leader's tools, the level-ups, the hall and the temple.
for screen in guild-hub guild-chat guild-members guild-review guild-expel-confirm guild-expel guild-manage \
    guild-disband-confirm guild-disband-refused guild-notice guild-levelup guild-levelup-short guild-hall \
    guild-hall-donated guild-temple guild-temple-reward guild-temple-preview; do
    case " $shots" in *"-guild-hub-$screen.png "*) ;; *) echo "no guild-hub $screen in: $shots"; exit 1 ;; esac
done
# The friends from the home: a gift collected and tapped again, the add
# window untyped, a random name added, a friend deleted.
for screen in friends friends-gift friends-gift-done friends-add-empty friends-added friends-deleted; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The recruitment from the system menu: the code copied, a wrong and a right
# code, the level rewards and a claim, the recharge tab.
for screen in recruit recruit-copied recruit-wrong-code recruit-bound recruit-rewards-level recruit-claimed \
    recruit-rewards-recharge; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The guild shop from the hub: the treasures and the everyday goods; the red packets.
for screen in guild-shop-treasures guild-shop-items guild-redpackets guild-redpacket-claimed; do
    case " $shots" in *"-guild-shop-$screen.png "*) ;; *) echo "no guild-shop $screen in: $shots"; exit 1 ;; esac
done
# The guild war's three phases from the hub.
for pair in signup:guild-war-signup signup:guild-war-rules signup:guild-war-signed battle:guild-war-battle \
    battle:guild-war-report rewards:guild-war-rewards rewards:guild-war-claimed; do
    chapter=guild-war-${pair%%:*} screen=${pair#*:}
    case " $shots" in *"-$chapter-$screen.png "*) ;; *) echo "no $chapter $screen in: $shots"; exit 1 ;; esac
done
# The market: the item shop, a pill bought, the gift packs, the VIP 1 pack
# used, the group buy, the points shop.
for screen in market-items market-buy-confirm market-bought market-gift-packs market-vip-pack market-group-buy \
    market-points; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The chests from the home: gold opened, again without a chest, the buy
# window, a gold chest bought, the gold contents.
for screen in chests chests-reward chests-no-chest chests-buy chests-bought chests-contents; do
    case " $shots" in *"-$screen.png "*) ;; *) echo "no $screen in: $shots"; exit 1 ;; esac
done
# The tutorial from its first step: the encounter map's tab, the first
# stage, the skip warning, the stage's challenge.
for screen in tutorial-1001-btn_qiyu tutorial-1002-ItemFuben tutorial-warning tutorial-1003-btn_tiaozhan; do
    case " $shots" in *"-tutorial-$screen.png "*) ;; *) echo "no tutorial $screen in: $shots"; exit 1 ;; esac
done
# The arena's guide from the bag's pills: the offer, the pointed steps.
for screen in guide-offer-10001 guide-10002-btn_dianjichakan guide-10003-btn_closeBox guide-10004-btn_queding; do
    case " $shots" in *"-guide-arena-$screen.png "*) ;; *) echo "no guide-arena $screen in: $shots"; exit 1 ;; esac
done
# The skills' guide from a won fight: the offer and every pointed step.
for screen in guide-offer-6001 guide-6002-btn_1 guide-6003-btn_2 guide-6004-btn_hecheng guide-6005-btn_meiren \
    guide-6006-btn_switch guide-6007-pos_skill1 guide-6008-btn_choose guide-6009-btn_qiyu guide-6010-btn_queding; do
    case " $shots" in *"-guide-skills-$screen.png "*) ;; *) echo "no guide-skills $screen in: $shots"; exit 1 ;; esac
done
# The gold mines' guide from a won fight: the offer and every pointed step.
for screen in guide-offer-20001 guide-20002-mc_jinkuang guide-20003-btn_chakanguize guide-20004-btn_close \
    guide-20005-itemrukou guide-20006-btn_queding; do
    case " $shots" in *"-guide-mines-$screen.png "*) ;; *) echo "no guide-mines $screen in: $shots"; exit 1 ;; esac
done
# The card-upgrade guide from a lost fight: the offer and every pointed step.
for screen in guide-offer-1000001 guide-1000002-btn_bianqian guide-1000003-btn_upgrade guide-1000004-mc_xuanzhekapai \
    guide-1000005-btn_choose guide-1000006-mc_xuanzhecailiao guide-1000007-btn_choose guide-1000008-btn_queding \
    guide-1000009-btn_shenji guide-1000010-btn_qiyu guide-1000011-ItemFuben guide-1000012-btn_tiaozhan; do
    case " $shots" in *"-guide-upgrade-$screen.png "*) ;; *) echo "no guide-upgrade $screen in: $shots"; exit 1 ;; esac
done
# The bond's guide from a won fight: the gift cards, the offer, the line-up loop, the bond.
for screen in guide-gift guide-offer-15001 guide-15201-btn_buzhen guide-15202-buzhenItem guide-15203-btn_choose \
    guide-15205-btn_queding guide-15301-chuzhenMc guide-15302-jibanMC guide-15303-stage; do
    case " $shots" in *"-guide-bond-$screen.png "*) ;; *) echo "no guide-bond $screen in: $shots"; exit 1 ;; esac
done
# The adventure's guide from a won fight: the offer, every pointed step with
# the wheel's and the chest's, the prompt to leave after the boss.
for screen in guide-offer-5001 guide-5002-mc_maoxian guide-5003-btn_kaishi guide-5004-btn_shilian \
    guide-5005-showzhuangpan guide-5000001-btn_rewardQueding guide-5006-btn_shilian guide-5007-showzhuangpan \
    guide-5008-btn_shilian guide-5009-showzhuangpan guide-5010-btn_shilian guide-5011-showzhuangpan \
    guide-5012-btn_shilian guide-5013-exit; do
    case " $shots" in *"-guide-adventure-$screen.png "*) ;; *) echo "no guide-adventure $screen in: $shots"; exit 1 ;; esac
done
fi
# One chapter alone after the same road, on a stand-in of its own: the
# pictures of that chapter in the whole walk.
if [ "$mode" = new-player ]; then
    run_walk "$devserver" "$devdata" "$work" "$client" "$work/alone-data" --screenshot "$work/alone" \
        --chapter codex >"$work/alone.out" 2>"$work/alone.err" || { tail -n 20 "$work/alone.out" "$work/alone.err"; exit 1; }
    grep -q "^walked: the login road, then the chapters codex$" "$work/alone.out"
    whole=$(cd "$work/shots" && ls | sort -n | sed -n 's/^[0-9]*-codex-//p' | tr '\n' ' ')
    alone=$(cd "$work/alone" && ls | sort -n | sed -n 's/^[0-9]*-codex-//p' | tr '\n' ' ')
    [ -n "$alone" ] && [ "$alone" = "$whole" ] || { echo "the codex alone: $alone; in the whole walk: $whole"; exit 1; }
fi
echo "main job ok ($mode): $(grep '^player:' "$work/client.out")"
