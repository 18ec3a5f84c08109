# Sourced by the checks that drive a real window. start_xvfb SCRATCH: starts Xvfb on a display
# number that it finds free itself (-displayfd), exports DISPLAY, and adds the server's process to
# the caller's `pids`. window TITLE and names_box WINDOW find the window and read its names box.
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

# Waits up to 60 s for a window titled TITLE and prints its id.
window() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# The names box's text, through the clipboard: click into it, select all and copy; then the
# selection is left again.
names_box() { # WINDOW
    xdotool mousemove --window "$1" 90 100 click 1
    for _ in $(seq 100); do
        xdotool key --clearmodifiers ctrl+a ctrl+c
        if xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d '\r' | grep .; then
            xdotool key --clearmodifiers ctrl+End
            return 0
        fi
        sleep 0.1
    done
    return 1
}

