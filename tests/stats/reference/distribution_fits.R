# Reference figures for tests/stats/DistributionFit_test.cpp: maximum
# likelihood fits by MASS::fitdistr (normal, lognormal, weibull, gamma,
# exponential, logistic), by optim on the log-likelihood (the extreme
# values, the loglogistic, the thresholds) and the Anderson-Darling
# statistic against each fit by goftest::ad.test. Run: Rscript distribution_fits.R
suppressMessages({library(MASS); library(goftest)})
set.seed(7)
w <- round(rweibull(50, shape = 1.7, scale = 3), 3)
l <- round(2 + rlnorm(40, 1, 0.5), 3)
g <- round(5 + rgamma(60, shape = 2.5, scale = 1.3), 3)
p <- function(...) cat(paste(format(c(...), digits = 12), collapse = ", "))
out <- function(name, data, params, ll, ad) { cat("{\"", name, "\", ", data, ", {", sep = ""); p(params); cat("}, "); p(ll); cat(", "); p(ad); cat("},\n") }
dsev <- function(x, m, s) { z <- (x - m) / s; exp(z - exp(z)) / s }
psev <- function(x, m, s) 1 - exp(-exp((x - m) / s))
dlev <- function(x, m, s) { z <- (x - m) / s; exp(-z - exp(-z)) / s }
plev <- function(x, m, s) exp(-exp(-(x - m) / s))
dllog <- function(x, m, s) dlogis(log(x), m, s) / x
pllog <- function(x, m, s) plogis(log(x), m, s)
fit2 <- function(dens, x, start) { o <- optim(start, function(q) -sum(log(dens(x, q[1], q[2]))), control = list(reltol = 1e-14, maxit = 5000)); o }
cat("w: {", paste(w, collapse = ", "), "}\nl: {", paste(l, collapse = ", "), "}\ng: {", paste(g, collapse = ", "), "}\n")
f <- fitdistr(w, "normal"); out("normal", "w", f$estimate, f$loglik, ad.test(w, "pnorm", f$estimate[1], f$estimate[2])$statistic)
f <- fitdistr(w, "lognormal"); out("lognormal", "w", f$estimate, f$loglik, ad.test(w, "plnorm", f$estimate[1], f$estimate[2])$statistic)
f <- fitdistr(w, "weibull"); out("weibull", "w", f$estimate, f$loglik, ad.test(w, "pweibull", f$estimate[1], f$estimate[2])$statistic)
f <- fitdistr(w, "gamma"); out("gamma", "w", c(f$estimate[1], 1 / f$estimate[2]), f$loglik, ad.test(w, "pgamma", f$estimate[1], f$estimate[2])$statistic)
f <- fitdistr(w, "exponential"); out("exponential", "w", 1 / f$estimate, f$loglik, ad.test(w, "pexp", f$estimate)$statistic)
f <- fitdistr(w, "logistic"); out("logistic", "w", f$estimate, f$loglik, ad.test(w, "plogis", f$estimate[1], f$estimate[2])$statistic)
o <- fit2(dsev, w, c(mean(w), sd(w))); out("sev", "w", o$par, -o$value, ad.test(w, psev, o$par[1], o$par[2])$statistic)
o <- fit2(dlev, w, c(mean(w), sd(w))); out("lev", "w", o$par, -o$value, ad.test(w, plev, o$par[1], o$par[2])$statistic)
o <- fit2(dllog, w, c(mean(log(w)), sd(log(w)))); out("loglogistic", "w", o$par, -o$value, ad.test(w, pllog, o$par[1], o$par[2])$statistic)
# Thresholds: optim over (a, b, threshold) from the two-parameter fit of x - (min - range / 10).
fit3 <- function(dens, x, start) optim(start, function(q) { if (q[3] >= min(x) || q[2] <= 0) return(1e300); v <- dens(x - q[3], q[1], q[2]); if (any(!is.finite(log(v)))) 1e300 else -sum(log(v)) }, control = list(reltol = 1e-15, maxit = 20000))
t0 <- min(l) - diff(range(l)) / 10; s <- fitdistr(l - t0, "lognormal")$estimate
o <- fit3(dlnorm, l, c(s, t0)); o <- fit3(dlnorm, l, o$par); out("lognormal3", "l", o$par, -o$value, ad.test(l, function(x) plnorm(x - o$par[3], o$par[1], o$par[2]))$statistic)
t0 <- min(g) - diff(range(g)) / 10; s <- fitdistr(g - t0, "weibull")$estimate
o <- fit3(dweibull, g, c(s, t0)); o <- fit3(dweibull, g, o$par); out("weibull3", "g", o$par, -o$value, ad.test(g, function(x) pweibull(x - o$par[3], o$par[1], o$par[2]))$statistic)
t0 <- min(g) - diff(range(g)) / 10; s <- fitdistr(g - t0, "gamma")$estimate; s <- c(s[1], 1 / s[2])
o <- fit3(function(x, a, b) dgamma(x, a, scale = b), g, c(s, t0)); o <- fit3(function(x, a, b) dgamma(x, a, scale = b), g, o$par)
out("gamma3", "g", o$par, -o$value, ad.test(g, function(x) pgamma(x - o$par[3], o$par[1], scale = o$par[2]))$statistic)
