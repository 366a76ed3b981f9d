#!/bin/sh
# The program as make install leaves it: installed into a staging folder
# under a prefix of its own, run from there, with its pages, desktop entry,
# MIME type and bash completion checked by the tools that read them.
#
#   installed_tree.sh CMAKE BUILD_DIR program|pages|desktop|window|missing|completion|uninstall|validate
#
# Exit status 77 skips a check whose tool is missing, saying which.
set -eu
cmake=$1 build=$2 check=$3
prefix=/opt/velmaris
stage=$(mktemp -d "${TMPDIR:-/tmp}/zyl-install-XXXXXX")
trap 'rm -rf "$stage"' EXIT
tree=$stage/root$prefix

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed ($2)"; exit 77; }; }

DESTDIR=$stage/root "$cmake" --install "$build" --prefix $prefix >/dev/null

case $check in
program)
    zyl=$tree/bin/zyl
    [ -x "$zyl" ] || fail "no bin/zyl"
    "$zyl" --version | grep -q '^zyl (Velmaris) [0-9]' || fail "zyl --version"
    for module in "$build"/zyl-*.so; do
        [ -f "$tree/lib/velmaris/${module##*/}" ] || fail "${module##*/} is not installed"
    done
    work=$stage/work
    mkdir "$work"
    cp "$tree/share/doc/velmaris/samples/RAW.ZYL" "$work/"
    cd "$work"
    # Only the installed modules can serve: the build folder is nowhere on
    # the binary's path.
    LD_DEBUG=files "$zyl" plot RAW --png raw.png --pdf raw.pdf >report.txt 2>loader.txt ||
        fail "zyl plot: $(grep -v '^ *[0-9]*:' loader.txt)"
    grep -q '^FILE: RAW' report.txt || fail "no statistics block"
    [ "$(head -c 8 raw.png | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "raw.png is no PNG"
    [ "$(head -c 5 raw.pdf)" = '%PDF-' ] || fail "raw.pdf is no PDF"
    grep -q "file=$tree/lib/velmaris/zyl-cairo.so" loader.txt || fail "zyl-cairo.so not loaded from $tree"
    # The window opens through the installed module and waits for its
    # first key until it is stopped.
    status=0
    SDL_VIDEODRIVER=offscreen LD_DEBUG=files timeout 2 "$zyl" 2>window.txt || status=$?
    [ $status = 124 ] || fail "the window ended with status $status: $(grep -v '^ *[0-9]*:' window.txt)"
    grep -q "file=$tree/lib/velmaris/zyl-sdl.so" window.txt || fail "zyl-sdl.so not loaded from $tree"
    ;;
pages)
    need groff "package groff-base"
    for page in man1/zyl.1 man5/zyl.5; do
        file=$tree/share/man/$page.gz
        warnings=$(gzip -dc "$file" | groff -man -ww -z 2>&1) || fail "groff cannot format $page"
        [ -z "$warnings" ] || fail "groff warns of $page: $warnings"
    done
    page=$(gzip -dc "$tree/share/man/man1/zyl.1.gz")
    for section in SYNOPSIS 'COMMANDS AND OPTIONS' 'KEY SCRIPTS' ENVIRONMENT FILES 'EXIT STATUS' EXAMPLES; do
        echo "$page" | grep -q "^\.SH $section" || fail "zyl(1) has no section $section"
    done
    for verb in plot hardcopy listing render import export condense transform; do
        echo "$page" | grep -q "zyl $verb" || fail "zyl(1) does not name zyl $verb"
    done
    ;;
desktop)
    need desktop-file-validate "package desktop-file-utils"
    need update-mime-database "package shared-mime-info"
    desktop-file-validate "$tree/share/applications/velmaris.desktop" || fail "desktop entry"
    grep -qx 'Exec=zyl %f' "$tree/share/applications/velmaris.desktop" || fail "Exec of the desktop entry"
    [ -s "$tree/share/icons/hicolor/scalable/apps/velmaris.svg" ] || fail "no scalable icon"
    for size in 16 24 32 48 64 128 256; do
        icon=$tree/share/icons/hicolor/${size}x$size/apps/velmaris.png
        [ -s "$icon" ] || fail "no icon of $size pixels"
        # A PNG's width and height are the big-endian words at 16 and 20.
        set -- $(od -An -tu1 -j16 -N8 "$icon")
        [ "$(($1 << 24 | $2 << 16 | $3 << 8 | $4)) $(($5 << 24 | $6 << 16 | $7 << 8 | $8))" = "$size $size" ] ||
            fail "the icon of $size pixels is not $size x $size"
    done
    need appstreamcli "package appstream"
    metainfo=$tree/share/metainfo/example.velmaris.Velmaris.metainfo.xml
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "$(appstreamcli validate --no-net "$metainfo")"
    grep -q "<release version=\"$("$tree/bin/zyl" --version | sed 's/.* //')\"" "$metainfo" ||
        fail "the metainfo's release is not the program's version"
    mime=$tree/share/mime
    warnings=$(XDG_DATA_DIRS=$tree/share update-mime-database "$mime" 2>&1) || fail "update-mime-database"
    [ -z "$warnings" ] || fail "update-mime-database: $warnings"
    grep -qx '50:application/x-velmaris-datafile:\*.zyl' "$mime/globs2" || fail "no glob of datafiles"
    grep -q 'MimeType=application/x-velmaris-datafile;' "$tree/share/applications/velmaris.desktop" ||
        fail "the desktop entry does not open datafiles"
    ;;
