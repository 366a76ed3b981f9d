# Reference figures of the capability analysis (tests/stats/ProcessCapability_test.cpp)
# from the textbook formulas, written out independently of the program:
# d2 and d3 by integrating the range's distribution, c4 by its gamma
# functions, the indices as the AIAG SPC manual writes them, Cpm and its
# interval after Chan, Cheng and Spiring and Boyles, the Cp/Pp intervals by
# chi-square and the Cpk/Ppk intervals and lower bounds after Bissell.
# Run: Rscript tests/stats/reference/capability.R
set.seed(33)
x <- round(rnorm(20, mean = 10.2, sd = 0.3), 4)
cat("values:", sprintf("%.4f", x), sep = " ", fill = 100)

d2 <- function(n) integrate(function(t) 1 - pnorm(t)^n - pnorm(-t)^n, -12, 12, rel.tol = 1e-12,
                            subdivisions = 1000)$value
d3 <- function(n) sqrt(integrate(function(w) 2 * w * (1 - ptukey(w, n, Inf)), 0, Inf, rel.tol = 1e-13)$value -
                       d2(n)^2)
c4 <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))

groups <- function(x, sizes) split(x, rep(seq_along(sizes), sizes))
mr <- function(x) mean(abs(diff(x))) / d2(2)
mrmedian <- function(x) median(abs(diff(x))) / 0.954
pooled <- function(x, sizes) {
  g <- groups(x, sizes)
  d <- sum(sizes - 1)
  sqrt(sum(sapply(g, function(v) sum((v - mean(v))^2))) / d) / c4(d + 1)
}
rbar <- function(x, sizes) {
  g <- groups(x, sizes)
  f <- sapply(sizes, function(n) d2(n)^2 / d3(n)^2)
  sum(f * sapply(g, function(v) diff(range(v))) / sapply(sizes, d2)) / sum(f)
}
sbar <- function(x, sizes) {
  g <- groups(x, sizes)
  h <- sapply(sizes, function(n) c4(n)^2 / (1 - c4(n)^2))
  sum(h * sapply(g, sd) / sapply(sizes, c4)) / sum(h)
}

p <- function(v) sprintf("%.12g", v)
cat("\n// sigma within: method, sizes, value\n")
cat("mr", p(mr(x)), "\nmrmedian", p(mrmedian(x)), "\n")
for (s in list(rep(4, 5), rep(5, 4), c(3, 5, 4, 2, 6))) {
  cat("sizes", s, ": pooled", p(pooled(x, s)), "rbar", p(rbar(x, s)), "sbar", p(sbar(x, s)), "\n")
}

figures <- function(x, sw, lsl, usl, target, level) {
  n <- length(x); m <- mean(x); s <- sd(x); a <- 1 - level / 100
  ind <- function(sig) {
    l <- if (is.na(lsl)) NA else (m - lsl) / (3 * sig)
    u <- if (is.na(usl)) NA else (usl - m) / (3 * sig)
    c(cp = (usl - lsl) / (6 * sig), l = l, u = u, k = min(c(l, u), na.rm = TRUE))
  }
  w <- ind(sw); o <- ind(s)
  ppm <- function(sig) c(if (is.na(lsl)) NA else 1e6 * pnorm((lsl - m) / sig),
                         if (is.na(usl)) NA else 1e6 * pnorm((m - usl) / sig))
  zb <- function(sig) -qnorm(sum(ppm(sig), na.rm = TRUE) / 1e6)
  chi <- function(i) i * sqrt(qchisq(c(a / 2, 1 - a / 2), n - 1) / (n - 1))
  bis <- function(k) k + c(-1, 1) * qnorm(1 - a / 2) * sqrt(1 / (9 * n) + k^2 / (2 * (n - 1)))
  low <- function(k) k - qnorm(1 - a) * sqrt(1 / (9 * n) + k^2 / (2 * (n - 1)))
  reach <- min(c(target - lsl, usl - target), na.rm = TRUE)
  cpm <- reach / (3 * sqrt(sum((x - target)^2) / (n - 1)))
  dd <- (m - target) / s
  v <- n * (1 + dd^2)^2 / (1 + 2 * dd^2)
  cpmi <- cpm * sqrt(qchisq(c(a / 2, 1 - a / 2), v) / v)
  out <- c(mean = m, sd = s, cp = w[[1]], cpl = w[[2]], cpu = w[[3]], cpk = w[[4]],
           pp = o[[1]], ppl = o[[2]], ppu = o[[3]], ppk = o[[4]], cpm = cpm,
           stability = s / sw, zw = zb(sw), zo = zb(s), ppmw = ppm(sw), ppmo = ppm(s),
           cpi = chi(w[[1]]), cpki = bis(w[[4]]), ppi = chi(o[[1]]), ppki = bis(o[[4]]), cpmi = cpmi,
           cpkl = low(w[[4]]), ppkl = low(o[[4]]))
  cat(paste(names(out), p(out)), "\n")
}
cat("\n// figures with sigma within by mr: limits, target, level\n")
figures(x, mr(x), 9.4, 11.0, 10.1, 95)
figures(x, pooled(x, rep(5, 4)), 9.4, 11.0, 10.2, 90)
figures(x, mr(x), 9.4, NA, 10.1, 99)
figures(x, mr(x), NA, 10.2, 10.0, 95)
cat("\n// the corrected two-pass sd of 16000001 .. 16000009:", p(sd(16000001:16000009)), "\n")
cat("// d2, d3, c4 of 2, 5, 25, 50:", p(sapply(c(2, 5, 25, 50), d2)), "|", p(sapply(c(2, 5, 25, 50), d3)),
    "|", p(sapply(c(2, 5, 25, 50), c4)), "\n")
# For n = 1e6 the lgamma difference keeps nine digits; the series does better.
cat("// c4(1e6) by its series:", sprintf("%.17g", 1 - 1 / 4e6 - 7 / (32 * 1e12) - 19 / (128 * 1e18)), "\n")
