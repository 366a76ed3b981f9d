#!/usr/bin/env python3
"""Independent reference for the statistics block of a plot.

Reads a datafile and (optionally) a configuration, passes the description
through the plot forms the way a user who presses Enter on every field does,
and prints what the statistics block of the plot must say: the heading and
every row in drawing order, the texts of a row joined by one TAB, exactly as
`zyl plot` prints them. With --probes it also prints the logical and pixel
places that the end-to-end tests look at (grid lines, point symbols, line
ends, histogram bars, interval segments).

Written from the program's own rules for the figures, not from its code:
single precision is emulated with struct, double precision is Python's float.
Standard library only. Its rows are written into the table of
tests/e2e/PlotBatch_test.cpp as literal figures that the program must
print; the test ReferenceStillGivesTheseRows runs this script on each case
of that table (where python3 is installed) and checks that it still gives
them. To re-make a case, run it as below and paste its lines.

    python3 plot_reference.py DATAFILE.ZYL [--cfg POS=VALUE ...] [--mode 12|9]
                              [--mono] [--probes]
"""
import argparse
import math
import os
import struct

# ------------------------------------------------------------ precision


def f32(x):
    """x rounded to IEEE single precision."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def round_even(x):
    """Nearest integer, halves to the even integer."""
    return int(round(x))


F001 = f32(0.01)
F09 = f32(0.9)
F9999 = f32(99.99)
MAXCAP = f32(9.99)

# --------------------------------------------------------- datafile


WIDTHS = {1: 16, 2: 32, 3: 32, 4: 34, 5: 3, 6: 7, 7: 7, 8: 16, 9: 16, 10: 16, 11: 16, 12: 16,
          15: 8, 16: 8, 17: 1, 18: 3}


class Dataset:
    def __init__(self):
        self.count = 0
        self.values = []  # 0-based list of singles
        self.sum = 0.0
        self.sumsq = 0.0
        self.average = 0.0
        self.variance = 0.0
        self.sd = 0.0
        self.minimum = f32(1e35)
        self.maximum = f32(-1e35)
        self.total = 0.0  # single
        self.loaded_max = f32(-1e35)


def val(text):
    """The numeric value of a text: its leading number, 0 when there is none."""
    t = text.strip()
    best = 0.0
    for end in range(len(t), 0, -1):
        try:
            best = float(t[:end])
            break
        except ValueError:
            continue
    return best


def read_datafile(path):
    with open(path, "rb") as f:
        raw = f.read().decode("latin-1")
    lines = raw.replace("\r\n", "\n").split("\n")
    desc = [""] * 20
    for i in range(1, 20):
        line = lines[i]
        desc[i] = line[19:] if len(line) > 19 else ""
    items = []
    rest = lines[20:]
    datasets = [None]
    pos = 0
    for k in range(1, 6):
        d = Dataset()
        pos += 1  # DATASET line
        d.count = round_even(val(rest[pos]))
        pos += 1
        legend = desc[k + 7]
        freq = legend.startswith("%")
        # Items after the count line, item by item.
        items = []
        while len(items) < d.count:
            for item in rest[pos].replace(",", " ").split():
                items.append(f32(float(item)))
            pos += 1
        d.values = items[:d.count]
        if freq:
            for i in range(0, d.count - 1, 2):
                m, fr = d.values[i], d.values[i + 1]
                d.minimum = min(d.minimum, m)
                d.maximum = max(d.maximum, m)
                d.sum += m * fr
                d.sumsq += m * m * fr
                d.total = f32(d.total + fr)
        else:
            for x in d.values:
                d.sum += x
                d.sumsq += x * x
                d.minimum = min(d.minimum, x)
                d.maximum = max(d.maximum, x)
        if d.count > 1:
            n = d.total if freq else d.count
            d.average = d.sum / n
            d.variance = max(0.0, d.sumsq / n - d.average ** 2)
        else:
            d.average = d.sum
            d.variance = 0.0
        d.loaded_max = d.maximum
        datasets.append(d)
    return desc, datasets


DEFAULTS = ["Y", "3", "N", "LIN", "1", "1", "1", "1", "2", "3", "4", "5", "6", "1", "LPT1", "N", "6",
            "N", "N", "N"]

# --------------------------------------------------------- numbers


def c4(n):
    pi = 3.141592654
    if n < 2:
        return 0.0
    if n == 2:
        return f32(math.sqrt(2 / pi))
    if n == 3:
        return f32(math.sqrt(pi) / 2)
    if n == 4:
        return f32(math.sqrt(2.6666667 / pi))
    if n > 5000:
        return 1.0
    if 500 <= n <= 1000:
        return f32(f32(f32(f32(n - 500) * f32(0.00025069714)) / 500) + f32(0.9994991))
    if 1000 <= n <= 2000:
        return f32(f32(f32(f32(n - 1000) * f32(0.00012511015)) / 1000) + f32(0.9997498))
    if 2000 <= n <= 5000:
        return f32(f32(f32(f32(n - 2000) * f32(0.00007510185)) / 3000) + f32(0.9998749))
    if n % 2 == 0:
        a = sum(math.log(i) for i in range(1, n // 2))
        b = sum(math.log(j + 0.5) for j in range(1, n // 2 - 1))
        return f32(math.exp(a - b + math.log(math.sqrt(8 / ((n - 1) * pi)))))
    a = sum(math.log(j + 0.5) for j in range(1, (n - 3) // 2 + 1))
    b = sum(math.log(i) for i in range(1, (n - 3) // 2 + 1))
    return f32(math.exp(a - b + math.log(math.sqrt(pi / (2 * (n - 1))))))


def transform(x, kind):
    if kind == "SQR":
        return math.sqrt(x)
    if kind == "LOG":
        return math.log(x)
    return x


def inverse(y, kind):
    if kind == "SQR":
        return y * y
    if kind == "LOG":
        return math.exp(y)
    return y


C0, C1, D1, D2 = f32(2.30753), f32(0.27061), f32(0.99229), f32(0.04481)


def nq(p):
    if p > 0.5:
        q, sign = 1 - p, 1.0
    else:
        q, sign = p, -1.0
    if q == 0:
        return 9999.0
    t = math.sqrt(math.log(1 / (q * q)))
    return sign * (t - (C0 + C1 * t) / (1 + D1 * t + D2 * t * t))


def nprob(z):
    hi, lo = f32(1.0), f32(0.0)
    mid = 0.5
    for _ in range(200):
        mid = (hi + lo) / 2
        zm = nq(mid)
        if abs(zm - z) < 0.0001:
            return mid
        if zm - z > 0:
            hi = f32(mid)
        else:
            lo = f32(mid)
    return mid


T95 = [12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228, 2.201, 2.179, 2.160,
       2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064, 2.060, 2.056,
       2.052, 2.048, 2.045]
T90 = [6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812, 1.796, 1.782, 1.771,
       1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725, 1.721, 1.717, 1.714, 1.711, 1.708, 1.706,
       1.703, 1.701, 1.699]
CHI = [(0.000982, 5.02, 0.00393, 3.84), (0.0506, 7.38, 0.103, 5.99), (0.216, 9.35, 0.352, 7.81),
       (0.484, 11.14, 0.711, 9.49), (0.831, 12.83, 1.145, 11.07), (1.24, 14.45, 1.64, 12.59),
       (1.69, 16.01, 2.17, 14.07), (2.18, 17.53, 2.73, 15.51), (2.70, 19.02, 3.33, 16.92),
       (3.25, 20.48, 3.94, 18.31), (3.82, 21.92, 4.57, 19.68), (4.40, 23.34, 5.23, 21.03),
       (5.01, 24.74, 5.89, 22.36), (5.63, 26.12, 6.57, 23.68), (6.26, 27.49, 7.26, 25.00),
       (6.91, 28.85, 7.96, 26.30), (7.56, 30.19, 8.67, 27.59), (8.23, 31.53, 9.39, 28.87),
       (8.91, 32.85, 10.12, 30.14), (9.59, 34.17, 10.85, 31.41), (10.28, 35.48, 11.59, 32.67),
       (10.98, 36.78, 12.34, 33.92), (11.69, 38.08, 13.09, 35.17), (12.40, 39.36, 13.85, 36.42),
       (13.12, 40.65, 14.61, 37.65), (13.84, 41.92, 15.38, 38.89), (14.57, 43.19, 16.15, 40.11),
       (15.31, 44.46, 16.93, 41.34), (16.05, 45.72, 17.71, 42.56), (16.79, 46.98, 18.49, 43.77)]


def tq(f, c):
    if f < 1:
        return 0.0
    if f >= 30:
        return f32(1.645 if c == 90 else 1.96)
    return f32((T90 if c == 90 else T95)[f - 1])


def chi_bounds(f, c):
    if f <= 30:
        row = CHI[f - 1]
        return (f32(row[2]), f32(row[3])) if c == 90 else (f32(row[0]), f32(row[1]))
    a = f32(f32(0.2222222) / f)
    z = f32(1.645 if c == 90 else 1.96)
    spread = f32(z * f32(math.sqrt(a)))
    low = f32(f32(1 - a) - spread)
    high = f32(f32(1 - a) + spread)
    return f32(f32(f * low) * low * low), f32(f32(f * high) * high * high)


def curve_height(u, mean, sigma):
    return f32(math.exp(-0.5 * ((u - mean) / sigma) ** 2) / math.sqrt(6.2831853 * sigma))


def pct_below(z):
    if z < -4:
        return 0.0
    if z > 4:
        return 100.0
    return f32(100 * nprob(z))


def pct_above(z):
    if z < -4:
        return 100.0
    if z > 4:
        return 0.0
    return f32(100 - 100 * nprob(z))


def fdist(a, b, f):
    if f == 0:
        return 0.0
    pa = 1 if a % 2 else 2
    pb = 1 if b % 2 else 2
    x = f * a / b
    t = 1 / (1 + x)
    if pa == 1 and pb == 1:
        r = math.sqrt(x)
        g = t * 0.318309886183791 / r
        r = 2 * 0.318309886183791 * math.atan(r)
    elif pa == 1:
        r = math.sqrt(x * t)
        g = r * t / x / 2
    elif pb == 1:
        r = math.sqrt(t)
        g = t * r / 2
        r = 1 - r
    else:
        g = t * t
        r = x * t
    if pa == 1:
        w = 2 * x / t
        k = pb + 2
        while k <= b:
            g = (pa / (k - 2) + 1) * g * t
            r = r + w * g / (k - 1)
            k += 2
    else:
        h = t ** ((b - 1) // 2)
        g = g * h * b / pb
        r = r * h + x * t * (h - 1) / (t - 1) if t != 1 else r * h
    w = x * t
    u = 2 / t
    k = pa + 2
    while k <= a:
        s = k + b - 2
        g = max(-1e30, min(1e30, g))
        g = w / (k - 2) * g * s
        r = r - u * g / s
        k += 2
    return max(0.0, min(1.0, r))

# ------------------------------------------------------- masks


def with_mask(value, mask):
    point = mask.find(".")
    int_mask = mask if point < 0 else mask[:point]
    frac_mask = "" if point < 0 else mask[point + 1:]
    d = sum(1 for c in frac_mask if c in "#0")
    text = "%.*f" % (d, abs(value))
    int_digits, _, frac_digits = text.partition(".")
    if int_digits == "0":
        int_digits = ""
    frac_digits = frac_digits.rstrip("0")
    negative = value < 0 and any(c in "123456789" for c in text)
    # Integer digits right-aligned under the placeholders.
    out = []
    digits = list(int_digits)
    for c in reversed(int_mask):
        if c not in "#0":
            out.append(c)
        elif digits:
            out.append(digits.pop())
        elif c == "0":
            out.append("0")
    while digits:
        out.append(digits.pop())
    body = "".join(reversed(out))
    stripped = body.lstrip(" ")
    lead = body[:len(body) - len(stripped)]
    result = lead + ("-" if negative else "") + stripped
    if point >= 0:
        result += "."
        i = 0
        nxt = 0
        while i < len(frac_mask):
            c = frac_mask[i]
            if c not in "#0":
                result += c
                i += 1
                continue
            run = 0
            while i < len(frac_mask) and frac_mask[i] == c:
                run += 1
                i += 1
            for _ in range(run):
                if nxt < len(frac_digits):
                    result += frac_digits[nxt]
                    nxt += 1
                elif c == "0":
                    result += "0"
    return result


def pad(text, n):
    return " " * max(0, n - len(text)) + text


def format_value(v):
    mask = ""
    if v < 0:
        mask = "#0.####0"
    if v <= -1:
        mask = "##0.###0"
    if v <= -99:
        mask = "###0.##0"
    if v <= -999:
        mask = "####0.#0"
    if v < -9999:
        mask = "#######0"
    if v < -9999999:
        v = -9999999
    if v >= 0:
        mask = "0.#####0"
    if v >= F001:
        mask = "#0.####0"
    if v >= 1:
        mask = "##0.###0"
    if v > 99:
        mask = "###0.##0"
    if v > 9999:
        mask = "#####0.0"
    if v > 999999:
        mask = "#######0"
    if v > 99999999:
        v = 99999999
    return pad(with_mask(v, mask), 8)


def format_deviation(v):
    mask = ".######0"
    if v >= F001:
        mask = "#0.####0"
    if v >= 1:
        mask = "###0.##0"
    if v > 999:
        mask = "####0.#0"
    if v > 9999:
        mask = "#####0.0"
    if v > 99999:
        mask = "#######0"
    if v > 99999999:
        v = 99999999
    return pad(with_mask(v, mask), 8)


def pct_text(v):
    return pad(with_mask(v, "##0.00"), 6)


def cap_text(v):
    return pad(with_mask(v, "0.00"), 4)


def clamp_cap(v):
    return min(max(v, 0.0), MAXCAP)

# ------------------------------------------------------------ the plot


class Plot:
    def __init__(self, path, cfg, mode, colour):
        self.desc, self.ds = read_datafile(path)
        self.name = os.path.splitext(os.path.basename(path))[0].upper()
        self.cfg = [""] + list(cfg)
        self.mode = mode
        self.colour = colour
        self.height = 480 if mode == 12 else 350
        self.c4on = self.cfg[16] == "Y"
        self.lines = []
        self.probes = []
        self.refusal = None
        self.forms()
        if self.refusal:
            return
        for k in range(1, 6):
            d = self.ds[k]
            if d.count > 1:
                d.sd = math.sqrt(d.count * d.variance / (d.count - 1))
                if self.c4on:
                    d.sd /= c4(d.count)
        self.run()

    # The plot forms, every field left with Enter.
    def forms(self):
        desc = self.desc
        for i in range(1, 13):
            desc[i] = desc[i][:WIDTHS[i]].ljust(WIDTHS[i]).upper()
        desc[6] = desc[6].strip().upper()
        desc[7] = desc[7].strip().upper()
        self.lsl = f32(val(desc[6]))
        self.usl = f32(val(desc[7]))
        either_none = desc[6] == "NONE" or desc[7] == "NONE"
        both_zero = self.lsl == 0 and self.usl == 0
        if not either_none and not self.usl > self.lsl and not both_zero:
            self.refusal = "Lower spec limit must be less than upper spec limit!  (Enter 'NONE' for one-sided spec.)"
            return
        limits_given = not both_zero
        if both_zero and not either_none:
            desc[6] = desc[7] = " " * 7
        for i in (15, 16, 17, 18):
            desc[i] = desc[i][:WIDTHS[i]].ljust(WIDTHS[i]).upper()
        self.smin = f32(val(desc[15]))
        self.smax = f32(val(desc[16]))
        if self.smax <= self.smin:
            self.refusal = "Max must be greater than min!"
            return
        dec = round_even(val(desc[17]))
        larger = abs(self.smax)
        if abs(self.smin) > larger:
            larger = abs(self.smin)
        digits = min(7, max(1, len(str(int(larger)))))
        if dec > 7 - digits:
            self.refusal = "You may select up to %d digits to the right of the decimal point!" % (7 - digits)
            return
        kind = desc[18]
        minima = [self.ds[k].minimum for k in range(1, 6)]
        if kind in ("SQR", "LOG") and any(m < 0 for m in minima):
            self.refusal = "Cannot select 'SQR' or 'LOG' scales with negative data values."
        elif kind == "LOG" and any(m <= 0 for m in minima):
            self.refusal = "Cannot select 'LOG' scale when data values are <= zero."
        elif kind == "LOG" and self.smin <= 0:
            self.refusal = "Min must be greater than zero when 'LOG' scale is selected!"
        elif kind == "SQR" and self.smin < 0:
            self.refusal = "Min must be greater than or equal to zero when 'SQR' scale is selected!"
        elif desc[6] != "NONE" and limits_given and ((kind == "LOG" and self.lsl <= 0) or (kind == "SQR" and self.lsl < 0)):
            self.refusal = "Lower spec limit must be >0 for LOG scale, and >=0 for SQRT scale! (Enter 'NONE' for one- sided specification.)"
        elif desc[7] != "NONE" and limits_given and ((kind == "LOG" and self.usl <= 0) or (kind == "SQR" and self.usl < 0)):
            self.refusal = "Upper spec limit must be >0 for LOG scale, and >=0 for SQRT scale! (Enter 'NONE' for one- sided specification.)"
        self.kind = kind

    def px(self, x):
        return round_even(x * 639 / 1000)

    def py(self, y):
        return round_even((1000 - y) * (self.height - 1) / 1000)

    def probe(self, what, x, y):
        self.probes.append("%s\tx=%.3f y=%.3f\tpx=%d py=%d" % (what, x, y, self.px(x), self.py(y)))

    def run(self):
        cfg, desc, ds = self.cfg, self.desc, self.ds
        kind = self.kind
        S = int(val(cfg[2]))
        self.S = S
        tmin, tmax = transform(self.smin, kind), transform(self.smax, kind)
        f = 420 / (tmax - tmin)
        xof = lambda u: 100 + (u - tmin) * f
        yof = lambda z: 250 + (z + S) * 550 / (2 * S)
        self.xof, self.yof = xof, yof
        ci = cfg[3] in ("90", "95")
        C = int(cfg[3]) if ci else 0
        normal = cfg[1] == "Y"
        lower_given = desc[6] != "NONE"
        upper_given = desc[7] != "NONE"
        LT = f32(transform(self.lsl, kind)) if lower_given else 0.0
        UT = f32(transform(self.usl, kind)) if upper_given else 0.0
        flag = not (self.lsl == 0 and self.usl == 0)
        capcols = normal and flag

        def is_freq(k):
            return desc[k + 7].startswith("%")

        def size(k):
            return ds[k].total if is_freq(k) else float(ds[k].count)

        compare = cfg[20] == "Y" and ds[1].count > 1 and ds[2].count > 1

        def order():
            k = 1
            while k <= 5:
                yield k
                if k == 1 and ci:
                    k = 4
                elif k == 2 and compare:
                    k = 6
                else:
                    k += 1

        rowy = [0, 128, 103, 78, 53, 28] if self.mode == 12 else [0, 124, 101, 75, 49, 23]
        self.probe("frame bottom-left", 0, 0)
        self.probe("frame top-right", 620, 1000)
        for P in (50, 10):
            z = nq(P / 100)
            self.probe("grid %g%%" % P, 300, ((S + z) / (2 * S)) * 550 + 250)
        fits = {}
        peak = 0.0
        for k in order():
            d = ds[k]
            if d.count == 0:
                continue
            if is_freq(k):
                pts = []
                total = d.total
                c = 0.0
                prev = 0.0
                for i in range(0, d.count - 1, 2):
                    c += d.values[i + 1]
                    C_ = c / total
                    p = (prev + C_) / 2
                    prev = C_
                    z = nq(p)
                    if z != 9999.0:
                        pts.append((d.values[i], z))
            else:
                d.values.sort()
                n = d.count
                pts = [(d.values[i - 1], nq((i - 0.375) / (n + 0.25))) for i in range(1, n + 1)]
            drawn = [(v, z) for v, z in pts if self.smin <= v <= self.smax and -S <= z <= S
                     and 100 <= xof(transform(v, kind)) <= 520]
            if drawn:
                v, z = drawn[len(drawn) // 2]
                x = xof(transform(v, kind))
                # The symbol image covers x - 3 to x + 2 and y - 10 to y + 8
                # about its point.
                self.probe("point #%d v=%g z=%.4f symbol top-left" % (k, v, z), x - 3,
                           (S + z) * 550 / (2 * S) + 250 + 8)
            if d.count < 2:
                continue
            fit = None
            if is_freq(k):
                m = len(pts)
                su = su2 = 0.0
                suz = sz = 0.0
                for v, z in pts:
                    u = transform(v, kind)
                    su += u
                    su2 += u * u
                    suz = f32(suz + u * z)
                    sz = f32(sz + z)
                den = m * su2 - su * su
                if m >= 2 and den != 0:
                    b = f32((m * suz - sz * su) / den)
                    if b != 0:
                        d.variance = (1 / b) ** 2
                        sigma = 1 / b
                        if self.c4on and d.total < 5000:
                            sigma = sigma / c4(round_even(d.total))
                        a = (sz - b * su) / m
                        mean = -a / b
                        d.average = inverse(mean, kind)
                        fit = [mean, sigma]
            else:
                n = len(pts)
                su = sum(transform(v, kind) for v, _ in pts)
                su2 = sum(transform(v, kind) ** 2 for v, _ in pts)
                mean = su / n
                V = max(0.0, su2 / n - mean * mean)
                sigma = math.sqrt(n / (n - 1) * V)
                if self.c4on:
                    sigma = sigma / c4(n)
                fit = [mean, sigma]
            if fit is None:
                continue
            mean, sigma = fit
            low, high = mean - S * sigma, mean + S * sigma
            fits[k] = [mean, sigma, low, high]
            if low > tmax or high < tmin:
                continue
            if sigma > 0:
                if low >= tmin:
                    start = (xof(low), 250)
                else:
                    start = (100, yof((tmin - mean) / sigma))
                if high <= tmax:
                    end = (xof(high), 800)
                else:
                    end = (520, yof((tmax - mean) / sigma))
                self.probe("line #%d start" % k, *start)
                self.probe("line #%d end" % k, *end)
                n = d.total if is_freq(k) else float(d.count)
                if cfg[18] == "Y" and n >= 4:
                    D = f32(0.886) / f32(math.sqrt(n)) if n > 30 else f32(math.exp(
                        f32(-0.419271) - 0.00166888 * n - f32(0.397494) * math.log(n)))
                    for shift in (D, -D):
                        lo, hi = mean - (S + shift) * sigma, mean + (S - shift) * sigma
                        b1 = (xof(lo), 250) if lo >= tmin else (100, yof(shift + (tmin - mean) / sigma))
                        b2 = (xof(hi), 800) if hi <= tmax else (520, yof(shift + (tmax - mean) / sigma))
                        inside = all(100 <= p[0] <= 520 and 250 <= p[1] <= 800 for p in (b1, b2))
                        self.probe("band #%d %+.4f start%s" % (k, shift, "" if inside else " (not drawn)"), *b1)
                        self.probe("band #%d %+.4f end" % (k, shift), *b2)
                peak = max(peak, curve_height(mean, mean, sigma))

        # Heading.
        head = "N      AVG    " + ("SD/C4 " if self.c4on else "   SD ")
        head += "  %UND   %OVR   CP  CPK" if capcols else "        MIN       MAX"
        self.lines.append("FILE: " + self.name + "\t" + head)

        symbols = "*O#X+"
        cap = {"under": 0.0, "over": 0.0, "cp": [0.0] * 6, "cpk": [0.0] * 6}
        bounds = None
        for k in order():
            d = ds[k]
            n = size(k)
            if n == 0:
                continue
            fit = fits.get(k)
            inside = False
            peak_y = 0.0
            if fit:
                mean, sigma, low, high = fit
                inside = not (low > tmax or high < tmin)
            if inside:
                low, high = max(low, tmin), min(high, tmax)
                fit[2], fit[3] = low, high
                if sigma > 0:
                    s = (high - low) / 50
                    u = low
                    while u <= high:
                        y = (curve_height(u, mean, sigma) / peak) * 110 + 810
                        peak_y = max(peak_y, y)
                        if s == 0:
                            break
                        u += s
                if cfg[19] == "Y":
                    self.histogram(k, peak_y, xof, tmin, f)

            def capability():
                if not (sigma > 0) or not normal or not flag:
                    return
                if lower_given:
                    cap["under"] = pct_below((LT - mean) / sigma)
                if upper_given:
                    cap["over"] = pct_above((UT - mean) / sigma)
                if not lower_given:
                    cap["cpk"][k] = f32((UT - mean) / (3 * sigma))
                elif not upper_given:
                    cap["cpk"][k] = f32((mean - LT) / (3 * sigma))
                else:
                    cap["cp"][k] = f32(f32(UT - LT) / (6 * sigma))
                    d1, d2 = f32(mean - LT), f32(UT - mean)
                    cap["cpk"][k] = f32(d1 / 3 / sigma) if d1 < d2 else f32(d2 / 3 / sigma)
                cap["cp"][k] = clamp_cap(cap["cp"][k])
                cap["cpk"][k] = clamp_cap(cap["cpk"][k])

            if fit and not inside:
                capability()
            elif fit:
                if sigma == 0:
                    cap["under"] = 0.0 if mean >= LT else 100.0
                    cap["over"] = 0.0 if mean <= UT else 100.0
                    cap["cp"][k] = MAXCAP
                    within = (mean >= LT or not lower_given) and (mean <= UT or not upper_given)
                    cap["cpk"][k] = MAXCAP if within else 0.0
                    if k == 1 and ci:
                        bounds = {"minAverage": mean, "maxAverage": mean, "minSigma": 0.0, "maxSigma": 0.0,
                                  "minUnder": cap["under"], "maxUnder": cap["under"],
                                  "minOver": cap["over"], "maxOver": cap["over"],
                                  "minCp": MAXCAP, "maxCp": MAXCAP,
                                  "minCpk": cap["cpk"][k], "maxCpk": cap["cpk"][k]}
                elif k == 1 and ci and n > 1:
                    bounds = self.intervals(C, n, mean, sigma, LT, UT, lower_given, upper_given,
                                            normal and flag, S, tmin, tmax)
                capability()

            # The row.
            if is_freq(k):
                legend = desc[k + 7][1:15]
                size_text = pad(with_mask(d.total, "######"), 6)
            else:
                legend = desc[k + 7]
                size_text = pad(with_mask(d.count, "  ####"), 6)
            d.maximum = d.loaded_max
            texts = [symbols[k - 1]]
            texts += [legend, size_text, format_value(d.average)]
            if d.count >= 2:
                if is_freq(k):
                    d.sd = math.sqrt(max(d.variance, 0.0))
                    if self.c4on and d.total < 5000:
                        d.sd /= c4(round_even(d.total))
                else:
                    d.sd = math.sqrt(d.count * max(d.variance, 0.0) / (d.count - 1))
                    if self.c4on:
                        d.sd /= c4(d.count)
                if kind == "LIN":
                    texts.append(format_deviation(d.sd))
                if capcols:
                    if lower_given:
                        texts.append(pct_text(cap["under"]))
                    if upper_given:
                        texts.append(pct_text(cap["over"]))
                    if lower_given and upper_given:
                        texts.append(cap_text(cap["cp"][k]))
                    texts.append(cap_text(cap["cpk"][k]))
                else:
                    texts.append(format_value(d.minimum))
                    texts.append(format_value(d.maximum))
            self.lines.append("\t".join(texts))
            if k == 1 and ci and d.count >= 2:
                for label, key in (("MIN", "min"), ("MAX", "max")):
                    row = ["%s %s%% INTERVALS:" % (label, cfg[3])]
                    if bounds:
                        row.append(format_value(inverse(bounds[key + "Average"], kind)))
                        if kind == "LIN":
                            row.append(format_deviation(bounds[key + "Sigma"]))
                        if capcols:
                            if lower_given:
                                row.append(pct_text(bounds[key + "Under"]))
                            if upper_given:
                                row.append(pct_text(bounds[key + "Over"]))
                            if lower_given and upper_given:
                                row.append(cap_text(bounds[key + "Cp"]))
                            row.append(cap_text(bounds[key + "Cpk"]))
                    self.lines.append("\t".join(row))
            if k == 2 and compare:
                self.comparison(size(1), size(2), fits.get(1), fits.get(2))

    def intervals(self, C, n, m, s, LSL, USL, lower_given, upper_given, figures, k, tmin, tmax):
        b = {}
        f = round_even(n - 1)
        t = tq(f, C)
        b["maxAverage"] = m + t * s / math.sqrt(n)
        b["minAverage"] = m - t * s / math.sqrt(n)
        lo, up = chi_bounds(f, C)
        b["minSigma"] = math.sqrt((n - 1) * s * s / up)
        b["maxSigma"] = math.sqrt((n - 1) * s * s / lo)
        for key in ("minUnder", "maxUnder", "minOver", "maxOver", "minCp", "maxCp", "minCpk", "maxCpk"):
            b[key] = 0.0
        # The four segments.
        xof = lambda v: 100 + (v - tmin) * 420 / (tmax - tmin)
        for no, centre, sig, upper in ((1, b["minAverage"], b["minSigma"], True),
                                       (2, b["minAverage"], b["maxSigma"], False),
                                       (3, b["maxAverage"], b["maxSigma"], True),
                                       (4, b["maxAverage"], b["minSigma"], False)):
            if upper and centre > tmax or not upper and centre < tmin:
                continue
            endv = centre + k * sig if upper else centre - k * sig
            if upper:
                end = (xof(endv), 800) if endv <= tmax else (520, 250 + (k + (tmax - centre) / sig) * 550 / (2 * k))
            else:
                end = (xof(endv), 250) if endv >= tmin else (100, 250 + (k + (tmin - centre) / sig) * 550 / (2 * k))
            cx, cy = xof(centre), 525.0
            if cx > 520:
                cy = end[1] + (525 - end[1]) * (520 - end[0]) / (cx - end[0])
                cx = 520
            elif cx < 100:
                cy = 525 + (end[1] - 525) * (100 - cx) / (end[0] - cx)
                cx = 100
            if 100 <= end[0] <= 520 and 250 <= end[1] <= 800:
                self.probe("segment %d end" % no, *end)
                self.probe("segment %d centre" % no, cx, cy)
        if not figures:
            return b
        if lower_given:
            d = b["minSigma"] if b["maxAverage"] > LSL else b["maxSigma"]
            b["minUnder"] = pct_below((LSL - b["maxAverage"]) / d)
            d = b["maxSigma"] if b["minAverage"] > LSL else b["minSigma"]
            b["maxUnder"] = pct_below((LSL - b["minAverage"]) / d)
        if upper_given:
            d = b["maxSigma"] if b["minAverage"] > USL else b["minSigma"]
            b["minOver"] = pct_above((USL - b["minAverage"]) / d)
            d = b["minSigma"] if b["maxAverage"] > USL else b["maxSigma"]
            b["maxOver"] = pct_above((USL - b["maxAverage"]) / d)
        if not lower_given:
            b["minCpk"] = f32((USL - b["maxAverage"]) / (3 * b["maxSigma"]))
            b["maxCpk"] = f32((USL - b["minAverage"]) / (3 * b["minSigma"]))
        elif not upper_given:
            b["minCpk"] = f32((b["minAverage"] - LSL) / (3 * b["maxSigma"]))
            b["maxCpk"] = f32((b["maxAverage"] - LSL) / (3 * b["minSigma"]))
        else:
            b["maxCp"] = f32(f32(USL - LSL) / (6 * b["minSigma"]))
            b["minCp"] = f32(f32(USL - LSL) / (6 * b["maxSigma"]))
            mid = f32((USL + LSL) / 2)
            lo_far = abs(b["minAverage"] - mid) > abs(b["maxAverage"] - mid)

            def cpk_at(a, sig):
                d1, d2 = f32(a - LSL), f32(USL - a)
                return f32(d1 / 3 / sig) if d1 < d2 else f32(d2 / 3 / sig)
            a = b["minAverage"] if lo_far else b["maxAverage"]
            b["minCpk"] = cpk_at(a, b["maxSigma"])
            a = b["maxAverage"] if lo_far else b["minAverage"]
            if b["minAverage"] <= mid <= b["maxAverage"]:
                a = mid
            b["maxCpk"] = cpk_at(a, b["minSigma"])
        for key in ("minCpk", "maxCpk", "minCp", "maxCp"):
            b[key] = clamp_cap(b[key])
        return b

    def comparison(self, n1, n2, fit1, fit2):
        if not fit1 or not fit2:
            return
        m1, s1 = fit1[0], fit1[1]
        m2, s2 = fit2[0], fit2[1]
        d1, d2 = f32(n1 - 1), f32(n2 - 1)
        if s1 == 0 or s2 == 0:
            return
        F = s1 * s1 / (s2 * s2)
        P = fdist(int(d1), int(d2), F)
        cv = abs(2 * P - 1)
        if cv <= F09:
            sp = math.sqrt((s1 * s1 * d1 + s2 * s2 * d2) / (d1 + d2))
            t = (m1 - m2) / sp / math.sqrt(1 / (d1 + 1) + 1 / (d2 + 1))
            df = int(d1 + d2)
        else:
            v1, v2 = s1 * s1 / (d1 + 1), s2 * s2 / (d2 + 1)
            t = (m1 - m2) / math.sqrt(v1 + v2)
            df = int(math.floor((v1 + v2) ** 2 / (v1 * v1 / d1 + v2 * v2 / d2)))
        P2 = fdist(1, df, t * t)
        sign = (t > 0) - (t < 0)
        q = sign * P2 / 2 + 0.5
        p = 2 * (1 - q) if q >= 0.5 else 2 * q
        ca = 1 - p

        def text(c):
            v = 100 * c
            if v > F9999:
                return ">" + with_mask(F9999, "##0.00")
            if v < F001:
                return "<" + with_mask(F001, "##0.00")
            return with_mask(v, "##0.00")
        self.lines.append("COMPARISON OF DATASET #1 & #2:")
        self.lines.append("AVERAGE #1 < > AVERAGE #2 AT " + text(ca) + "% CONFIDENCE LEVEL")
        self.lines.append("VARIANCE #1 < > VARIANCE #2 AT " + text(cv) + "% CONFIDENCE LEVEL")
        self.probes.append("comparison cv=%.9f ca=%.9f df=%d t=%.6f F=%.6f P=%.9f" % (cv, ca, df, t, F, P))

    def histogram(self, k, peak_y, xof, tmin, f):
        d = self.ds[k]
        kind = self.kind
        freq = self.desc[k + 7].startswith("%")
        cells = min(20, round_even(math.floor(math.sqrt(d.count)) * 1.5 - 1)) if d.count >= 1 else 0
        if cells == 0:
            return
        x0 = f32(xof(transform(d.minimum, kind)))
        x1 = f32(xof(transform(d.maximum, kind)))
        w = f32((x1 - x0) / cells)
        counts = [0.0] * 22

        def value_at(x):
            return inverse((x - 100) / f32(f) + tmin, kind)
        j = 1
        left = x0
        lo = d.minimum
        hi = value_at(f32(left + w))
        if freq:
            pairs = [(d.values[i], d.values[i + 1]) for i in range(0, d.count - 1, 2)]
        else:
            pairs = [(v, 1.0) for v in d.values]
        for v, weight in pairs:
            while not (lo <= v < hi) and not (v >= d.maximum and hi >= d.maximum) and j < cells:
                j += 1
                left = f32(left + w)
                lo = value_at(left)
                hi = value_at(f32(left + w))
            counts[j] = f32(counts[j] + weight)
        top = max(counts[1:21])
        left = x0
        for j in range(1, 21):
            right = f32(left + w)
            c = counts[j]
            if c > 0 and 100 <= left <= 520 and 100 <= right <= 520:
                h = ((peak_y - 810) * c / (top * 110)) * 110 + 810
                if 810 <= h <= 920:
                    self.probes.append("bar #%d cell %d count %g: left x=%.3f px=%d right x=%.3f px=%d top y=%.3f py=%d" % (
                        k, j, c, left, self.px(left), right, self.px(right), h, self.py(h)))
            left = f32(left + w)
        self.probes.append("histogram #%d peakY=%.3f cells=%d counts=%s" % (k, peak_y, cells, counts[1:cells + 1]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("datafile")
    ap.add_argument("--cfg", action="append", default=[], help="POS=VALUE")
    ap.add_argument("--mode", type=int, default=12)
    ap.add_argument("--mono", action="store_true")
    ap.add_argument("--probes", action="store_true")
    args = ap.parse_args()
    cfg = list(DEFAULTS)
    for item in args.cfg:
        pos, _, value = item.partition("=")
        cfg[int(pos) - 1] = value
    plot = Plot(args.datafile, cfg, args.mode, not args.mono)
    if plot.refusal:
        print("REFUSED: " + plot.refusal)
        return
    for line in plot.lines:
        print(line)
    if args.probes:
        for p in plot.probes:
            print("@ " + p)


if __name__ == "__main__":
    main()
