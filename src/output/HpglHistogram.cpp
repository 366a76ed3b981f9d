/*
 * Draws a bar as one open stroke, left side, top and right side, without a base line; each
 * number's own trailing blank separates it from the next.
 */
#include "output/HpglHistogram.h"

#include "datafile/NumberForm.h"

namespace zyl {

std::string hpglHistogramBar(const HistogramBar& bar)
{
    const std::string base = numberFormInteger(static_cast<long long>(histogramBase));
    return "PA" + numberFormSingle(bar.left) + base + "PD" + numberFormSingle(bar.left) + numberFormSingle(bar.top) +
           numberFormSingle(bar.right) + numberFormSingle(bar.top) + numberFormSingle(bar.right) + base + "PU;\r\n";
}

}  // namespace zyl
