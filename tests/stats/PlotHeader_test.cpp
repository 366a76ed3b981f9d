// The header of a plot read from the description lines and the numbers of
// the forms: NONE in any case and with blanks is no limit, every other line
// (a blank one too) is the number the forms read.
#include <gtest/gtest.h>

#include "stats/PlotHeader.h"

namespace zyl {
namespace {

TEST(PlotHeader, OnlyNoneInAnyCaseIsNoLimit)
{
    struct Case {
        const char* line;
        bool none;
    };
    for (const Case& c : {Case{"NONE", true}, Case{"none", true}, Case{"  NoNe ", true}, Case{"", false},
                          Case{"0", false}, Case{"NONE1", false}, Case{"NO NE", false}})
        EXPECT_EQ(saysNoLimit(c.line), c.none) << '"' << c.line << '"';
}

TEST(PlotHeader, LinesAndFormNumbersReadOnce)
{
    Datafile datafile;
    datafile.text(line::title) = "BORE";
    datafile.text(line::scaleHeading) = " DIAMETER ";
    datafile.text(line::lsl) = "none";
    datafile.text(line::usl) = "12";
    datafile.text(line::scaleType) = "LOG";
    ScaleSettings scale{0, 12, 1, 20, 19, "##0.0", 1};

    const PlotHeader header = readPlotHeader(datafile, scale, 10.0);
    EXPECT_EQ(header.title, "BORE");
    EXPECT_EQ(header.scaleHeading, " DIAMETER ");
    EXPECT_FALSE(header.lsl);
    EXPECT_EQ(header.usl, 12.0f);
    EXPECT_EQ(header.target, 10.0);
    EXPECT_EQ(header.scaleType, ScaleType::logarithm);
    EXPECT_EQ(header.scaleTypeText, "LOG");
    EXPECT_EQ(header.scaleMinimum, 1);
    EXPECT_EQ(header.scaleRange, 19);
    EXPECT_EQ(header.decimals, 1);
    EXPECT_EQ(header.labelFormat, "##0.0");
    EXPECT_TRUE(header.limitsGiven());

    // A limit of 0 beside a missing one is no limit at all.
    datafile.text(line::lsl) = "0";
    datafile.text(line::usl) = "NONE";
    scale.lslValue = scale.uslValue = 0;
    const PlotHeader zero = readPlotHeader(datafile, scale);
    EXPECT_EQ(zero.lsl, 0.0f);
    EXPECT_FALSE(zero.usl);
    EXPECT_FALSE(zero.limitsGiven());
}

}  // namespace
}  // namespace zyl
