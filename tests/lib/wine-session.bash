# A Wine session of a check's or a benchmark's own: its prefix, its home folder, its server.
# Usage: source "$root/tests/lib/wine-session.bash"   (after script/lib.bash)
# - wine_session PREFIX SCRATCH: Wine's settings for PREFIX, a home folder in SCRATCH, the prefix
#   made where it is missing, and a server that stays up; wine_cleanup is its EXIT trap; Wine
#   says nothing of itself unless NAMEDRAW_WINEDEBUG names its debug channels (WINEDEBUG's form)
# - stop_wine: every program under Wine ended, and the server with them; end_wine: the same, and
#   a server started again for what follows
# - server, server_folders: the server's folder in /tmp, and a pattern of the folders it lies in
# - windows_path PATH: PATH as a Windows program names it (drive Z:)
# - without_aslr SCRIPT ARGUMENT...: the calling script run again with the kernel's address
#   randomization off, for it and all it starts; first thing, before any Wine program runs
# shellcheck shell=bash

# Debian's Wine has no preloader to hold its fixed addresses free while it starts, and with the
# addresses of a process randomized a start now and then finds one taken and ends at once, having
# printed nothing unless Wine's err channel is on ("wine: failed to map the shared user data:
# c0000018"; seen about once in a thousand starts of a loaded machine here). The personality
# that turns randomization off (setarch -R) is inherited by every program started after it.
without_aslr() { # SCRIPT ARGUMENT...
    local personality
    personality=$(cat /proc/self/personality)
    if (( (16#$personality & 16#40000) != 0 )); then return 0; fi
    exec setarch "$(uname -m)" -R "$@"
}

windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Ends every program under Wine and its server, and waits for that.
stop_wine() {
    wineserver -k 2>/dev/null || true
    bounded 60 "wineserver, ending the programs" wineserver -w
}

# Ends every program under Wine, and starts a server that stays up for what follows: a server
# that ends by itself between two programs may drop the second one's connection (seen under
# Wine 10 as "wine client error:0: recvmsg").
end_wine() {
    stop_wine
    wineserver -p
}

wine_session() { # PREFIX SCRATCH
    wine_scratch=$2
    rm -rf "$wine_scratch"
    mkdir -p "$wine_scratch/home/runtime" "$1"
    chmod 700 "$wine_scratch/home/runtime"
    # No Mono or Gecko installer, and no menu entries.
    export WINEPREFIX=$1 WINEDEBUG=${NAMEDRAW_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # What Wine and the libraries under it keep for a user (menus, caches, fontconfig's, X's and
    # CUPS's files) stays in the scratch folder, and the machine's home folder, where the build
    # root's cache is, is no place a start may look. TMPDIR stays as it is: Wine 10 aborts at
    # start where it is set ("free(): invalid pointer"); Wine's own temporary files are in its
    # prefix.
    export HOME=$wine_scratch/home XDG_CACHE_HOME=$wine_scratch/home/cache
    export XDG_CONFIG_HOME=$wine_scratch/home/config XDG_DATA_HOME=$wine_scratch/home/data
    export XDG_RUNTIME_DIR=$wine_scratch/home/runtime
    # Wine's server keeps its socket in /tmp, in a folder named after the prefix's device and
    # inode, inside a /tmp/wine-XXXXXX of the user's (Debian's Wine 8 and 10) or /tmp/.wine-UID
    # (upstream's).
    server=server-$(stat -c '%d %i' "$WINEPREFIX" | awk '{ printf "%x-%x", $1, $2 }')
    # shellcheck disable=SC2034 # for the caller's trace of where a start looks
    server_folders="/tmp/(\.wine-$(id -u)|wine-[A-Za-z0-9]+)(/$server(/.*)?)?"
    trap wine_cleanup EXIT
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        if ! bounded 300 "wineboot, making the prefix" wineboot -i >"$wine_scratch/wineboot.log" 2>&1; then
            tail -n 20 "$wine_scratch/wineboot.log" >&2
            echo "wineboot could not make the prefix $WINEPREFIX" >&2
            return 1
        fi
        bounded 120 "wineserver, after wineboot" wineserver -w
    fi
    wineserver -p
}

# Ends what the session started: the caller's `pids`, every program under Wine and the server;
# removes the server's folder and the scratch folder.
wine_cleanup() {
    local pid folder
    # shellcheck disable=SC2154 # the caller's list
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    bounded 30 "wineserver, ending" wineserver -w || true
    wait 2>/dev/null || true
    for folder in "/tmp/.wine-$(id -u)" /tmp/wine-*; do
        if [ -O "$folder" ] && [ -d "$folder/$server" ]; then
            rm -rf "${folder:?}/$server"
            rmdir "$folder" 2>/dev/null || true
        fi
    done
    rm -rf "$wine_scratch"
}
