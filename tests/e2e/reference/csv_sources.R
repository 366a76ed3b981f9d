# The CSV sources of tests/e2e/CsvSources_test.cpp, written as R and a
# spreadsheet write them, and R's figures of each column with the missing
# cells left out. Run from the repository's top folder:
#   Rscript tests/e2e/reference/csv_sources.R
# It rewrites tests/e2e/data/csv/ and prints the table of the test.
dir <- "tests/e2e/data/csv"
set.seed(32)
width <- round(rnorm(40, 10, 0.4), 3)
depth <- round(rnorm(40, 2.5, 0.1), 4)
width[c(3, 17)] <- NA
depth[c(8, 9, 30)] <- NA

# R's write.csv: a quoted header, NA, row names left out.
write.csv(data.frame(width = width, depth = depth), file.path(dir, "r.csv"), row.names = FALSE)
# A spreadsheet in a German locale: semicolons, decimal commas, CR LF and a
# byte-order mark, an empty cell for a missing one.
german <- capture.output(write.csv2(data.frame(Breite = width, "Tiefe \u00b5m" = depth, check.names = FALSE),
                                   row.names = FALSE, na = ""))
writeBin(c(as.raw(c(0xef, 0xbb, 0xbf)), charToRaw(enc2utf8(paste0(paste(german, collapse = "\r\n"), "\r\n")))),
         file.path(dir, "de.csv"))
# Tab-separated, unquoted.
write.table(data.frame(a = width, b = depth), file.path(dir, "tab.csv"), sep = "\t", row.names = FALSE,
            quote = FALSE, na = "NA")
# Ragged rows (short rows leave their last cells missing) and quoted fields
# holding separators and line ends.
ragged <- c("1,10,100", "2,20,200", "3,30", "4,40,400", "5", "6,60,600")
writeLines(ragged, file.path(dir, "ragged.csv"))
quoted <- c("\"bore, inner\",\"bore\nouter\"", "\"12.5\",13.1", "12.7,\"13.4\"", "\"12.2\",NA", "12.9,13.0")
writeLines(quoted, file.path(dir, "quoted.csv"))

# Each column: its legend as the program shows it (a line end within it a
# blank), its count, its missing cells and its figures.
figures <- function(file, columns, legends = gsub("\n", " ", names(columns))) {
  for (k in seq_along(columns)) {
    x <- columns[[k]]
    missing <- sum(is.na(x))
    x <- x[!is.na(x)]
    cat(sprintf("        {\"%s\", %d, \"%s\", %d, %d, %.17g, %.17g, %.17g, %.17g},\n", file, k, legends[k],
                length(x), missing, mean(x), sd(x), min(x), max(x)))
  }
}
figures("r.csv", read.csv(file.path(dir, "r.csv"), check.names = FALSE))
figures("de.csv", read.csv2(file.path(dir, "de.csv"), fileEncoding = "UTF-8-BOM", check.names = FALSE))
figures("tab.csv", read.delim(file.path(dir, "tab.csv"), check.names = FALSE))
figures("ragged.csv", read.csv(file.path(dir, "ragged.csv"), header = FALSE, fill = TRUE), c("", "", ""))
figures("quoted.csv", read.csv(file.path(dir, "quoted.csv"), check.names = FALSE))
