# Sourced by scripts/run and the client's shell tests: starts the server
# stand-in on a free loopback port and waits until it listens.
#
#   start_devserver DEVSERVER CDN_ROOT WORK_DIR [STAND-IN OPTION...]
#
# sets devserver_pid and devserver_url (its base address, ending in "/"); the
# caller stops it (stop_devserver, e.g. from an EXIT trap). Fails, printing the
# stand-in's output, when it exits or does not listen within 10 s.

start_devserver() {
    local devserver=$1 cdn_root=$2 work=$3
    shift 3
    "$devserver" --port 0 --cdn-root "$cdn_root" "$@" >"$work/devserver.out" 2>&1 &
    devserver_pid=$!
    devserver_url=""
    local _
    for _ in $(seq 1 100); do
        devserver_url=$(sed -n 's/^vossa-devserver listening on \(.*\)$/\1/p' "$work/devserver.out")
        if [ -n "$devserver_url" ]; then
            devserver_url="$devserver_url/"
            return 0
        fi
        kill -0 "$devserver_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the server stand-in did not start:" >&2
    cat "$work/devserver.out" >&2
    return 1
}

stop_devserver() {
    if [ -n "${devserver_pid:-}" ]; then
        kill "$devserver_pid" 2>/dev/null || true
        wait "$devserver_pid" 2>/dev/null || true
        devserver_pid=""
    fi
}
