# The figures of zyl stats for the sample reference.csv, computed in R:
# Rscript validation/reference.R > validation/reference.cases
set.seed(20270105)
x <- round(rnorm(40, mean = 10, sd = 0.5), 3)
if (!file.exists("reference.csv")) writeLines(format(x, nsmall = 3, trim = TRUE), "reference.csv")
x <- scan("reference.csv", quiet = TRUE)
n <- length(x); m <- mean(x); s <- sd(x)
lsl <- 8.5; usl <- 11.5; target <- 10.2
d2 <- 2 / sqrt(pi)
sw <- mean(abs(diff(x))) / d2
cp <- (usl - lsl) / (6 * sw); cpl <- (m - lsl) / (3 * sw); cpu <- (usl - m) / (3 * sw)
pp <- (usl - lsl) / (6 * s); ppl <- (m - lsl) / (3 * s); ppu <- (usl - m) / (3 * s)
cpm <- min(target - lsl, usl - target) / (3 * sqrt(sum((x - target)^2) / (n - 1)))
z <- sort((x - m) / s); i <- seq_len(n)
a2 <- -n - mean((2 * i - 1) * (pnorm(z, log.p = TRUE) + pnorm(rev(z), lower.tail = FALSE, log.p = TRUE)))
a2m <- a2 * (1 + 0.75 / n + 2.25 / n^2)
adp <- if (a2m < 0.2) 1 - exp(-13.436 + 101.14 * a2m - 223.73 * a2m^2) else
  if (a2m < 0.34) 1 - exp(-8.318 + 42.796 * a2m - 59.938 * a2m^2) else
  if (a2m < 0.6) exp(0.9177 - 4.279 * a2m - 1.38 * a2m^2) else exp(1.2937 - 5.709 * a2m + 0.0186 * a2m^2)
sw_test <- shapiro.test(x)
ppm <- function(sigma) c(1e6 * pnorm((lsl - m) / sigma), 1e6 * pnorm((m - usl) / sigma))
fit <- MASS::fitdistr(x, "normal")
out <- function(field, value, tol) cat(sprintf("  %s %.15g %g\n", field, value, tol))
cat("case R-capability reference.csv --lsl 8.5 --usl 11.5 --target 10.2\n")
out("datasets.0.capability.n", n, 0)
out("datasets.0.capability.mean", m, 1e-9)
out("datasets.0.capability.sd_overall", s, 1e-9)
out("datasets.0.capability.sigma_within.value", sw, 1e-9)
for (f in c("cp", "cpl", "cpu")) out(paste0("datasets.0.capability.", f), get(f), 1e-9)
out("datasets.0.capability.cpk", min(cpl, cpu), 1e-9)
for (f in c("pp", "ppl", "ppu")) out(paste0("datasets.0.capability.", f), get(f), 1e-9)
out("datasets.0.capability.ppk", min(ppl, ppu), 1e-9)
out("datasets.0.capability.cpm", cpm, 1e-9)
out("datasets.0.capability.stability", s / sw, 1e-9)
out("datasets.0.capability.ppm_within.below", ppm(sw)[1], 1e-9)
out("datasets.0.capability.ppm_within.above", ppm(sw)[2], 1e-9)
out("datasets.0.capability.ppm_overall.below", ppm(s)[1], 1e-9)
out("datasets.0.capability.ppm_overall.above", ppm(s)[2], 1e-9)
# The normality tests are of the plot's dataset, whose values a datafile
# keeps in single precision: six digits.
out("datasets.0.anderson_darling.a2", a2, 1e-5)
out("datasets.0.anderson_darling.p", adp, 1e-5)
out("datasets.0.shapiro_wilk.w", sw_test$statistic, 1e-6)
out("datasets.0.shapiro_wilk.p", sw_test$p.value, 1e-4)
# The maximum-likelihood normal fit: its mean is the sample's.
out("datasets.0.capability.mean", fit$estimate[["mean"]], 1e-9)
