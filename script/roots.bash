# What the scripts that make Debian roots share (script/build-root, script/fresh-root), sourced
# after script/lib.bash, with `release` set to the roots' codename and `arch` to a foreign
# architecture or empty:
# - mirrors: the release from every Debian mirror that this machine's apt uses
# - make_root FOLDER PACKAGES [PROFILES]: a minimal root made by mmdebstrap, with PACKAGES
#   (comma-separated: a name, a .deb by its path, profile:NAME: what debian/control's
#   Build-Depends name for the build profile pkg.namedraw.NAME alone, or build-deps: what they
#   name for the build, and for the build profiles PROFILES if any) and the apt option of the
#   release's row of dist/debian-releases
# - enter FOLDER COMMAND...: COMMAND in the root, the checkout at /namedraw (the working folder)
#   and the cache at /root/.cache/namedraw, in a mount namespace of its own
# - remove FOLDER...: a root's files removed, as their owners
# - as root directly; as another user in a user namespace (mmdebstrap's unshare mode)
# shellcheck shell=bash
: "${root:?the checkout, set before sourcing script/roots.bash}"
: "${release:?the codename of the roots, set before sourcing script/roots.bash}" "${arch?a foreign architecture, or empty}"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/namedraw
"$root/script/bootstrap" roots
mkdir -p "$cache"

# The release from every Debian mirror that this machine's apt uses, binaries and sources alike.
mirrors=()
for uri in $(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null
        sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list 2>/dev/null); do
    case $uri in
        *debian-security*) suites=("$release-security") ;;
        */debian | */debian/) suites=("$release" "$release-updates") ;;
        *) echo "${0##*/}: $uri is not a Debian mirror: left out" >&2; continue ;;
    esac
    for suite in "${suites[@]}"; do
        mirrors+=("deb $uri $suite main" "deb-src $uri $suite main")
    done
