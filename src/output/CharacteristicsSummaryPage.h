#pragma once
// The first pages of the report of many characteristics: the header, then
// a line per characteristic (name, n, mean, sigmas, Cpk, Ppk, verdict) in
// the order given, as many lines as a page holds, continued on the next.
#include <span>

#include "platform/VectorDocument.h"
#include "plotmodel/CharacteristicsDocument.h"
#include "plotmodel/ReportContent.h"
#include "printers/Paper.h"

namespace zyl {

// The pages the lines need on the paper.
std::size_t summaryPages(Paper paper, std::size_t characteristics);

// Draws summary page `number` (from 0) with its top `top` points down the
// document's current page.
void drawSummaryPage(VectorDocument& document, Paper paper, double top, const ReportHeader& header,
                     std::span<const CharacteristicResult> results, std::size_t number);

}  // namespace zyl
