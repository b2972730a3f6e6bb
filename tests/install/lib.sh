# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of an installed Verorez, shared by the install check (a CMake install into a temporary
# prefix) and the package check (the Debian package unpacked into a temporary root).
# Each check fails the calling script through fail().

here_install=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The icon theme sizes: each a PNG whose header gives the size of its directory.
check_icons() { # hicolor-dir
    local size file header
    for size in 16 22 24 32 48 64 128 256; do
        file="$1/${size}x${size}/apps/verorez.png"
        [ -s "$file" ] || fail "the ${size}px icon is missing"
        # The signature, then the IHDR chunk: its length, its type, width and height.
        header=$(od -A n -t x1 -N 24 "$file" | tr -d ' \n')
        [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$file is not a PNG"
        [ "${header:24:8}" = 49484452 ] || fail "$file has no IHDR chunk first"
        [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
            fail "$file is $((16#${header:32:8}))x$((16#${header:40:8})), not ${size}x${size}"
    done
}

# The manual page: where man finds it, free of warnings, and with a NAME line for whatis.
check_manpage() { # file
    local page=$1 warnings
    [ -s "$page" ] || fail "the manual page $page is missing"
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    lexgrog "$page" | grep -q ': "verorez - ' || fail "lexgrog finds no NAME line in $page: $(lexgrog "$page")"
    local section
    for section in SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES; do
        MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qx "$section" ||
            fail "the manual page has no $section section"
    done
}

# The menu entry: valid, the keys a launcher and a task bar rely on, and what they promise of
# the running program (launch.py starts it on a private X server).
check_desktop_entry() { # file bindir artifact-dir
    local desktop=$1 bindir=$2 artifacts=$3
    [ -s "$desktop" ] || fail "no desktop entry at $desktop"
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    local key
    for key in 'Name=Verorez' 'Categories=Game;ArcadeGame;' 'Exec=verorez --data-dir' \
        'StartupNotify=true' 'StartupWMClass=Verorez' 'Icon=verorez'; do
        grep -qxF "$key" "$desktop" || fail "the desktop entry lacks $key"
    done
    PYTHONPATH="$here_install/../driver" /usr/bin/python3 "$here_install/launch.py" "$desktop" \
        "$bindir" "$artifacts" ||
        fail "launching $desktop (evidence in $artifacts)"
}

# Whether the first 4 KiB of a file occur in another, byte for byte.
contains_bytes() { # haystack needle
    perl -e 'open(my $h, "<:raw", $ARGV[0]) or die "$ARGV[0]: $!"; local $/; my $hay = <$h>;
             open(my $n, "<:raw", $ARGV[1]) or die "$ARGV[1]: $!"; read($n, my $needle, 4096);
             exit(index($hay, $needle) >= 0 ? 0 : 1)' "$1" "$2"
}

# The bundled fonts are in the executable, or none of them is (VEROREZ_SYSTEM_FONTS).
check_fonts() { # executable fonts-dir yes|no
    local exe=$1 fonts=$2 want=$3 font
    for font in "$fonts"/*.otf "$fonts"/*.ttf; do
        if contains_bytes "$exe" "$font"; then
            [ "$want" = yes ] || fail "$exe has $(basename "$font") built in"
        else
            [ "$want" = no ] || fail "$exe does not have $(basename "$font") built in"
        fi
    done
}

# The program, once its first window is up, loads its own sound module and reads its own sound
# cues, from its installation and not from the working directory (which has a decoy module).
check_own_files() { # executable module sound-dir
    local exe module sounds cwd tracer game="" ok=""
    exe=$(realpath "$1")
    module=$(realpath "$2")
    sounds=$(realpath "$3")
    cwd=$(mktemp -d)
    : >"$cwd/verorez-sound.so"
    mkdir -m 700 "$cwd/runtime"
    (cd "$cwd" && exec strace -ff -qq -e trace=openat -o "$cwd/trace" \
        env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$cwd/runtime" "$exe" >"$cwd/out" 2>&1) &
    tracer=$!
    for _ in $(seq 150); do
        [ -n "$game" ] || game=$(pgrep -P "$tracer" || true)
        if [ -n "$game" ] && grep -qF "$module" "/proc/$game/maps" 2>/dev/null &&
            [ "$(cat "$cwd"/trace.* 2>/dev/null | grep -cE "\"$sounds/(ding2|logoff2|mcitest)\.wav\", O_RDONLY.*= [0-9]+$")" -ge 3 ]; then
            ok=1
            break
        fi
        sleep 0.1
    done
    # Ending the program ends strace; strace itself is ended only if the program never started.
    kill "${game:-$tracer}" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    if [ -z "$ok" ]; then
        echo "--- files opened:" >&2
        cat "$cwd"/trace.* 2>/dev/null | grep -E 'verorez-sound|\.wav' >&2
        cat "$cwd/out" >&2
        rm -rf "$cwd"
        fail "$exe did not load $module and read its cues from $sounds"
    fi
    if grep -q 'sound module' "$cwd/out"; then
        cat "$cwd/out" >&2
        rm -rf "$cwd"
        fail "$exe complains about its sound module"
    fi
    rm -rf "$cwd"
}

# The fonts the windows use, from Debian's packages, and the one Qt falls back to for the
# glyphs they lack (Cyrillic, in Russian): fontconfig's first choice for the language.
check_fonts_installed() {
    local family
    for family in "Comic Neue" "Lobster Two" "Inter" "Cabin Sketch"; do
        fc-list "$family" family | grep -q . || fail "the font $family is not installed"
    done
    fc-match -s "Comic Neue:lang=ru" family | grep -qx 'DejaVu Sans' ||
        fail "Qt's fallback for Cyrillic, DejaVu Sans, is not installed"
}

# No run-time search path: an empty entry would have the loader take libraries from the
# working directory.
check_no_runpath() { # elf...
    local elf
    for elf in "$@"; do
        if readelf -d "$elf" | grep -qE '\((RUNPATH|RPATH)\)'; then
            fail "$elf has a run-time search path: $(readelf -d "$elf" | grep -E 'RUNPATH|RPATH')"
        fi
    done
}
