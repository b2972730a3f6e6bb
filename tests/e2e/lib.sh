# Shared helpers for the end-to-end tests: a private X server with openbox, the game started in
# an empty directory, and the player's tools (screenshots, keys, clicks, the high-score file).
#
# A test script sources this file after setting E2E_NAME, calls e2e_begin "$@" and then drives
# the game. Everything it starts is ended by the EXIT trap, also when a check fails; a failure
# leaves a screenshot, the game's output and its high-score file in the artifact directory.
#
# Positions are in pixels at 96 dpi, the server's resolution: on the screen for click_at and
# window_geometry, in the game window's client area (below the menu bar) for click_client and
# region_hash.

set -uo pipefail

E2E_BIN=""       # the game's executable
E2E_ART=""       # where a failing test leaves its evidence
E2E_WORK=""      # scratch space: the game's working directory, screenshots
E2E_DIR=""       # the game's working directory, empty at the start
E2E_DISPLAY=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_GAME_PID=""
E2E_STATUS=""    # exit status of the game once it has ended
E2E_FAILED=0

log() { printf '[%s %6.1fs] %s\n' "$E2E_NAME" "$(elapsed)" "$*"; }

elapsed() {
    local t
    t=$(date +%s.%N)
    awk -v a="$t" -v b="$E2E_T0" 'BEGIN { printf "%.1f", a - b }'
}

# Seconds since the epoch, with fractions, for timing checks.
now() { date +%s.%N; }

# Stops the test: says why, and keeps what shows the fault.
fail() {
    E2E_FAILED=1
    printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
    if [ -n "$E2E_DISPLAY" ]; then
        import -display "$E2E_DISPLAY" -window root "$E2E_ART/failure.png" 2>/dev/null &&
            printf '[%s] screenshot: %s\n' "$E2E_NAME" "$E2E_ART/failure.png" >&2
    fi
    exit 1
}

