# What the scripts share, sourced after setting `root` to the checkout:
#   source "$root/script/lib.bash"
# - every failed command that stops a script is named, with its line and status
# - reproducible_env: the same files from every build (commit time, UTC, umask 022, rcc times)
# - as_root CMD...: CMD as root, through sudo for another user
# - usage: the caller's "# Usage:" line, on standard error, and exit status 2
# - read_list FILE: the words of a list with # comments, one a line
# - in_root CMD...: CMD in the Debian 13 build root, the checkout at /namedraw (script/build-root);
#   in_build_root: whether this runs in a root of script/roots.bash (the build root or a fresh one),
#   where the checkout is at /namedraw; from_root PATH: a path printed there, in this checkout
# - debian_releases [HOW...], debian_number CODENAME, debian_apt_option CODENAME,
#   debian_codename DEB: the Debian releases packages are made for (dist/debian-releases), by
#   codename and by number (a package's version ends in ~debNN)
# - bounded SECONDS WHAT CMD...: CMD, ended after SECONDS with a message that names WHAT
# - steps_in FOLDER WHO: the steps that follow log into FOLDER, made afresh, and name the run WHO;
#   step SECONDS WHAT CMD...: CMD bounded, its output in a log of its own there (step_printed:
#   its last line), timed for the run's split (steps_taken); where it fails, the log's last
#   lines and the step's name; beside SECONDS WHAT CMD...: such a step in the background, and joined
#   waits for every one of them
# - checks_in BUILD LABEL: every check that CTest lists under LABEL in BUILD (tests/checks.cmake),
#   in its order, each a step of its name (or beside the others, or alone, as its labels say)
# - fact KEY... < FACTS: the fields after KEY... of the one fact (a line of tab-separated fields,
#   as namedraw-facts, draw-order --facts and the benchmarks' helpers print them) that starts with
#   them; bench_goal KEY: the limit bench/goals gives KEY; literal TEXT: TEXT as an extended
#   regular expression that matches it alone
# - retry CMD...: a step that needs the network, tried three times
# - prune_others PREFIX KEEP: the cache's other builds of a kind removed
# - footprint, leftovers: what a run left in the home folder, /tmp, /var/tmp, /dev/shm and /etc,
#   three levels down, outside the checkout and the cache
# - shell_scripts: every shell script, for shellcheck
# The checks' drivers of windows under Xvfb are in tests/lib/x11.bash.
# shellcheck shell=bash
# The caller sets root, the checkout this library belongs to.
: "${root:?the checkout, set before sourcing script/lib.bash}"

# A script that stops on a failed command (set -e) says which command, where, and with what
# status, so that no check ends without a message; functions and subshells report it too.
# Only where the failure stops the shell: a command substitution keeps going unless the caller
# set inherit_errexit.
set -E
# shellcheck disable=SC2154 # assigned by the trap itself
trap 'lib_failed=$?; [[ $- != *e* ]] ||
    echo "${0##*/}: line $LINENO: \"${BASH_COMMAND%%$'"'\n'"'*}\" failed with status $lib_failed" >&2' ERR

# The commit's time for every file a build makes; UTC, since a zip keeps local times; modes that
# do not follow the caller's umask. rcc keeps a time for each resource, which namedraw never
# reads: the rcc of Qt 6.4 and of Qt 6.8 both take it from SOURCE_DATE_EPOCH.
reproducible_env() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
    fi
    export SOURCE_DATE_EPOCH TZ=UTC
    umask 022
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

usage() {
    sed -n 's/^# Usage: //p' "$0" >&2
    exit 2
}

read_list() { # FILE
    sed -e 's/#.*//' "$1" | tr -s ' \t' '\n' | grep .
}

in_root() {
    "$root/script/build-root" "$@"
}

# Whether this runs inside the Debian 13 build root, whose checkout is at /namedraw.
in_build_root() {
    [ "$root" = /namedraw ]
}
# A path that a command in a root printed, as it is in this checkout.
from_root() { # PATH
    echo "$root/${1#/namedraw/}"
}

