#!/bin/bash
# The Wine that runs the shipped 32-bit installer: Debian 13's Wine 10 in a
# chroot of its own. Its WoW64 mode runs 32-bit Windows programs without any
# 32-bit Linux libraries, which Debian 12's Wine 8 needs (with a kernel that
# runs 32-bit Linux programs). 64-bit Windows programs run there as well.
# The machine must still run 32-bit x86 code: a machine whose virtual CPU or
# kernel gives no 32-bit code segment starts no 32-bit Windows program under
# any Wine.
#
#   wine-bed.sh ensure
#       Makes the bed once (about a minute and 1.9 GB, as root; later calls
#       return at once). Debian 13 comes from the Debian mirror that the
#       host's apt uses, through the host's proxy where one is set: the proxy
#       variables (http_proxy, https_proxy, no_proxy and their upper-case
#       forms) reach debootstrap and apt in the bed, and the host's
#       Acquire::http::Proxy and Acquire::https::Proxy go into the bed's
#       /etc/apt/apt.conf.d/80cv-host-proxy; where the host's proxy is set
#       only there, debootstrap gets it as http_proxy and https_proxy. The
#       host's own apt configuration stays as it is.
#   wine-bed.sh run [--bind DIR]... -- COMMAND [ARGS...]
#       Runs COMMAND inside the bed, in a mount namespace of its own: /proc,
#       /dev, /sys, the X server sockets and each DIR (at the same path) are
#       mounted there and vanish with the namespace when COMMAND and what it
#       left running have ended. COMMAND gets a clean environment: PATH, the
#       locale C.UTF-8 and the variables of the host's that name the display
#       and its key, HOME, the XDG folders, Wine's settings (WINE*) and this
#       project's (CV_*). Exit code: COMMAND's.
#   wine-bed.sh path
#       Prints the bed's folder.
#
# The bed lives in $CV_WINE_BED, by default /var/cache/cvinstaller/wine-bed.
# The locales that give a Windows program its system language are compiled
# there by the bed's own C library, into /opt/cv-locales (LOCPATH).
set -uo pipefail

bed=${CV_WINE_BED:-/var/cache/cvinstaller/wine-bed}
stamp="$bed/.cv-wine-bed-1"
suite=trixie
locales=(de_DE de_CH de_AT de_LU de_LI de_BE de_IT en_US fr_FR)
locale_dir=/opt/cv-locales

die() {
    echo "wine-bed: $*" >&2
    exit 1
}