done
[ ${#mirrors[@]} -gt 0 ] || { echo "${0##*/}: no Debian mirror in this machine's apt sources" >&2; exit 1; }

# As root, mmdebstrap mounts what the root needs while it works: in a mount namespace of its own,
# nothing stays mounted if it is stopped. As another user, its unshare mode has a namespace of its
# own, and commands run as root of a user namespace that maps the root's owners back as that mode
# made them.
if [ "$(id -u)" -eq 0 ]; then
    own_mounts=(unshare --mount --propagation private --) as_namespace_root=()
else
    own_mounts=() as_namespace_root=(--map-root-user --map-auto)
fi

# The apt option that this release's roots take, if dist/debian-releases gives one: NAME=VALUE,
# to apt NAME "VALUE".
apt_option=()
option=$(debian_apt_option "$release")
[ -z "$option" ] || apt_option=(--aptopt="${option%%=*} \"${option#*=}\"")

# A root's files belong to the user namespace's owners: removed from inside one, as another user.
remove() { # FOLDER...
    unshare "${as_namespace_root[@]}" -- rm -rf --one-file-system "$@"
}

make_root() { # FOLDER PACKAGES [PROFILES]
    local options=() packages package profiles=${3:-}
    IFS=, read -ra packages <<< "$2"
    if [ -n "$arch" ]; then
        options+=(--architectures="$(dpkg --print-architecture),$arch" --include=qemu-user-static)
    fi
    for package in "${packages[@]}"; do
        if [ "$package" = build-deps ]; then
            # What debian/control's Build-Depends name, by apt as bootstrap installs them here,
            # for the build profiles PROFILES (comma-separated) if any; for a cross build, those
            # of the foreign architecture and its cross compiler.
            # shellcheck disable=SC2016 # $1 is mmdebstrap's, expanded in its hook
            options+=(--customize-hook='mkdir -p "$1/tmp/build-deps/debian"'
                --customize-hook="copy-in $root/debian/control $root/debian/changelog /tmp/build-deps/debian"
                --customize-hook="chroot \"\$1\" apt-get build-dep -y -qq ${arch:+-a $arch} ${profiles:+-P $profiles} /tmp/build-deps >/dev/null"
                --customize-hook='rm -r "$1/tmp/build-deps"')
            [ -z "$arch" ] || options+=(--include="crossbuild-essential-$arch")
        elif [[ $package == profile:* ]]; then
            # What debian/control's Build-Depends name for that build profile alone.
            options+=(--include="$("$root/script/profile-packages" "pkg.namedraw.${package#profile:}")")
        elif [[ $package == *.deb ]]; then
            # A package file goes in first, and apt installs it as a user would.
            options+=(--customize-hook="copy-in $package /tmp"
                --customize-hook="chroot \"\$1\" apt-get install -y -qq /tmp/${package##*/} >/dev/null")
        else
            options+=(--include="$package")
        fi
    done
    retry mmdebstrap_into "$1" "${options[@]}"
}

# A try at making a root, after whatever an earlier try left.
mmdebstrap_into() { # FOLDER OPTION...
    remove "$1"
    # shellcheck disable=SC2016 # $1 is mmdebstrap's, expanded in its hook
    # The package lists stay, so that apt can answer without a download inside the root, where
    # a foreign root's user namespace keeps apt from fetching as its own user.
    "${own_mounts[@]}" mmdebstrap --quiet --variant=apt "${@:2}" "${apt_option[@]}" --skip=cleanup/apt/lists \
        --aptopt='APT::Install-Recommends "false"' \
        --customize-hook='mkdir -p "$1/namedraw" "$1/root/.cache/namedraw"' \
        "$release" "$1" "${mirrors[@]}" >&2
}

# Runs COMMAND in the root at FOLDER, in a mount namespace of its own. In a root with a foreign
# architecture, that namespace is a user namespace too (as root, one that maps root alone: the
# root's other owners show as nobody), with a binfmt_misc of its own where the root's qemu runs
# that architecture's programs.
enter() { # FOLDER COMMAND...
    local namespace=("${as_namespace_root[@]}") binfmt=
    if [ -n "$arch" ]; then
        binfmt=$(qemu_binfmt "$1")
        [ ${#namespace[@]} -gt 0 ] || namespace=(--map-root-user)
    fi
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare "${namespace[@]}" --mount --pid --fork --kill-child -- bash -euc '
        dir=$1 checkout=$2 cache=$3 debs=$4 binfmt=$5; shift 5
        mount --make-rprivate /
        if [ -n "$binfmt" ]; then
            mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
            echo "$binfmt" > /proc/sys/fs/binfmt_misc/register
        fi
        mount --rbind /dev "$dir/dev"
        mount -t tmpfs tmpfs "$dir/dev/shm"
        mount -t proc proc "$dir/proc"
        mount -t tmpfs tmpfs "$dir/tmp"
        mount --bind "$checkout" "$dir/namedraw"
        mount --bind "$cache" "$dir/root/.cache/namedraw"
        # What apt downloads in a fresh root is kept for the next one of its release.
        if [ -n "$debs" ]; then mount --bind "$debs" "$dir/var/cache/apt/archives"; fi
        exec chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            LANG=C.UTF-8 ${CI:+CI=$CI} ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} \
            ${NAMEDRAW_COMMIT:+NAMEDRAW_COMMIT=$NAMEDRAW_COMMIT} \
            bash -c "cd /namedraw && exec \"\$@\"" -- "$@"
    ' -- "$1" "$root" "$cache" "${debs:-}" "$binfmt" "${@:2}"
}

# The binfmt_misc entry that runs the foreign architecture's programs with the root at FOLDER's
# static qemu: the magic and mask of the root's own entry for it, the program opened when the
# entry is made (flag F), so that it runs inside the root as well.
qemu_binfmt() { # FOLDER
    local machine entry qemu
    case $arch in arm64) machine=aarch64 ;; esac
    entry=$(cat "$1/usr/lib/binfmt.d/qemu-$machine.conf")
    for qemu in "$1/usr/bin/qemu-$machine-static" "$1/usr/bin/qemu-$machine"; do
        if [ -f "$qemu" ] && [ ! -L "$qemu" ]; then
            echo "${entry%:*:*}:$qemu:F"
            return
        fi
    done
    echo "${0##*/}: no static qemu-$machine in the root" >&2
    return 1
}
