# Reference figures for tests/stats/BoxCoxJohnson_test.cpp: Box-Cox lambda by
# MASS::boxcox (a fine grid) and by optimize on the same profile; the
# percentile capability of a Weibull fit by qweibull and pweibull.
# Run: Rscript boxcox_percentile.R (after distribution_fits.R's samples).
suppressMessages(library(MASS))
set.seed(7)
w <- round(rweibull(50, shape = 1.7, scale = 3), 3)
l <- round(2 + rlnorm(40, 1, 0.5), 3)
for (x in list(w, l)) {
  b <- boxcox(lm(x ~ 1), lambda = seq(-5, 5, 0.0005), plotit = FALSE)
  prof <- function(la) { n <- length(x); y <- if (la == 0) log(x) else (x^la - 1) / la; -n / 2 * log(mean((y - mean(y))^2)) + (la - 1) * sum(log(x)) }
  o <- optimize(prof, c(-5, 5), maximum = TRUE, tol = 1e-10)
  cat("boxcox grid", b$x[which.max(b$y)], "optimize", format(o$maximum, digits = 10), "profile", format(o$objective, digits = 12), "\n")
}
f <- fitdistr(w, "weibull")$estimate; k <- f[1]; s <- f[2]
q <- qweibull(c(0.00135, 0.5, 0.99865), k, s)
lsl <- 0.1; usl <- 8
cat("weibull", format(c(k, s), digits = 12), "\n")
cat("percentiles", format(q, digits = 12), "\n")
cat("pp", format((usl - lsl) / (q[3] - q[1]), digits = 12), "ppl", format((q[2] - lsl) / (q[2] - q[1]), digits = 12),
    "ppu", format((usl - q[2]) / (q[3] - q[2]), digits = 12), "\n")
cat("ppm", format(1e6 * pweibull(lsl, k, s), digits = 12), format(1e6 * pweibull(usl, k, s, lower.tail = FALSE), digits = 12), "\n")
