# Writes tests/stats/NormalityReference.h: datasets that ship with R and a
# few small ones, with what R's shapiro.test and nortest's ad.test give for
# them. Re-make with
#   Rscript tests/stats/normality_reference.R > tests/stats/NormalityReference.h
#   clang-format -i tests/stats/NormalityReference.h
# (Debian: r-base-core, r-cran-nortest).
library(nortest)
sets <- list(
  precip = precip, rivers = rivers, eruptions = faithful$eruptions,
  ozone = airquality$Ozone[!is.na(airquality$Ozone)], islands = islands,
  women = women$height, speed = cars$speed, sleep = sleep$extra,
  lakeHuron = LakeHuron, chicks = chickwts$weight[1:10],
  three = c(1, 2, 4), five = c(2.1, 3.5, 1.9, 4.4, 2.8),
  eight = c(10.2, 9.8, 10.1, 10.4, 9.9, 10.0, 10.3, 9.7))
num <- function(x) sprintf("%.12g", x)
cat("#pragma once\n// Made by tests/stats/normality_reference.R from R ", R.version$major, ".", R.version$minor,
    " and nortest; do not edit by hand.\n", sep = "")
cat("#include <optional>\n#include <string>\n#include <vector>\n\nnamespace zyl::test {\n\n")
cat("struct NormalityReference {\n    std::string name;\n    std::vector<double> values;\n")
cat("    std::optional<double> a2, adP;  // nortest::ad.test, 8 values or more\n")
cat("    double w = 0, swP = 0;        // shapiro.test\n};\n\n")
cat("inline const std::vector<NormalityReference> normalityReferences = {\n")
for (nm in names(sets)) {
  x <- as.numeric(sets[[nm]])
  s <- shapiro.test(x)
  ad <- if (length(x) >= 8) { a <- ad.test(x); c(num(a$statistic), num(a$p.value)) } else c("std::nullopt", "std::nullopt")
  cat("    {\"", nm, "\",\n     {", paste(format(x, digits = 15, trim = TRUE), collapse = ", "), "},\n     ",
      ad[1], ", ", ad[2], ", ", num(s$statistic), ", ", num(s$p.value), "},\n", sep = "")
}
cat("};\n\n}  // namespace zyl::test\n")