# The Debian mirror that the host's apt uses.
debian_mirror() {
    local uri
    uri=$(grep -h -s -E '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '{print $2}' | grep -v -e security -e '^$' | grep -E '/debian/?$' | head -n 1)
    if [ -z "$uri" ]; then
        uri=$(grep -h -s -E '^deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '{print $2}' | grep -E '/debian/?$' | head -n 1)
    fi
    echo "${uri:-http://deb.debian.org/debian}"
}

# In a mount namespace of the caller's: the bed's system mounts.
mount_system() {
    local root=$1
    mount -t proc proc "$root/proc" || return 1
    mount --rbind /dev "$root/dev" || return 1
    mount --rbind /sys "$root/sys" || return 1
}

# debootstrap's downloads take the proxy variables. Where the host's proxy is
# set only in its apt configuration, they are set from that for debootstrap's
# run: http_proxy from Acquire::http::Proxy, https_proxy from
# Acquire::https::Proxy or else, as apt does, from Acquire::http::Proxy.
debootstrap_proxy=()
host_apt_proxy() {
    local apt_http= apt_https=
    eval "$(apt-config shell apt_http Acquire::http::Proxy apt_https Acquire::https::Proxy 2>/dev/null)"
    [ "$apt_http" = DIRECT ] && apt_http=
    [ -n "$apt_https" ] || apt_https=$apt_http
    [ "$apt_https" = DIRECT ] && apt_https=
    if [ -z "${http_proxy:-}${HTTP_PROXY:-}" ] && [ -n "$apt_http" ]; then
        debootstrap_proxy+=("http_proxy=$apt_http")
    fi
    if [ -z "${https_proxy:-}${HTTPS_PROXY:-}" ] && [ -n "$apt_https" ]; then
        debootstrap_proxy+=("https_proxy=$apt_https")
    fi
}

make_bed() {
    local work="$bed.new"
    host_apt_proxy
    rm -rf "$work"
    mkdir -p "$work" || die "cannot write $work"
    command -v debootstrap >/dev/null || die "debootstrap is missing (scripts/setup.sh installs it)"

    local mirror
    mirror=$(debian_mirror)
    echo "wine-bed: making Debian 13 ($suite) with Wine 10 in $bed from $mirror (about a minute, once)" >&2
    env "${debootstrap_proxy[@]}" debootstrap --variant=minbase "$suite" "$work" "$mirror" >"$work.log" 2>&1 ||
        die "debootstrap of $suite failed; see $work.log"

    # The host's proxy, as debootstrap has just used it, serves apt in the bed
    # too: the proxy variables go into apt's environment there, and apt's own
    # proxy settings of the host into a file of the bed's apt configuration.
    local proxy_env=() name
    for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
        [ -n "${!name:-}" ] && proxy_env+=("$name=${!name}")
    done
    local apt_proxy
    apt_proxy=$(apt-config dump 2>/dev/null | grep -E '^Acquire::https?::Proxy(::[^ ]+)? ')
    if [ -n "$apt_proxy" ]; then
        printf '%s\n' "// The proxy of the host's apt when the bed was made (scripts/wine-bed.sh)." \
            "$apt_proxy" >"$work/etc/apt/apt.conf.d/80cv-host-proxy" ||
            die "cannot write the bed's apt configuration"
    fi

    # apt inside the bed: i386 is added to the bed's own dpkg, only so that
    # apt can download the 32-bit Windows DLLs; nothing 32-bit is installed.
    unshare --mount --propagation private -- bash -c '
        set -e
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@" \
            /bin/bash -c "
                set -e
                dpkg --add-architecture i386
                apt-get update -qq
                apt-get install -y -qq --no-install-recommends wine64 libwine fonts-wine locales
                mkdir -p /tmp/i386 && cd /tmp/i386
                apt-get download libwine:i386
                dpkg-deb -x libwine_*_i386.deb x
                cp -n x/usr/lib/i386-linux-gnu/wine/i386-windows/* /usr/lib/x86_64-linux-gnu/wine/i386-windows/
                cd / && rm -rf /tmp/i386
                apt-get clean
            "
    ' - "$work" "${proxy_env[@]}" >>"$work.log" 2>&1 || die "installing Wine in the bed failed; see $work.log"

    local locale
    mkdir -p "$work$locale_dir"
    for locale in "${locales[@]}"; do
        # -c: write the locale even where its definition draws warnings.
        chroot "$work" /usr/bin/env -i PATH=/usr/bin:/bin \
            localedef -c -i "$locale" -f UTF-8 "$locale_dir/$locale.UTF-8" >>"$work.log" 2>&1
        [ -f "$work$locale_dir/$locale.UTF-8/LC_CTYPE" ] || die "the locale $locale could not be compiled; see $work.log"
    done

    [ -x "$work/usr/lib/wine/wine64" ] && [ -f "$work/usr/lib/x86_64-linux-gnu/wine/i386-windows/kernel32.dll" ] ||
        die "the bed has no complete Wine; see $work.log"
    date -u +%FT%TZ >"$work/.cv-wine-bed-1"
    rm -rf "$bed"
    mv "$work" "$bed" || die "cannot move the bed into place"
    rm -f "$work.log"
    echo "wine-bed: ready" >&2
}

ensure() {
    [ -f "$stamp" ] && return 0
    [ "$(id -u)" = 0 ] || die "making the bed needs root"
    mkdir -p "$(dirname "$bed")" || die "cannot make $(dirname "$bed")"
    (
        flock 9
        [ -f "$stamp" ] || make_bed
    ) 9>"$bed.lock" || exit 1
    [ -f "$stamp" ] || die "the bed in $bed is not ready"
}

run() {
    local binds=()
    while [ $# -gt 0 ]; do
        case $1 in
            --bind) binds+=("$(cd "$2" && pwd)") || die "no folder $2"; shift 2 ;;
            --) shift; break ;;
            *) break ;;
        esac
    done
    [ $# -gt 0 ] || die "run: no command"
    [ -f "$stamp" ] || die "the bed in $bed is not made; run: $0 ensure"

    # Wine names files in UTF-8 and takes its ANSI code page from the locale:
    # without one, names with characters beyond ASCII cannot be made.
    local environment=(PATH=/usr/bin:/bin LANG=C.UTF-8)
    local name
    while IFS= read -r name; do
        case $name in
            DISPLAY | XAUTHORITY | HOME | XDG_*_HOME | WINE* | CV_*) environment+=("$name=${!name}") ;;
        esac
    done < <(compgen -e)

    exec unshare --mount --propagation private -- "$0" __inside "$bed" "${#binds[@]}" "${binds[@]}" \
        "${#environment[@]}" "${environment[@]}" "$@"
}

# Inside the new mount namespace: mount, then become the command in the bed.
inside() {
    local root=$1 count
    shift
    mount_system "$root" || die "cannot mount /proc, /dev and /sys in $root"
    if [ -d /tmp/.X11-unix ]; then
        mkdir -p "$root/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" || die "cannot mount the X sockets"
    fi
    if [ "${CV_PRETEND_NO_32BIT:-0}" = 1 ]; then
        # A machine that cannot run 32-bit code, as Wine sees it: no 32-bit
        # Windows program can start (64-bit ones run as ever).
        mount -t tmpfs -o ro,size=4k none "$root/usr/lib/x86_64-linux-gnu/wine/i386-windows" ||
            die "cannot hide Wine's 32-bit libraries"
    fi
    count=$1; shift
    local dir
    for dir in "${@:1:$count}"; do
        mkdir -p "$root$dir" && mount --bind "$dir" "$root$dir" || die "cannot mount $dir"
    done
    shift "$count"
    count=$1; shift
    local environment=("${@:1:$count}")
    shift "$count"
    cd / || exit 1
    exec chroot "$root" /usr/bin/env -i "${environment[@]}" "$@"
}

case ${1:-} in
    ensure) ensure ;;
    path) echo "$bed" ;;
    run) shift; run "$@" ;;
    __inside) shift; inside "$@" ;;
    *) die "usage: $0 ensure | path | run [--bind DIR]... -- COMMAND [ARGS...]" ;;
esac