# The Debian releases there are packages for, as dist/debian-releases lists them:
# debian_releases [HOW...]: their codenames, oldest first, those shipped (host, root) unless told
# which; debian_number CODENAME: its number; debian_apt_option CODENAME: the apt option its roots
# take, if any; debian_codename DEB: a package's release. A name that is none of them fails with
# a message.
debian_table() {
    sed -e 's/#.*//' "$root/dist/debian-releases" | awk NF
}
debian_releases() { # [HOW...]
    [ $# -gt 0 ] || set -- host root
    debian_table | awk -v how=" $* " 'index(how, " " $3 " ") { print $1 }'
}
debian_field() { # FIELD COLUMN VALUE
    local found
    found=$(debian_table | awk -v column="$2" -v value="$3" -v field="$1" '$column == value { print $field }')
    [ -n "$found" ] || [ "$1" -eq 4 ] ||
        { echo "${0##*/}: no packages are made for Debian \"$3\" (dist/debian-releases)" >&2; return 1; }
    echo "$found"
}
debian_number() { debian_field 2 1 "$1"; } # CODENAME
debian_apt_option() { debian_field 4 1 "$1"; } # CODENAME
debian_codename() { # DEB
    local number=${1##*~deb}
    debian_field 1 2 "${number%%_*}"
}

# The cache keeps one build of each kind, under the key of what it is built from: every other
# folder PREFIX-* goes, with its .complete and .lock files, unless its lock file is held (a build
# root in use). REMOVE... removes a folder (rm -rf by default).
prune_others() { # PREFIX KEEP [REMOVE...]
    local other remove=("${@:3}")
    [ ${#remove[@]} -gt 0 ] || remove=(rm -rf --one-file-system)
    for other in "$1"-*; do
        if [ ! -d "$other" ] || [ "$other" = "$2" ]; then continue; fi
        if [ -e "$other.lock" ] && ! flock -n "$other.lock" true; then continue; fi
        echo "== removing ${other##*/} from the cache, which ${2##*/} replaces" >&2
        "${remove[@]}" "$other"
        rm -f "$other.complete" "$other.lock"
    done
}

bounded() { # SECONDS WHAT CMD...
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --kill-after=10 "$seconds" "$@" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "$what did not end within $seconds s" >&2
    fi
    return "$status"
}

# A step of a run (.ci/run, script/release): bounded in time, timed for the run's split, its output
# in its own log, whose last lines are shown with the step's name where it fails.
split=() step_logs='' step_who='' step_log=''
steps_in() { # FOLDER WHO
    step_logs=$1 step_who=$2
    rm -rf --one-file-system "$step_logs"
    mkdir -p "$step_logs"
}
step() { # SECONDS WHAT CMD...
    local start=$SECONDS
    step_log=$step_logs/$(tr -c 'a-zA-Z0-9\n' - <<< "$2").log
    echo "== $step_who: $2 (at $SECONDS s)" >&2
    if ! bounded "$@" >"$step_log" 2>&1; then
        tail -n 60 "$step_log" >&2
        echo "== $step_who: failed: $2 (${step_log#"$root"/})" >&2
        return 1
    fi
    split+=("$(printf '%6d s  %s' $((SECONDS - start)) "$2")")
}
# The last line the last step printed: what it made, where it names that.
step_printed() {
    tail -n 1 "$step_log"
}
# A step beside the others, in the background; `joined` waits for every one of them. Where the
# run stops, steps_taken ends those that still run.
beside=()
beside() { # SECONDS WHAT CMD...
    local start=$SECONDS
    (step "$@" && printf '%6d s  %s (beside)\n' $((SECONDS - start)) "$2" >"$step_logs/beside-$BASHPID") &
    beside+=($!)
}
joined() {
    local pid failed=0 timing
    for pid in "${beside[@]}"; do wait "$pid" || failed=1; done
    beside=()
    for timing in "$step_logs"/beside-*; do
        [ -e "$timing" ] && split+=("$(cat "$timing")") && rm "$timing"
    done
    return "$failed"
}
# At the end of a run, passed or not, as its EXIT trap: the steps beside that still run are ended,
# and the split printed.
steps_taken() { # STATUS
    local pid
    for pid in "${beside[@]}"; do pkill -TERM -P "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    echo "== $step_who $([ "$1" -eq 0 ] && echo passed || echo failed) in $SECONDS s; the steps that ended:"
    printf '%s\n' "${split[@]}"
}

# A tier's checks, as CTest lists them (tests/checks/ctestlist.py): each a step named for the check,
# bounded by its time limit, in its working folder; a check labelled `beside` runs beside the
# next ones, one labelled `alone` once those before it have ended. Every step beside is joined
# before it returns.
checks_in() { # BUILD LABEL
    local count field fields check
    while IFS= read -r -d '' count <&3; do
        fields=()
        while [ ${#fields[@]} -lt "$count" ] && IFS= read -r -d '' field <&3; do fields+=("$field"); done
        check=("${fields[1]}" "${fields[0]}" env -C "${fields[3]}" "${fields[@]:4}")
        case ${fields[2]} in
            beside) beside "${check[@]}" 3<&- ;;
            alone) joined || return 1
                   step "${check[@]}" </dev/null ;;
            *) step "${check[@]}" </dev/null ;;
        esac
    done 3< <(python3 "$root/tests/checks/ctestlist.py" "$1" "$2")
    joined
}

# The fields after KEY... of the one fact on standard input that starts with them, separated by
# tabs; nothing, and a failure, where no fact or more than one does.
fact() { # KEY... < FACTS
    awk -F '\t' -v key="$(IFS=$'\t'; echo "$*")" -v fields=$# '
        {
            head = $1
            for (i = 2; i <= fields; i++) head = head FS $i
        }
        NF > fields && head == key {
            found++
            value = $(fields + 1)
            for (i = fields + 2; i <= NF; i++) value = value FS $i
        }
        END { if (found == 1) print value; exit found != 1 }'
}

# The limit that bench/goals gives a benchmark's figure; a failure that says so where it gives none.
bench_goal() { # KEY
    fact "$1" < <(grep -v '^#' "$root/bench/goals") ||
        { echo "${0##*/}: bench/goals holds no goal $1" >&2; return 1; }
}

# TEXT as an extended regular expression that matches it alone.
literal() { # TEXT
    # shellcheck disable=SC2001 # every character of a class escaped, which ${//} cannot say
    sed 's/[][\.*^$+?(){}|]/\\&/g' <<< "$1"
}

retry() {
    local attempt
    for attempt in 1 2 3; do
        "$@" && return 0
        [ "$attempt" -lt 3 ] || break
        echo "failed: $*; trying again in $((attempt * 20)) s" >&2
        sleep $((attempt * 20))
    done
    return 1
}

# Every shell script of the checkout, for shellcheck.
shell_scripts() {
    git -C "$root" ls-files -z | xargs -0 grep -lsE '^#!/usr/bin/env bash|^# shellcheck shell=bash' |
        sed "s|^|$root/|"
}

# What stands in the places a run may leave files by mistake, outside the checkout and the cache:
# compared before and after (leftovers).
footprint() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}
    # Folders a user may not read are passed over. The folder that holds the cache may be made
    # with it; /tmp/.X11-unix is the X servers' shared folder, which the first one makes where the
    # system has not (systemd's tmpfiles do at boot), and which stays.
    { find "$HOME" /tmp /var/tmp /dev/shm /etc -xdev -mindepth 1 -maxdepth 3 \
        \( -path "$cache/namedraw" -o -path "$root" \) -prune -o \
        \( -path "$cache" -o -path /tmp/.X11-unix \) -o -print 2>/dev/null || true; } | sort
}

# Fails, naming them, where files stand now that did not in the footprint BEFORE.
leftovers() { # BEFORE WHO
    local left
    left=$(comm -13 <(printf '%s\n' "$1") <(footprint))
    [ -z "$left" ] && return 0
    printf '%s left these behind:\n%s\n' "$2" "$left" >&2
    return 1
}
