# The checks' drivers of a window under Xvfb: the X server, windows, clicks and the clipboard.
# Usage: source "$root/tests/lib/x11.bash"   (after script/lib.bash)
# - start_xvfb SCRATCH: an X server of the check's own on a free display, DISPLAY exported, that
#   never resets; its screen stays readable as an XWD image in SCRATCH/Xvfb_screen0, and what it
#   says of each client that connects, leaves or is refused in SCRATCH/Xvfb.log
# - window TITLE: the id of the window titled TITLE, once it shows (within window_wait seconds);
#   gone TITLE: once none shows
# - design_from FACTS: the design of the program checked, from the facts its namedraw-facts printed
# - design_centre CONTROL, click WINDOW CONTROL: a control of the design, and a click on it
# - copied KEYS...: what KEYS copy, through the clipboard, as UTF-8 and the same on two reads
# - names_box WINDOW, result_box WINDOW: the names box's text, the result box's
# - stop_pids: ends the processes the caller listed in its `pids`
# shellcheck shell=bash

# The design's rectangles, "CONTROL X Y WIDTH HEIGHT" a line, as the program checked holds them:
# its build's own namedraw-facts prints them, and design_from takes them from what it printed.
# An installed program has no such tool: without one, no control is clicked by the design, and
# names_box reaches the names box through the keyboard focus instead.
design_rects=

design_from() { # FACTS
    design_rects=$(awk -F '\t' '$1 == "design" { print $2, $3, $4, $5, $6 }' <<< "$1")
    [ -n "$design_rects" ] || { echo "no design in the facts given" >&2; return 1; }
}

# Ends the processes that the caller started and listed in its `pids`.
stop_pids() {
    local pid
    # shellcheck disable=SC2154 # the caller's list
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}

# Starts Xvfb on a display number that it finds free itself (-displayfd), exports DISPLAY, and
# adds the server's process to the caller's `pids`. By default an X server resets each time its last client leaves, and a reset drops a
# client whose connection it has accepted but not yet set up: a check that polls for a window
# between two programs leaves the server empty ten times a second, and a program that connects
# then (Wine's explorer.exe, loading its X driver) was seen to go on with no display at all, its
# window never shown. -noreset keeps the server as it is for the whole check.
start_xvfb() { # SCRATCH
    local number=$1/display
    Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$1" -nolisten tcp -noreset -audit 2 3>"$number" \
        >"$1/Xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        [ "$(wc -l < "$number")" -ge 1 ] && break
        sleep 0.1
    done
    [ "$(wc -l < "$number")" -ge 1 ] || { echo "Xvfb did not start within 30 s" >&2; return 1; }
    DISPLAY=:$(head -n 1 "$number")
    export DISPLAY
}

# Waits up to window_wait seconds (60 unless the caller sets it) for a window titled TITLE and
# prints its id.
window_wait=60
window() { # TITLE
    for _ in $(seq $((window_wait * 10))); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 30 s until no window titled TITLE shows: the window of a program that was ended
# can stay mapped a moment after its process is gone, and a search would find it instead of the
# next start's (seen under Wine on a loaded machine: a click on it failed with BadWindow).
gone() { # TITLE
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# The centre of a control of the window as designed (Form1, MNames, Button1, MResult, Button2),
# "X Y" in the client area.
design_centre() { # CONTROL
    local rect
    rect=$(awk -v control="$1" '$1 == control { print $2, $3, $4, $5 }' <<< "$design_rects")
    if [ -z "$rect" ]; then
        echo "no rectangle of $1 in the design (design_from takes it from namedraw-facts)" >&2
        return 1
    fi
    # shellcheck disable=SC2086 # the four numbers of the rectangle, split on purpose
    set -- $rect
    echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"
}

click() { # WINDOW CONTROL
    local centre
    centre=$(design_centre "$2") || return 1
    # shellcheck disable=SC2086 # X and Y
    xdotool mousemove --window "$1" $centre click 1
}

# Presses KEYS in the window that has the focus and prints what they copied, once the clipboard
# holds something (within 10 s); it is emptied first, so that nothing copied before is taken.
# The copy is asked for as UTF8_STRING. Where its owner refuses that (Wine does when it cannot open
# the Windows clipboard at that moment, seen under load), xclip asks again for STRING without a
# word, and Wine answers in Latin-1 with the nearest letters ("Łukasz" as "Lukasz", Chinese as
# "??"): so a copy counts only where it is valid UTF-8 and a second read, a moment later, gives
# the same.
copied() { # KEYS...
    local text again
    printf '' | xclip -selection clipboard
    for _ in $(seq 100); do
        xdotool key --clearmodifiers "$@"
        text=$(clipboard) || text=
        if [ -n "$text" ]; then
            sleep 0.2
            again=$(clipboard) || again=
            if [ "$text" = "$again" ]; then
                echo "$text"
                return 0
            fi
            # Said, so that a check's log shows how often a copy came back otherwise.
            echo "x11: a copy read as \"${text:0:40}\", then as \"${again:0:40}\": copied again" >&2
        fi
        sleep 0.1
    done
    return 1
}
# The clipboard's text, where it is valid UTF-8.
clipboard() {
    local text
    text=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d '\r') || return 1
    if ! iconv -f UTF-8 -t UTF-8 <<< "$text" >/dev/null 2>&1; then
        echo "x11: a copy that is not UTF-8 ($(head -c 40 <<< "$text" | od -An -c | tr -s ' ' | head -c 80)): copied again" >&2
        return 1
    fi
    echo "$text"
}

# The names box's text, through the clipboard: click into it, select all and copy; then the
# selection is left again. Without the design, the window is given the keyboard focus, which its
# names box holds from the start.
names_box() { # WINDOW
    if [ -n "$design_rects" ]; then
        click "$1" MNames || return 1
    else
        for _ in $(seq 20); do
            timeout 3 xdotool windowfocus --sync "$1" 2>/dev/null && break
            sleep 0.1
        done
    fi
    copied ctrl+a ctrl+c | grep . || return 1
    xdotool key --clearmodifiers ctrl+End
}

# The result box's text, read as names_box reads the names box (by the design only).
result_box() { # WINDOW
    click "$1" MResult || return 1
    copied ctrl+a ctrl+c | grep . || return 1
    xdotool key --clearmodifiers ctrl+End
}
