/*
 * Gathers a datafile's description texts and the numbers already worked out in the scale settings
 * into one header, deciding on the way which limits exist.
 */
#include "stats/PlotHeader.h"

#include "datafile/FieldText.h"
#include "stats/NormalModel.h"

namespace zyl {

bool saysNoLimit(const std::string& limitLine) { return upperCase(trim(limitLine)) == "NONE"; }

// A missing limit counts as 0, so a single limit of exactly 0 reads as no limits.
bool PlotHeader::limitsGiven() const { return limitsFlag(lsl.value_or(0), usl.value_or(0)); }

PlotHeader readPlotHeader(const Datafile& datafile, const ScaleSettings& scale, std::optional<double> target)
{
    PlotHeader header;
    header.title = datafile.text(line::title);
    header.description1 = datafile.text(line::description1);
    header.description2 = datafile.text(line::description2);
    header.scaleHeading = datafile.text(line::scaleHeading);
    header.userId = datafile.text(line::userId);
    // The line's text alone decides whether the limit exists; the number in the settings is
    // ignored when it says NONE.
    if (!saysNoLimit(datafile.text(line::lsl)))
        header.lsl = scale.lslValue;
    if (!saysNoLimit(datafile.text(line::usl)))
        header.usl = scale.uslValue;
    header.target = target;
    header.scaleTypeText = datafile.text(line::scaleType);
    header.scaleType = scaleTypeOf(header.scaleTypeText);
    header.scaleMinimum = scale.scaleMinimum;
    header.scaleMaximum = scale.scaleMaximum;
    header.scaleRange = scale.scaleRange;
    header.decimals = scale.decimals;
    header.labelFormat = scale.labelFormat;
    return header;
}

}  // namespace zyl