e2e_cleanup() {
    local rc=$?
    [ "$E2E_FAILED" = 1 ] && rc=1
    # Keep what the test saw before anything is taken down.
    if [ "$rc" -ne 0 ] && [ -n "$E2E_WORK" ]; then
        [ -f "$E2E_WORK/game.log" ] && cp "$E2E_WORK/game.log" "$E2E_ART/" 2>/dev/null
        [ -n "$E2E_DIR" ] && [ -f "$E2E_DIR/Hiscore.dat" ] && cp "$E2E_DIR/Hiscore.dat" "$E2E_ART/" 2>/dev/null
        cp "$E2E_WORK"/*.png "$E2E_ART/" 2>/dev/null
        [ -f "$E2E_WORK/game.log" ] && {
            echo "--- game output (sound warnings left out) ---"
            grep -v 'No audio device detected' "$E2E_WORK/game.log" | tail -n 40
        } >&2
        printf '[%s] evidence kept in %s\n' "$E2E_NAME" "$E2E_ART" >&2
    fi
    local pid
    for pid in "$E2E_GAME_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
    [ "$rc" -eq 0 ] && [ -n "$E2E_ART" ] && rmdir "$E2E_ART" 2>/dev/null
    exit "$rc"
}

# Waits until a command succeeds: wait_until SECONDS WHAT COMMAND... (fails the test on time-out).
wait_until() {
    local limit=$1 what=$2
    shift 2
    local end
    end=$(awk -v t="$(now)" -v l="$limit" 'BEGIN { printf "%.3f", t + l }')
    while :; do
        "$@" && return 0
        if awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t > e) }'; then
            fail "timed out after ${limit}s waiting for: $what"
        fi
        sleep 0.1
    done
}

need_tools() {
    local t missing=()
    for t in Xvfb openbox xdotool xwininfo xprop import convert compare od cmp; do
        command -v "$t" >/dev/null || missing+=("$t")
    done
    [ ${#missing[@]} -eq 0 ] ||
        fail "missing tools: ${missing[*]} (tools/dev test installs xvfb openbox xdotool x11-utils imagemagick)"
}

# A private X server on the first free display from :90 to :99, then openbox on it.
start_x() {
    local n
    for n in 90 91 92 93 94 95 96 97 98 99; do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        : >"$E2E_WORK/displayfd"
        Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset -displayfd 3 \
            3>"$E2E_WORK/displayfd" >"$E2E_WORK/xvfb.log" 2>&1 &
        E2E_XVFB_PID=$!
        # The server writes its display number once it takes connections, or dies when another
        # test took the same number a moment earlier.
        for _ in $(seq 100); do
            [ -s "$E2E_WORK/displayfd" ] && break
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$E2E_WORK/displayfd" ]; then
            E2E_DISPLAY=":$n"
            break
        fi
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    done
    [ -n "$E2E_DISPLAY" ] || fail "no free X display from :90 to :99 (or Xvfb does not start)"
    export DISPLAY=$E2E_DISPLAY

    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    wait_until 10 "openbox to manage the screen" \
        eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
    log "X server $E2E_DISPLAY with openbox"
}

# e2e_begin BINARY ARTIFACT_DIR
e2e_begin() {
    E2E_T0=$(now)
    E2E_BIN=${1:?usage: $0 VEROREZ_BINARY ARTIFACT_DIR}
    E2E_ART=${2:?usage: $0 VEROREZ_BINARY ARTIFACT_DIR}/$E2E_NAME
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/verorez-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'fail "interrupted"' INT TERM
    [ -x "$E2E_BIN" ] || fail "no game executable at $E2E_BIN"
    need_tools
    start_x
}

# Starts the game in a new, empty directory. Sound is left out: with no sound server the game
# says so and runs on.
start_game() {
    E2E_DIR="$E2E_WORK/run$((${E2E_RUNS:-0} + 1))"
    E2E_RUNS=$((${E2E_RUNS:-0} + 1))
    mkdir -p "$E2E_DIR" "$E2E_WORK/xdg"
    chmod 700 "$E2E_WORK/xdg"
    E2E_STATUS=""
    (
        cd "$E2E_DIR" || exit 111
        exec env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
            -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u PULSE_SERVER \
            XDG_RUNTIME_DIR="$E2E_WORK/xdg" QT_QPA_PLATFORM=xcb "$E2E_BIN"
    ) >>"$E2E_WORK/game.log" 2>&1 &
    E2E_GAME_PID=$!
    log "game started (pid $E2E_GAME_PID) in an empty directory"
}

game_running() { kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# Waits for the game to end by itself and keeps its exit status in E2E_STATUS.
wait_game_end() {
    local limit=${1:-10}
    wait_until "$limit" "the game to end" eval '! game_running'
    wait "$E2E_GAME_PID"
    E2E_STATUS=$?
    E2E_GAME_PID=""
}

expect_game_ends_ok() {
    local what=$1
    wait_game_end 10
    [ "$E2E_STATUS" = 0 ] || fail "$what: the game ended with status $E2E_STATUS, expected 0"
    log "$what: the game ended with status 0"
}

# The visible top-level window whose title matches a regular expression, or nothing.
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

is_visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# wait_window VARIABLE REGEX SECONDS: waits for a visible window and stores its id.
wait_window() {
    local _var=$1 _regex=$2 _limit=$3 _found=""
    wait_until "$_limit" "a visible window titled '$_regex'" \
        eval '_found=$(visible_window "$_regex"); [ -n "$_found" ]'
    printf -v "$_var" '%s' "$_found"
}

# Screen position and size of a window's inside: "X Y W H".
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

shot() { import -window root "$1" 2>/dev/null || fail "cannot take a screenshot"; }

# Keys sent straight to a window, as xdotool's --window does (synthetic events). Qt hands them to
# the window that has its focus, so give the window the focus first.
keys_to() {
    local win=$1
    shift
    xdotool key --window "$win" --delay 60 "$@"
}

# Keys typed on the keyboard into whichever window has the focus.
keys() { xdotool key --delay 60 "$@"; }

click_at() { xdotool mousemove "$1" "$2" click 1; }

# Counts the pixels of a screenshot region within a colour distance of a colour:
# count_colour FILE W H X Y COLOUR FUZZ%
count_colour() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -alpha off \
        -fuzz "$7" -fill white -opaque "$6" -fill black +opaque white \
        -format '%[fx:round(mean*w*h)]' info:
}

# Counts pixels brighter than black in a region (a dark background with something drawn on it).
count_lit() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -alpha off -colorspace gray \
        -threshold 15% -format '%[fx:round(mean*w*h)]' info:
}

# --- the high-score file: 128-byte records, a 2-byte little-endian length, the text, zeros ---

# One record holding a text, on standard output.
record() {
    local text=$1 len=${#1}
    printf "\\x$(printf %02x $((len % 256)))\\x$(printf %02x $((len / 256)))"
    printf '%s' "$text"
    head -c $((126 - len)) /dev/zero
}

empty_record() { head -c 128 /dev/zero; }

# The file's first 256 bytes: an empty record, then the maker's stamp.
stamp_records() {
    empty_record
    record Rurodadivedo
}

# A whole table: table_file NAME1..NAME10 POINTS1..POINTS10
table_file() {
    stamp_records
    local v
    for v in "$@"; do record "$v"; done
}

# The text of record N (1-based) of a file.
record_text() {
    local file=$1 n=$2 off len
    off=$(((n - 1) * 128))
    len=$(od -A n -t u2 --endian=little -j "$off" -N 2 "$file" | tr -d ' ')
    [ -n "$len" ] || return 1
    dd if="$file" bs=1 skip=$((off + 2)) count="$len" status=none
}

# expect_file FILE EXPECTED_BYTES_FILE WHAT: the file equals the expectation byte for byte.
expect_file() {
    local file=$1 expected=$2 what=$3
    [ -f "$file" ] || fail "$what: there is no $(basename "$file")"
    local got want
    got=$(stat -c %s "$file")
    want=$(stat -c %s "$expected")
    [ "$got" = "$want" ] || fail "$what: $(basename "$file") is $got bytes, expected $want"
    if ! cmp -s "$file" "$expected"; then
        local at
        at=$(cmp "$file" "$expected" 2>/dev/null | awk '{ print $5 }' | tr -d ,)
        local n=$(((${at:-1} - 1) / 128 + 1))
        fail "$what: $(basename "$file") differs from the expected bytes at byte $at: record $n" \
            "holds '$(record_text "$file" "$n" | tr -c '[:print:]' '?')'," \
            "expected '$(record_text "$expected" "$n" | tr -c '[:print:]' '?')'"
    fi
    log "$what: $(basename "$file") holds the expected $got bytes"
}

# --- the game window ---

GAME_WIN=""   # the game window's id
CX=0 CY=0     # the screen position of its client area's top-left corner

# Finds the game window once the splash has handed over: the visible " Verorez 1.1" window that
# is not the splash window.
find_game_window() {
    local splash=$1
    GAME_WIN=$(xdotool search --onlyvisible --name '^ Verorez 1.1$' 2>/dev/null | grep -vx "$splash" | head -n 1)
    [ -n "$GAME_WIN" ]
}

# The client area starts below the menu bar: the first black row, below the light menu bar, in
# a column of the play field where nothing else is drawn at the start (left of the Verorez
# button). Takes screenshots until the window is painted; the last one stays in FILE.
locate_client() {
    local file=$1 x y w h top=""
    read -r x y w h <<<"$(window_geometry "$GAME_WIN")"
    for _ in $(seq 30); do
        shot "$file"
        top=$(convert "$file" -crop "1x80+$((x + 200))+$y" +repage -alpha off -colorspace gray \
            -depth 8 txt:- | awk -F'[,:() ]+' '
                NR > 1 && $4 > 200 { menu = 1 }
                NR > 1 && menu && $4 < 40 { print $2; exit }')
        [ -n "$top" ] && break
        sleep 0.1
    done
    [ -n "$top" ] || fail "cannot find the top of the game window's play field below its menu bar"
    CX=$x
    CY=$((y + top))
}

# Gives a window the focus through the window manager, as a click on it would, so that typed
# keys go to it; fails the test if the window manager does not do it.
focus_window() {
    local win=$1 what=$2
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && return 0
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
    wait_until 3 "the $what to take the focus" eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]'
}

# Clicks a point of the game window's client area.
click_client() { click_at $((CX + $1)) $((CY + $2)); }

# The hash of a client-area region of a screenshot, to tell whether something drawn there
# changed: region_hash FILE W H X Y
region_hash() {
    convert "$1" -crop "${2}x${3}+$((CX + $4))+$((CY + $5))" +repage -alpha off -depth 8 rgb:- | md5sum | cut -c1-32
}

SPLASH_WIN=""

# Waits for the splash window, clicks it, and waits for the game window to take over; leaves
# the game window focused and its client area located.
enter_game() {
    wait_window SPLASH_WIN '^ Verorez 1.1$' 10
    local x y
    read -r x y _ _ <<<"$(window_geometry "$SPLASH_WIN")"
    click_at $((x + 900)) $((y + 700))
    wait_until 5 "the game window after a click on the splash window" find_game_window "$SPLASH_WIN"
    focus_window "$GAME_WIN" "game window"
    locate_client "$E2E_WORK/game-window.png"
}

is_maximized() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
