# The long table of tests/e2e/ManyCharacteristics_test.cpp: the
# characteristics of R's own datasets (chick weights, air quality with its
# missing readings, iris, CO2 uptake, orange trees, insect sprays, warp
# breaks) as one table of rows in random order, a few without a
# characteristic; a table of their limits, one characteristic left out and
# a row of one that has no data; and R's figures of each characteristic
# (split, then the textbook formulas). Run from the repository's top folder:
#   Rscript tests/e2e/reference/many_characteristics.R
# It rewrites long.csv, limits.csv and long_expected.csv in tests/e2e/data/csv/.
# The verdicts are those of --min-n 10 --require ppk>=0.9, a row's own
# requirement in its place.
dir <- "tests/e2e/data/csv"
set.seed(36)

part <- function(name, values, group) {
  group <- as.character(group)
  time <- ave(seq_along(values), group, FUN = seq_along)
  data.frame(characteristic = paste0(name, "-", group), value = values, time = time,
             lot = paste0("L", (time - 1) %/% 4), stringsAsFactors = FALSE)
}
long <- rbind(
  part("weight", ChickWeight$weight, ChickWeight$Chick),
  part("ozone", airquality$Ozone, airquality$Month),
  part("solar", airquality$Solar.R, airquality$Month),
  part("wind", airquality$Wind, airquality$Month),
  part("temp", airquality$Temp, airquality$Month),
  part("sepal.length", iris$Sepal.Length, iris$Species),
  part("sepal.width", iris$Sepal.Width, iris$Species),
  part("petal.length", iris$Petal.Length, iris$Species),
  part("petal.width", iris$Petal.Width, iris$Species),
  part("uptake", CO2$uptake, CO2$Plant),
  part("circumference", Orange$circumference, Orange$Tree),
  part("count", InsectSprays$count, InsectSprays$spray),
  part("breaks", warpbreaks$breaks, paste(warpbreaks$wool, warpbreaks$tension, sep = "."))
)
long$operator <- sample(c("ann", "bob", "cy"), nrow(long), replace = TRUE)
names <- unique(long$characteristic)

# The limits: about the data, so that the verdicts differ.
spec <- do.call(rbind, lapply(names, function(k) {
  v <- long$value[long$characteristic == k & !is.na(long$value)]
  w <- diff(range(v))
  data.frame(characteristic = k, lsl = signif(min(v) - w * runif(1, 0, 0.8), 4),
             usl = signif(max(v) + w * runif(1, 0, 0.8), 4), stringsAsFactors = FALSE)
}))
spec$require <- ifelse(seq_len(nrow(spec)) %% 3 == 0, "cpk_lower>=0.8", "")
unlisted <- "temp-7"
spec <- spec[spec$characteristic != unlisted, ]
spec <- rbind(spec, data.frame(characteristic = "torque-9", lsl = 10, usl = 20, require = ""))

d2 <- 2 / sqrt(pi)
c4 <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))
pooled <- function(v, g) {
  s <- split(v, factor(g, levels = unique(g)))
  d <- sum(sapply(s, length) - 1)
  if (d < 1) return(NA)
  sqrt(sum(sapply(s, function(x) sum((x - mean(x))^2))) / d) / c4(d + 1)
}
index <- function(m, s, lsl, usl) min((m - lsl) / (3 * s), (usl - m) / (3 * s))
lower <- function(k, n) k - qnorm(0.95) * sqrt(1 / (9 * n) + k^2 / (2 * (n - 1)))

# The rows shuffled, a few without a characteristic.
shuffled <- long[sample(nrow(long)), ]
shuffled$characteristic[c(5, 50, 500)] <- ""

kept <- shuffled[shuffled$characteristic != "", ]
by <- split(kept, factor(kept$characteristic, levels = unique(kept$characteristic)))
expected <- do.call(rbind, lapply(by, function(t) {
  k <- t$characteristic[1]
  ok <- !is.na(t$value)
  v <- t$value[ok]
  ordered <- t[ok, ][order(t$time[ok]), ]
  n <- length(v); m <- mean(v); s <- sd(v)
  r <- spec[spec$characteristic == k, ]
  lsl <- if (nrow(r)) r$lsl else NA; usl <- if (nrow(r)) r$usl else NA
  swRows <- mean(abs(diff(v))) / d2
  sw <- mean(abs(diff(ordered$value))) / d2
  cpk <- index(m, sw, lsl, usl)
  req <- if (nrow(r)) r$require else ""
  verdict <- if (!nrow(r)) "insufficient" else if (n < 10) "insufficient" else
    if (req != "") (if (lower(cpk, n) >= 0.8) "pass" else "fail") else
    if (index(m, s, lsl, usl) >= 0.9) "pass" else "fail"
  data.frame(characteristic = k, n = n, missing = sum(!ok), mean = m, sd_overall = s,
             sigma_within_rows = swRows, sigma_within = sw, sigma_pooled = pooled(ordered$value, ordered$lot),
             cpk = cpk, ppk = index(m, s, lsl, usl), cpk_lower = lower(cpk, n),
             verdict = verdict, stringsAsFactors = FALSE)
}))

write.csv(shuffled[, c("operator", "characteristic", "time", "lot", "value")], file.path(dir, "long.csv"),
          row.names = FALSE, na = "NA")
write.csv(spec, file.path(dir, "limits.csv"), row.names = FALSE, na = "")
expected <- rbind(expected, data.frame(characteristic = "torque-9", n = NA, missing = NA, mean = NA, sd_overall = NA,
                                       sigma_within_rows = NA, sigma_within = NA, sigma_pooled = NA, cpk = NA,
                                       ppk = NA, cpk_lower = NA, verdict = "insufficient"))
write.csv(expected, file.path(dir, "long_expected.csv"), row.names = FALSE, na = "")
cat(nrow(expected), "characteristics,", nrow(shuffled), "rows\n")
