# Reference figures for tests/stats/ControlChart_test.cpp: Shewhart charts
# by the textbook formulas (d2 = 1.128, D4 = 3.267; A2, D3, D4; A3, B3, B4)
# and the eight tests for special causes written out on their own, on data
# with planted shifts and trends. Run: Rscript control_chart.R
set.seed(20270105)
individuals <- round(c(rnorm(20, 10, 1), rnorm(12, 12.5, 1)), 2)  # a shift
xbarr <- round(matrix(rnorm(100, 50, 2), ncol = 5, byrow = TRUE) + 0.35 * (1:20), 2)  # a trend, n = 5
xbars <- round(matrix(rnorm(120, 5, 0.5), ncol = 10, byrow = TRUE), 3)  # n = 10
xbars[12, ] <- xbars[12, ] + 1.5

rules <- function(x, centre, sigma) {
  z <- (x - centre) / sigma
  n <- length(x)
  run <- function(ok, len) which(sapply(seq_len(n), function(i) i >= len && all(ok[(i - len + 1):i])))
  side <- sign(x - centre)
  d <- c(NA, diff(x))
  out <- list()
  out[[1]] <- which(abs(z) > 3)
  out[[2]] <- sort(union(run(side > 0, 9), run(side < 0, 9)))
  out[[3]] <- sort(union(which(sapply(seq_len(n), function(i) i >= 6 && all(d[(i - 4):i] > 0))),
                         which(sapply(seq_len(n), function(i) i >= 6 && all(d[(i - 4):i] < 0)))))
  out[[4]] <- which(sapply(seq_len(n), function(i) i >= 14 && all(d[(i - 12):i] != 0) &&
                             all(sign(d[(i - 12):(i - 1)]) == -sign(d[(i - 11):i]))))
  win <- function(len, need, k) which(sapply(seq_len(n), function(i) i >= len && abs(z[i]) > k &&
                                               sum(sign(z[i]) * z[(i - len + 1):i] > k) >= need))
  out[[5]] <- win(3, 2, 2)
  out[[6]] <- win(5, 4, 1)
  out[[7]] <- run(abs(z) < 1, 15)
  out[[8]] <- run(abs(z) > 1, 8)
  out
}
show <- function(name, v) cat(name, ": {", paste(if (name == "values") as.character(v) else format(v, digits = 15), collapse = ", "), "}\n", sep = "")
showRules <- function(r) for (k in 1:8) if (length(r[[k]])) cat("  rule ", k, ": {", paste(r[[k]] - 1, collapse = ", "), "}\n", sep = "")

cat("I-MR\n"); show("values", individuals)
mr <- abs(diff(individuals)); m <- mean(individuals); mrbar <- mean(mr)
show("limits", c(m, m - 3 * mrbar / 1.128, m + 3 * mrbar / 1.128)); show("mr", c(mrbar, 0, 3.267 * mrbar))
showRules(rules(individuals, m, mrbar / 1.128))
cat("MR beyond: {", paste(which(mr > 3.267 * mrbar), collapse = ", "), "}\n")  # 1-based mr index = value index from 0

cat("Xbar-R\n"); show("values", t(xbarr))
means <- rowMeans(xbarr); r <- apply(xbarr, 1, function(s) diff(range(s))); gm <- mean(means); rbar <- mean(r)
show("limits", c(gm, gm - 0.577 * rbar, gm + 0.577 * rbar)); show("r", c(rbar, 0, 2.114 * rbar))
showRules(rules(means, gm, 0.577 * rbar / 3))

cat("Xbar-S\n"); show("values", t(xbars))
means <- rowMeans(xbars); s <- apply(xbars, 1, sd); gm <- mean(means); sbar <- mean(s)
show("limits", c(gm, gm - 0.975 * sbar, gm + 0.975 * sbar)); show("s", c(sbar, 0.284 * sbar, 1.716 * sbar))
showRules(rules(means, gm, 0.975 * sbar / 3))
