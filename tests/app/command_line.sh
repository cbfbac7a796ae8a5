#!/usr/bin/env bash
# The client's command line: help, refused options and values (status 2, one
# line on standard error naming them), and failures of the run itself
# (status 1, the cause on standard error).
set -uo pipefail
source_dir=$1 devserver=$2 client=$3 devdata=$4
. "$source_dir/scripts/start-devserver.sh"
work=$(mktemp -d)
trap 'stop_devserver; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# client ARGS... ; sets status, out and err.
run_client() {
    "$client" --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# --help: usage on standard output, every option on a line of its own.
run_client --help
[ "$status" -eq 0 ] || fail "--help exited $status"
[ -z "$err" ] || fail "--help wrote to standard error: $err"
for option in --frames --screenshot --screenshot-every --size --window --walk --new-player --chapter \
    --log-to-terminal --assets --data-dir --server --help; do
    grep -qE "^  (-h, )?$option( |$)" <<<"$out" || fail "--help has no line of its own for $option"
done

# A bad option or value: status 2 and exactly one line that names it.
touch "$work/a-file"
while IFS='|' read -r args named; do
    [ -n "$args" ] || continue
    read -ra argv <<<"$args"
    run_client "${argv[@]}"
    [ "$status" -eq 2 ] || fail "'$args' exited $status, not 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$args' wrote $(wc -l <"$work/err") lines to standard error: $err"
    grep -qF -- "$named" <<<"$err" || fail "'$args': '$err' does not name $named"
    [ -z "$out" ] || fail "'$args' wrote to standard output: $out"
done <<EOF_CASES
--frames abc|'abc'
--frames 12x|'12x'
--frames -1|'-1'
--frames 99999999999|'99999999999'
--screenshot-every 0|--screenshot-every
--size 640|'640'
--size 0x960|'0x960'
--size 640x960x2|'640x960x2'
--server ftp://127.0.0.1/|'ftp://127.0.0.1/'
--server http://|'http://'
--server 127.0.0.1:8080|'127.0.0.1:8080'
--assets $work/no-such-folder|no-such-folder
--assets $work/a-file|a-file
--bogus|--bogus
--frames|--frames
--chapter no-such-chapter|'no-such-chapter'
--chapter codex,no-such-chapter|'codex,no-such-chapter'
--chapter|--chapter
extra-argument|extra-argument
EOF_CASES

# A headless run without the main job: the splash's picture once it has
# settled, and with --screenshot-every the frames asked for and the last one.
run_client --frames 3 --screenshot "$work/shots" --screenshot-every 2
[ "$status" -eq 0 ] || fail "a headless run exited $status: $err"
[ "$(ls "$work/shots" | tr '\n' ' ')" = "01-splash.png frame_000002.png frame_000003.png index.html " ] \
    || fail "3 frames every 2 wrote $(ls "$work/shots" | tr '\n' ' ')"
run_client --frames 60 --screenshot "$work/shots2"
[ "$status" -eq 0 ] || fail "a run past the splash exited $status: $err"
[ "$(ls "$work/shots2" | tr '\n' ' ')" = "01-splash.png index.html " ] || fail "60 frames wrote $(ls "$work/shots2" | tr '\n' ' ')"
# The index shows the screens' pictures, not the periodic frames.
grep -q '<img src="01-splash.png"' "$work/shots/index.html" || fail "index.html lacks the splash"
! grep -q 'frame_000002' "$work/shots/index.html" || fail "index.html lists a periodic frame"

# A screenshot folder that cannot be made fails the run before it starts.
run_client --frames 1 --screenshot "$work/a-file/shots"
[ "$status" -eq 1 ] || fail "an impossible screenshot folder exited $status"
grep -q "^client: --screenshot: cannot make the folder .*a-file/shots" <<<"$err" || fail "screenshot folder: $err"

# A window with no display to open it on: a clear refusal, not an invisible run.
(unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; run_client --window --frames 1; echo "$status" >"$work/status"
 cp "$work/err" "$work/window.err")
[ "$(cat "$work/status")" -eq 1 ] || fail "--window without a display exited $(cat "$work/status")"
grep -q "^client: --window: cannot open a display" "$work/window.err" || fail "no display: $(cat "$work/window.err")"
SDL_VIDEODRIVER=offscreen run_client --window --frames 1
[ "$status" -eq 1 ] || fail "--window on the offscreen driver exited $status"
grep -q '^client: --window: the video driver "offscreen" (SDL_VIDEODRIVER) shows no window' <<<"$err" \
    || fail "offscreen: $err"

# The main job against a closed port: refused, said on standard error.
start_devserver "$devserver" "$devdata" "$work"
closed_url=$devserver_url
stop_devserver
run_client --server "$closed_url" --frames 200
[ "$status" -eq 1 ] || fail "a refused connection exited $status"
grep -q "^client: the start-up version check did not pass" <<<"$err" \
    || fail "refused connection: $err"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "command line ok"
