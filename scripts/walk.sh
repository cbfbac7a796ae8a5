# Sourced by scripts/run and the main job's test (tests/app/main_job.sh), so
# that both run the very same walk: the server stand-in started as the walk
# needs it, the client walked against it as a new player, the stand-in stopped.
#
#   run_walk DEVSERVER CDN_ROOT WORK_DIR CLIENT DATA_DIR [CLIENT OPTION...]
#
# returns the client's exit status. A new player behind a full server: the
# walk passes the server choice, the queue, naming and the first card on its
# way to the main shell. The stand-in's clock starts inside the first world
# boss's daily window (12:00:00 to 12:30:00), and it plays the story map's
# walk script (its stage fights' outcomes, drops and chests).
. "$(dirname "${BASH_SOURCE[0]}")/start-devserver.sh"

walk_stand_in=(--newenter full-then-new --walk story-map --clock 12:05:00)

run_walk() {
    local devserver=$1 cdn_root=$2 work=$3 client=$4 data=$5
    shift 5
    start_devserver "$devserver" "$cdn_root" "$work" "${walk_stand_in[@]}" || return 1
    echo "server stand-in at $devserver_url"
    local status=0
    "$client" --server "$devserver_url" --data-dir "$data" --new-player "$@" || status=$?
    stop_devserver
    return $status
}
