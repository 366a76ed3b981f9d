#!/bin/sh
# The house style of .clang-format over every C++ source. Without arguments
# it checks, failing with each place out of the style; with --fix it brings
# the sources into it (make format). Exit 77, a skip for ctest, when
# clang-format is not installed.
cd "$(dirname "$0")/.." || exit 1
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed (make deps installs it): the house style is not checked"
    exit 77
fi
if [ "$1" = --fix ]; then
    set -- -i
else
    set -- --dry-run -Werror
fi
find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format "$@"