window)
    # The window on an X server of its own: its class is the desktop
    # entry's StartupWMClass, and it carries an icon (_NET_WM_ICON).
    need Xvfb "package xvfb"
    need xprop "package x11-utils"
    mkdir "$stage/work" && cd "$stage/work"
    # The server takes a free display and writes its number once it serves.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt 2>/dev/null &
    server=$!
    window=
    trap 'kill $server $window 2>/dev/null; rm -rf "$stage"' EXIT
    for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
    display=:$(cat display.txt)
    [ "$display" != : ] || fail "Xvfb did not start"
    DISPLAY=$display SDL_VIDEODRIVER=x11 "$tree/bin/zyl" 2>window.txt &
    window=$!
    properties=
    for _ in $(seq 100); do
        # The window is named before its icon is set: wait for both.
        properties=$(xprop -display "$display" -name Velmaris WM_CLASS _NET_WM_ICON 2>/dev/null | head -c 200) &&
            echo "$properties" | grep -q '^_NET_WM_ICON(CARDINAL)' && break
        sleep 0.1
    done
    [ -n "$properties" ] || fail "no window named Velmaris: $(cat window.txt)"
    class=$(sed -n 's/^StartupWMClass=//p' "$tree/share/applications/velmaris.desktop")
    [ -n "$class" ] || fail "the desktop entry has no StartupWMClass"
    echo "$properties" | grep -q "^WM_CLASS(STRING) = \"$class\", \"$class\"" ||
        fail "the window's class is not $class: $properties"
    echo "$properties" | grep -q '^_NET_WM_ICON(CARDINAL) = 	Icon (64 x 64)' ||
        fail "the window has no icon of 64 x 64: $properties"
    ;;
