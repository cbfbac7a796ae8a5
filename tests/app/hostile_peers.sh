#!/usr/bin/env bash
# The client's main job against a server stand-in that plays a hostile or
# broken server (faults scripted on its command line): each case must end with
# the exit code and the message it names, with a short log on stderr (the
# message log goes to its file).
set -euo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
. "$source_dir/scripts/start-devserver.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
failed=0

# check NAME EXIT STDOUT-PATTERN STDERR-PATTERN FAULT...
check() {
  local name=$1 want=$2 out=$3 err=$4
  shift 4
  local faults=() rc=0
  for f in "$@"; do faults+=(--fault "$f"); done
  rm -rf "$work/data"
  # A case that reaches the game walks the first chapter after the login road,
  # which keeps the log of a whole run short (the stand-in as for the walk).
  start_devserver "$devserver" "$devdata" "$work" --walk story-map --clock 12:05:00 "${faults[@]}"
  "$client" --server "$devserver_url" --data-dir "$work/data" --chapter main-shell >"$work/client.out" \
      2>"$work/client.err" || rc=$?
  stop_devserver
  local problem=""
  [ "$rc" = "$want" ] || problem="exit $rc, not $want"
  grep -Eq -- "$out" "$work/client.out" || problem="$problem; no line /$out/ on stdout"
  # The cause is on standard error or in the message log (client.log in the data folder).
  [ -z "$err" ] || grep -Eqh -- "$err" "$work/client.err" "$work/data/client.log" 2>/dev/null \
      || problem="$problem; no line /$err/ on stderr or in the log"
  local logged
  logged=$(wc -c <"$work/client.err")
  [ "$logged" -lt 65536 ] || problem="$problem; $logged bytes on stderr"
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    tail -5 "$work/client.out" | cut -c1-300
    head -c 2000 "$work/client.err"
    echo
    failed=1
  else
    echo "ok   $name: $(tail -1 "$work/client.out" | cut -c1-160)"
  fi
}

check "reply over the game line's cap" 1 '^the game server request GetUserInitHandler failed: \{"code":"101","desc":"IOError"\}$' \
  'answer larger than the limit of 4194304 bytes' 'game:big=5000000'
check "largest reply the cap lets through" 0 '^player: level [0-9]+, .*, [0-9]{6} cards' '' 'game:big=4194304'
check "status 500" 1 'failed: \{"code":"102","desc":500\}$' '' 'game:status=500'
check "no answer" 1 'failed: \{"code":"103","desc":"time out"\}$' '' 'game:delay=600000'
check "unreadable reply" 1 '^the game server request GetUserInitHandler failed: Protocol buffer' '' 'game:body=garbage'
check "redirect to another host" 1 'failed: \{"code":"102","desc":307\}$' '' \
  'game:redirect=http://localhost:1/zone/GameServer'
check "row bomb" 1 '^data tables the game reads are missing: const$' \
  '数据表超出上限：const.xml 200000 rows' 'cdn/xml.zip:row-bomb=200000'
check "trickled download" 1 '^the data archives could not be loaded$' '数据包下载失败' 'cdn/xml.zip:trickle=500*3'
check "server list unreadable" 1 '^the road stopped at the dialog: 加载服务器列表错误，是否重新加载？$' '' \
  'cdn/serverlist.zip:body=garbage'
check "web address refused" 1 '^the road stopped at the dialog: 网络连接错误或服务器维护$' '' 'webaddress:status=500*3'
exit $failed
