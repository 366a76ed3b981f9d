#!/usr/bin/env python3
"""Writes the sample datafiles of this folder. Seeded: every run gives the
same bytes, so the files in the repository can be rebuilt and compared.

    python3 samples/make_samples.py [FOLDER]

RAW.ZYL       One raw dataset: 60 shaft diameters around 25.000 mm with
              both specification limits (24.97 and 25.03) and a linear scale
              from 24.95 to 25.05 with two decimals. The points lie close to
              a straight line (a normal process) well inside the limits, so
              Cp and Cpk come out a little above 1. `make demo` plots it.
FREQ.ZYL      One frequency dataset (its legend begins with "%"): fill
              weights in grams as 13 classes of mid-points and counts, 400
              bottles in all, limits 495 and 515, scale 490 to 520.
FIVE.ZYL      All five datasets: four machines measured raw (each with its
              own average and spread, so the normal lines differ in place and
              slope) and a fifth as a frequency dataset. Turn on the dataset
              comparison in the configuration to compare machines 1 and 2.
LOGSCALE.ZYL  A skewed raw dataset (particle sizes, log-normal) with only
              an upper limit (LSL NONE) on a logarithmic scale from 1 to 100:
              straight on the LOG scale, bent on a LIN one.

The numbers are written as the program writes them (a blank before, one
after, no zero before the point), so a load and a save give back the same
bytes.
"""
import math
import os
import random
import sys

LABELS = ["PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",
          "LSL:", "USL:", "LEGEND #1:", "LEGEND #2:", "LEGEND #3:", "LEGEND #4:", "LEGEND #5:",
          "NOT USED", "NOT USED", "SCALE MIN:", "SCALE MAX:", "SCALE DEC PTS:", "SCALE TYPE:", "NOT USED"]


def number(v, decimals):
    """The number form for a value with few decimals."""
    text = f"{abs(v):.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    if text == "":
        text = "0"
    return ("-" if v < 0 and text != "0" else " ") + text + " "


def datafile(title, desc1, desc2, heading, user, lsl, usl, scale, datasets):
    """datasets: up to five (legend, values, decimals); values of a frequency
    dataset are the pairs mid-point, count flattened."""
    lines = ["ZYL V3.30"]
    legends = [d[0] for d in datasets] + [""] * (5 - len(datasets))
    values = [title, desc1, desc2, heading, user, lsl, usl] + legends + ["", ""] + list(scale) + [""]
    for label, value in zip(LABELS, values):
        lines.append(label.ljust(19) + value)
    for k in range(5):
        legend, numbers, decimals = datasets[k] if k < len(datasets) else ("", [], 0)
        lines.append(f"DATASET #{k + 1}:".ljust(19) + legend)
        lines.append(number(len(numbers), 0) + "= SAMPLE SIZE")
        lines.extend(number(v, decimals) for v in numbers)
    return "".join(line + "\r\n" for line in lines)


def raw(rng, n, mean, sd, decimals):
    return [round(rng.gauss(mean, sd), decimals) for _ in range(n)]


def classes(rng, n, mean, sd, width, first, count):
    """n draws counted into count classes of the given width from first."""
    counts = [0] * count
    for _ in range(n):
        k = round((rng.gauss(mean, sd) - first) / width)
        counts[min(max(k, 0), count - 1)] += 1
    pairs = []
    for k, c in enumerate(counts):
        pairs += [first + k * width, c]
    return pairs


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(3301)
    files = {
        "RAW.ZYL": datafile("SHAFT DIAMETER", "LATHE 4, FIRST SHIFT", "SAMPLED EVERY 10 MINUTES",
                            "DIAMETER (MM)", "JDS", "24.97", "25.03", ("24.95", "25.05", "2", "LIN"),
                            [("DIAMETERS", raw(rng, 60, 25.0, 0.008, 3), 3)]),
        "FREQ.ZYL": datafile("FILL WEIGHT", "LINE 2 FILLER", "400 BOTTLES, 13 CLASSES",
                             "NET WEIGHT (G)", "MKR", "495", "515", ("490", "520", "0", "LIN"),
                             [("%BOTTLES", classes(rng, 400, 505.0, 2.6, 1.5, 496.0, 13), 1)]),
        "FIVE.ZYL": datafile("FIVE MACHINES", "BORE DEPTH, ONE WEEK", "MACHINE 5 AS CLASSES",
                             "DEPTH (MM)", "ALB", "11.8", "12.2", ("11.6", "12.4", "2", "LIN"),
                             [("MACHINE 1", raw(rng, 40, 12.00, 0.05, 3), 3),
                              ("MACHINE 2", raw(rng, 40, 12.04, 0.04, 3), 3),
                              ("MACHINE 3", raw(rng, 30, 11.95, 0.07, 3), 3),
                              ("MACHINE 4", raw(rng, 25, 12.08, 0.03, 3), 3),
                              ("%MACHINE 5", classes(rng, 120, 12.0, 0.06, 0.05, 11.8, 9), 2)]),
        "LOGSCALE.ZYL": datafile("PARTICLE SIZE", "POWDER BATCH 7", "LOG-NORMAL SIZES",
                                 "SIZE (MICRONS)", "PTW", "NONE", "50", ("1", "100", "0", "LOG"),
                                 [("BATCH 7", [round(math.exp(rng.gauss(2.3, 0.45)), 2) for _ in range(80)], 2)]),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
