/*
 * Builds the whole report as one string: a head with the style sheet and the paper's size, then
 * one div for each section. The report's texts come from the functions of the report content and
 * pass through escaped before they enter the markup. The SVG is percent-encoded into the src of an
 * img instead. No section depends on another, and an empty list still gives a complete document.
 */
#include "output/ReportHtml.h"

#include <cstdio>

namespace zyl {

namespace {

// Each byte is looked at once, so the ampersand of an entity just written is not escaped again.
// The quote is included because the result is also used inside the alt attribute.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The SVG as the path of a data: address: every byte but the plainest
// characters percent-encoded.
std::string dataAddress(const std::string& svg)
{
    std::string out = "data:image/svg+xml,";
    for (const char c : svg) {
        // As unsigned, a byte such as C3 prints as two digits; a negative char would be widened
        // and give more digits than the buffer holds.
        const auto b = static_cast<unsigned char>(c);
        // Two characters that must stay out of this list are the double quote, which would end the
        // src attribute, and #, which would start a fragment and cut the picture off.
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == ' ' || c == '.' ||
            c == '-' || c == '_' || c == '=' || c == ':' || c == '/' || c == ',' || c == ';') {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        }
    }
    return out;
}

// className goes into the markup unescaped, so it has to be a plain word like those the callers
// pass.
void paragraphs(std::string& html, const std::vector<std::string>& lines, const char* className)
{
    for (const std::string& line : lines)
        html += "<p class=\"" + std::string(className) + "\">" + escaped(line) + "</p>\n";
}

}  // namespace

std::string reportHtml(const ReportHeader& header, Paper paper, const std::vector<ReportHtmlSection>& sections)
{
    const std::string title = header.title.empty() ? "Capability report" : header.title;
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       escaped(title) + "</title>\n<style>\n";
    char size[64];
    // A paper of 210 by 297 gives "size: 210.0mm 297.0mm", so the browser prints on the report's
    // own paper size.
    std::snprintf(size, sizeof size, "@page { size: %.1fmm %.1fmm; margin: 10mm; }\n", paper.width, paper.height);
    html += size;
    // Every page div breaks to a new sheet after it except the last, which would otherwise leave
    // an empty sheet at the end.
    html += "body { font-family: \"DejaVu Sans\", sans-serif; font-size: 8.5pt; color: #000; background: #fff; "
            "margin: 0 auto; max-width: 190mm; }\n"
            "div.page { break-after: page; page-break-after: always; }\n"
            "div.page:last-of-type { break-after: auto; page-break-after: auto; }\n"
            "h1 { font-size: 14pt; margin: 0 0 2mm; } h2 { font-size: 10pt; margin: 2mm 0 1mm; }\n"
            "p { margin: 0.4mm 0; } img { display: block; width: 100%; height: auto; }\n"
            "table { border-collapse: collapse; width: 100%; break-inside: avoid; }\n"
            "th, td { text-align: left; padding: 0.2mm 2mm; border-bottom: 0.2mm solid #ccc; font-weight: normal; }\n"
            "td { text-align: right; font-variant-numeric: tabular-nums; }\n"
            ".verdict { font-weight: bold; font-size: 10pt; } .warning { color: #a00000; }\n"
            ".provenance { color: #666; font-size: 6pt; margin-top: 3mm; }\n"
            "</style>\n</head>\n<body>\n";
    for (const ReportHtmlSection& section : sections) {
        const ReportDataset& d = section.dataset;
        // The name stays unescaped here because it is used twice, in the heading and in the alt
        // text, and each use escapes it.
        const std::string name = "Dataset " + std::to_string(d.number) + (d.legend.empty() ? "" : ": " + d.legend);
        html += "<div class=\"page\">\n<div class=\"header\">\n<h1>" + escaped(title) + "</h1>\n";
        for (const std::string& line : reportHeaderLines(header))
            html += "<p>" + escaped(line) + "</p>\n";
        html += "</div>\n<h2>" + escaped(name) + "</h2>\n";
        html += "<img alt=\"" + escaped("The control chart, the histogram and the probability plot of " + name) +
                "\" src=\"" + dataAddress(section.svg) + "\">\n";
        if (d.control)
            paragraphs(html, reportControlLines(*d.control), "control");
        // Two columns of figures, as on the page.
        const std::vector<ReportRow> rows = reportTable(d);
        // Rounded up, so the left column takes the odd row: 5 rows give half = 3, with rows 0 to 2
        // on the left, 3 and 4 on the right, and no right cells in the last line.
        const std::size_t half = (rows.size() + 1) / 2;
        const auto cells = [](const ReportRow& row) {
            return "<th scope=\"row\">" + escaped(row.label) + "</th><td>" + escaped(row.value) + "</td>";
        };
        html += "<table>\n";
        for (std::size_t i = 0; i < half; ++i)
            html += "<tr>" + cells(rows[i]) + (i + half < rows.size() ? cells(rows[i + half]) : "") + "</tr>\n";
        html += "</table>\n";
        paragraphs(html, reportVerdictLines(d), "verdict");
        paragraphs(html, reportWarnings(d), "warning");
        html += "<p class=\"provenance\">" + escaped(header.footer) + "</p>\n</div>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace zyl
