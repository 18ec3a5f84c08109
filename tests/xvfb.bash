# Sourced by the checks that drive a real window. start_xvfb SCRATCH: starts Xvfb on a display
# number that it finds free itself (-displayfd), exports DISPLAY, and adds the server's process to
# the caller's `pids`.
start_xvfb() {
    local number=$1/display
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        [ "$(wc -l < "$number")" -ge 1 ] && break
        sleep 0.1
    done
    [ "$(wc -l < "$number")" -ge 1 ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n 1 "$number")
}
