"""Prints the line and branch coverage of each library from gcovr's JSON
summary (make coverage), then the files that leave the most lines
unrun."""
import json
import sys

# The libraries by the folders of their sources, most particular first.
LIBRARIES = [
    ("zyl_backends", ("src/platform/headless/", "src/platform/posix/")),
    ("zyl-sdl.so", ("src/platform/sdl/",)),
    ("zyl-cairo.so", ("src/platform/cairo/",)),
    ("zyl-terminal.so", ("src/platform/terminal/",)),
    ("zyl_platform", ("src/platform/",)),
    ("zyl_model", ("src/datafile/", "src/stats/", "src/plotmodel/")),
    ("zyl_ui", ("src/ui/",)),
    ("zyl_features", ("src/dialogs/", "src/editor/", "src/plot/", "src/output/")),
    ("zyl_printers", ("src/printers/",)),
    ("zyl_shell", ("src/shell/",)),
    ("main", ("src/main.cpp",)),
]
MOST_UNRUN = 12


def library_of(name):
    for library, folders in LIBRARIES:
        if name.startswith(folders):
            return library
    return "other"


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f} %" if total else "    -  "


def main(path):
    with open(path, encoding="utf-8") as f:
        files = json.load(f)["files"]
    sums = {}
    for entry in files:
        s = sums.setdefault(library_of(entry["filename"]), [0, 0, 0, 0])
        s[0] += entry["line_covered"]
        s[1] += entry["line_total"]
        s[2] += entry["branch_covered"]
        s[3] += entry["branch_total"]
    print(f"{'library':<16} {'lines':>17} {'':>7}  {'branches':>17} {'':>7}")
    order = [name for name, _ in LIBRARIES] + ["other"]
    total = [0, 0, 0, 0]
    for library in order:
        if library not in sums:
            continue
        s = sums[library]
        total = [a + b for a, b in zip(total, s)]
        print(f"{library:<16} {s[0]:>8} of {s[1]:>6} {percent(s[0], s[1])}  "
              f"{s[2]:>8} of {s[3]:>6} {percent(s[2], s[3])}")
    print(f"{'all':<16} {total[0]:>8} of {total[1]:>6} {percent(total[0], total[1])}  "
          f"{total[2]:>8} of {total[3]:>6} {percent(total[2], total[3])}")
    print(f"\nThe {MOST_UNRUN} files with the most lines the suite never runs:")
    files.sort(key=lambda e: e["line_covered"] - e["line_total"])
    for entry in files[:MOST_UNRUN]:
        unrun = entry["line_total"] - entry["line_covered"]
        print(f"  {unrun:>5} of {entry['line_total']:>5} lines  {entry['filename']}")


if __name__ == "__main__":
    main(sys.argv[1])
