#!/bin/sh
# make install and make uninstall.
#
#   install_tree.sh install BUILD PREFIX DESTDIR STRIP
#   install_tree.sh uninstall BUILD PREFIX DESTDIR
#
# An install writes what it put under DESTDIR/PREFIX, staged paths as they
# are on disk, into a manifest of its own for that folder in
# BUILD/install-manifests/: the files, and the folders it made for them.
# cmake's install_manifest.txt names the paths without DESTDIR and is
# rewritten by every install from the build folder, the suite's staged ones
# among them, so it cannot tell what an uninstall should remove. Uninstall
# removes the manifest's files and then its folders where they are empty,
# and nothing else. STRIP=0 installs with the symbols kept. CMAKE names
# the cmake to run.
set -eu
cmake=${CMAKE:-cmake}
action=$1 build=$2 prefix=$3 destdir=${4:-}
root=$destdir$prefix
manifests=$build/install-manifests
# One manifest per folder installed into, named by the folder's bytes.
manifest=$manifests/$(printf '%s' "$root" | od -An -tx1 | tr -d ' \n').txt

case $action in
install)
    strip=${5:-1}
    # The folders an install will make are those above its files that are
    # not there yet: a first install into a scratch folder names the files.
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/zyl-install-XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    DESTDIR=$scratch "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    awk -v root="$destdir" '{ print root $0 }' "$build/install_manifest.txt" >"$scratch/files"
    while read -r path; do
        folder=${path%/*}
        while [ -n "$folder" ] && [ ! -d "$folder" ]; do
            printf '%s\n' "$folder"
            folder=${folder%/*}
        done
    done <"$scratch/files" >"$scratch/folders"
    # An install over an earlier one: the folders that one made are still ours.
    if [ -f "$manifest" ]; then sed -n 's/^folder //p' "$manifest" >>"$scratch/folders"; fi
    set -- --install "$build" --prefix "$prefix"
    [ "$strip" = 0 ] || set -- "$@" --strip
    DESTDIR=$destdir "$cmake" "$@"
    mkdir -p "$manifests"
    {
        printf '# %s\n' "$root"
        sed 's/^/file /' "$scratch/files"
        # Deepest first, as they are removed.
        sort -u "$scratch/folders" | awk '{ print length($0) "\tfolder " $0 }' | sort -rn | cut -f2-
    } >"$manifest.new"
    mv "$manifest.new" "$manifest"
    echo "Installed into $root; make uninstall PREFIX=$prefix${destdir:+ DESTDIR=$destdir} removes it"
    ;;
uninstall)
    if [ ! -f "$manifest" ]; then
        echo "Nothing was installed into $root from $build" >&2
        exit 1
    fi
    sed -n 's/^file //p' "$manifest" | while read -r path; do
        rm -f "$path"
    done
    sed -n 's/^folder //p' "$manifest" | while read -r path; do
        rmdir "$path" 2>/dev/null || true
    done
    rm -f "$manifest"
    echo "Removed what was installed into $root"
    ;;
*)
    echo "usage: $0 install|uninstall BUILD PREFIX DESTDIR [STRIP]" >&2
    exit 2
    ;;
esac