missing)
    # A machine without the libraries the modules need, as one without the
    # package's Recommends: in a mount namespace of the check's own an empty
    # file lies over each library. Every front-end names the packages to
    # install, every missing one, and ends with status 1.
    need unshare "package util-linux"
    need dpkg-query "package dpkg"
    unshare -rm true 2>/dev/null || { echo "SKIP: no mount namespace for the check (unshare -rm)"; exit 77; }
    mkdir "$stage/work" && cd "$stage/work"
    cp "$tree/share/doc/velmaris/samples/RAW.ZYL" .
    # Each case: the module, the libraries hidden, what it says first, and
    # the arguments of the run.
    while IFS='|' read -r module libraries says arguments; do
        hide= packages=
        for library in $libraries; do
            file=$(ldd "$tree/lib/velmaris/$module" | awk -v l="$library" '$1 == l { print $3 }')
            file=$(readlink -f "$file")
            [ -f "$file" ] || fail "$module: no $library"
            hide="$hide mount --bind /dev/null $file &&"
            packages="$packages $(dpkg-query -S "*/${file##*/}" | sed -n '1s/[:,].*//p')"
        done
        set -- $packages
        if [ $# = 1 ]; then names="the package $1"; else names="the packages $1 and $2"; fi
        want="$says $names (apt-get install$packages)"
        status=0
        DISPLAY=:0 unshare -rm sh -c "$hide exec \"\$0\" $arguments" "$tree/bin/zyl" >out.txt 2>err.txt || status=$?
        [ $status = 1 ] || fail "$module: status $status: $(cat err.txt)"
        grep -qF "$want" err.txt || fail "$module: \"$(cat err.txt)\" does not say \"$want\""
        [ ! -e raw.pdf ] || fail "$module: raw.pdf was written"
    done <<'CASES'
zyl-cairo.so|libpangocairo-1.0.so.0 libcairo.so.2|PDF and SVG need|plot RAW --pdf raw.pdf
zyl-sdl.so|libSDL2-2.0.so.0|cannot open a window: it needs|
zyl-terminal.so|libncursesw.so.6 libchafa.so.0|cannot run in the terminal: it needs|--terminal
CASES
    ;;
uninstall)
    # make install and make uninstall: the binary and its modules stripped
    # (STRIP=0 keeps the symbols), and nothing left behind, not even the
    # folders the install made.
    install=$(dirname "$0")/../../tools/install_tree.sh
    for strip in 1 0; do
        root=$stage/other/root
        CMAKE=$cmake sh "$install" install "$build" $prefix "$root" $strip >/dev/null
        for file in bin/zyl lib/velmaris/zyl-sdl.so; do
            symbols=no
            if readelf -S "$root$prefix/$file" | grep -q '\.symtab'; then symbols=yes; fi
            [ $symbols = $([ $strip = 1 ] && echo no || echo yes) ] || fail "STRIP=$strip: symbols of $file: $symbols"
        done
        CMAKE=$cmake sh "$install" uninstall "$build" $prefix "$root" >/dev/null
        [ ! -e "$stage/other/root" ] || fail "left after make uninstall: $(find "$stage/other")"
    done
    ;;
completion)
    need bash "package bash"
    [ -r /usr/share/bash-completion/bash_completion ] || { echo "SKIP: package bash-completion is not installed"; exit 77; }
    work=$stage/work
    mkdir "$work" && cd "$work"
    : >RAW.ZYL; : >freq.zyl; : >notes.csv
    # Each case: the words typed, the word being completed last, and the
    # completions expected, in order.
    LC_ALL=C bash -c '
        . /usr/share/bash-completion/bash_completion
        # Sourced from inside a function, as bash-completion loads it the
        # first time zyl is completed.
        load() { . "$1"; }
        load "$1"
        complete -p zyl | grep -q "_zyl zyl$" || { echo "not registered for zyl"; exit 1; }
        offered() {
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
            COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            COMPREPLY=()
            # What bash complains of is printed with the words offered, so
            # that it fails the case; a file for it would be offered itself.
            complaints=$(_zyl zyl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>&1 >/dev/null)
            _zyl zyl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
            printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "
            printf "%s" "$complaints"
        }
        expect() {
            want=$1; shift
            got=$(offered "$@")
            [ "$got" = "$want" ] || { echo "$* offered \"$got\", not \"$want\""; exit 1; }
        }
        expect "plot " zyl pl
        expect "condense " zyl co
        expect "RAW freq notes.csv " zyl plot ""
        expect "RAW freq notes.csv " zyl stats ""
        expect "RAW " zyl --adapter ega hardcopy R
        expect "vga " zyl plot RAW --adapter v
        expect "hpgl " zyl render job.prn --as h
        expect "1 2 3 4 5 6 7 8 9 " zyl hardcopy RAW --device ""
        expect "--overwrite " zyl export RAW --ov
        expect "RAW RAW.ZYL freq freq.zyl notes.csv " zyl transform ""
        expect "EGA RAW.ZYL condense export freq.zyl hardcopy import listing plot render report stats transform validate " zyl ""
        expect "RAW.ZYL freq.zyl " zyl EGA ""
        expect "RAW.ZYL freq.zyl " zyl "" ""
        expect "--title " zyl plot RAW --ti
        expect "lin log sqr " zyl plot RAW --scale ""
        expect "NONE " zyl stats RAW --lsl N
        expect "B= " zyl plot RAW --drive B
        expect "--overwrite " zyl plot RAW --ov
        expect " " zyl stats RAW --ov
        expect "--headless --help " zyl --he
        # Every option of a verb'"'"'s --help, offered after its words.
        for verb in plot stats hardcopy listing render import export condense transform; do
            offers=" $(offered zyl $verb RAW --)"
            for option in $("$2" $verb --help | sed -n "s/^    \(--[a-z-]*\).*/\1/p"); do
                [ "${offers#* $option }" != "$offers" ] || { echo "zyl $verb offers no $option"; exit 1; }
            done
        done
    ' completion "$tree/share/bash-completion/completions/zyl" "$tree/bin/zyl" || fail "bash completion"
    ;;
validate)
    # Every reference case and every installed file passes; a module with
    # one byte changed fails the installation check by its name.
    out=$("$tree/bin/zyl" validate) || fail "zyl validate: $out"
    echo "$out" | grep -q "^PASS NumAcc4 " || fail "no NumAcc4 case: $out"
    echo "$out" | grep -q "^PASS installation lib/velmaris/zyl-cairo.so " || fail "zyl-cairo.so not checked: $out"
    echo "$out" | grep -q "^PASS installation lib/velmaris/zyl-cairo.so expected loadable got loaded " || fail "zyl-cairo.so not loaded: $out"
    module=$tree/lib/velmaris/zyl-cairo.so
    byte=$(od -An -tu1 -j 4000 -N 1 "$module" | tr -d ' ')
    printf "\\$(printf %o $(((byte + 1) % 256)))" | dd of="$module" bs=1 seek=4000 conv=notrunc 2>/dev/null
    status=0
    out=$("$tree/bin/zyl" validate) || status=$?
    [ $status = 1 ] || fail "zyl validate of a changed module ended with status $status"
    echo "$out" | grep -q "^FAIL installation lib/velmaris/zyl-cairo.so " || fail "the changed module is not named: $out"
    ;;
*)
    fail "no check $check"
    ;;
esac
