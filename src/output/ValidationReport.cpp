/*
 * Lays the sheet out from top to bottom: title, facts, summary, checks, then a line to sign. A
 * running y holds the last baseline; the line helper moves it down and breaks the page first when
 * the next line would cross the bottom margin.
 */
#include "output/ValidationReport.h"

namespace zyl {

namespace {

constexpr double pageWidth = 595.28, pageHeight = 841.89, margin = 42;
constexpr double lineHeight = 9.5;
constexpr std::uint8_t black = 0, red = 4;

}  // namespace

void drawValidationReport(VectorDocument& document, const ValidationSheet& sheet)
{
    int pageNumber = 0;
    double y = pageHeight;
    const auto newPage = [&] {
        document.page(pageWidth, pageHeight);
        ++pageNumber;
        document.text("Validation report - page " + std::to_string(pageNumber), {pageWidth - margin, pageHeight - 24},
                      {7, false, TextAnchor::right, black});
        y = margin;
    };
    const auto line = [&](const std::string& text, const PageFont& font) {
        // The last baseline allowed is 841.89 - 42 = 799.89: from y = 790 the next would be 799.5
        // and fits, from 791 it goes to a new page.
        if (y + lineHeight > pageHeight - margin)
            newPage();
        y += lineHeight;
        document.text(text, {margin, y}, font);
    };
    newPage();
    document.text("Velmaris validation report", {margin, y + 14}, {14, true, TextAnchor::left, black});
    y += 26;
    for (const auto& [name, value] : sheet.facts) {
        line(name, {8, true, TextAnchor::left, black});
        // Drawn after the name, since line() has by then settled the page and baseline both share.
        document.text(value, {margin + 90, y}, {8, false, TextAnchor::left, black});
    }
    y += lineHeight;
    line("Result: " + sheet.summary, {10, true, TextAnchor::left, black});
    y += lineHeight / 2;
    line("Checks (result, case, figure, expected, got, relative tolerance; the installation's SHA-256 of each file)",
         {8, true, TextAnchor::left, black});
    // A check not starting with PASS is red.
    for (const std::string& check : sheet.checks)
        line(check, {5.6, false, TextAnchor::left, check.rfind("PASS", 0) == 0 ? black : red});
    y += lineHeight;
    line("Checked by: ______________________    Date: ____________    Signature: ______________________",
         {8, false, TextAnchor::left, black});
}

}  // namespace zyl
