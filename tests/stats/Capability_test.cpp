// %UNDER, %OVER, Cp and Cpk: the zero-deviation case, one-sided and two-sided
// limits, clamps, and the conditions under which nothing is computed.
// Expected values by hand: Cp = (USL - LSL) / 6s, Cpk = distance / 3s, and
// percentages of the plot's own normal probability (the bisection on the
// approximate quantile, redone by hand).
#include <gtest/gtest.h>

#include "stats/NormalModel.h"

namespace zyl {
namespace {

PlotLimits both(float lower, float upper) { return {true, true, lower, upper, true}; }
PlotLimits lowerOnly(float lower) { return {true, false, lower, 0, true}; }
PlotLimits upperOnly(float upper) { return {false, true, 0, upper, true}; }

NormalFit line(double mean, double sigma) { return {mean, sigma, mean - 3 * sigma, mean + 3 * sigma, true}; }

// A record whose figures all hold a marker, so that an untouched field shows.
CapabilityFigures marked()
{
    CapabilityFigures f;
    f.percentUnder = f.percentOver = -1;
    f.cp.fill(-1);
    f.cpk.fill(-1);
    return f;
}

TEST(LimitsFlag, FalseOnlyWhenBothValuesAreZero)
{
    EXPECT_FALSE(limitsFlag(0, 0));
    EXPECT_TRUE(limitsFlag(0, 10));
    EXPECT_TRUE(limitsFlag(-1, 0));
}

TEST(PlotLimits, OnlyTheTextNoneMarksAMissingLimit)
{
    Datafile datafile;
    datafile.text(line::scaleType) = "LIN";
    ScaleSettings scale;

    datafile.text(line::lsl) = "";  // blank: a limit at 0
    datafile.text(line::usl) = "10";
    scale.lslValue = 0;
    scale.uslValue = 10;
    PlotLimits s = plotLimits(readPlotHeader(datafile, scale));
    EXPECT_TRUE(s.lowerGiven);
    EXPECT_TRUE(s.upperGiven);
    EXPECT_EQ(s.lower, 0);
    EXPECT_EQ(s.upper, 10);
    EXPECT_TRUE(s.limitsFlag);

    datafile.text(line::lsl) = "0";  // an LSL of 0 typed, USL "NONE"
    datafile.text(line::usl) = "NONE";
    scale.uslValue = 0;
    s = plotLimits(readPlotHeader(datafile, scale));
    EXPECT_TRUE(s.lowerGiven);
    EXPECT_FALSE(s.upperGiven);
    EXPECT_FALSE(s.limitsFlag);

    datafile.text(line::scaleType) = "LOG";
    datafile.text(line::lsl) = "NONE";
    datafile.text(line::usl) = "100";
    scale.lslValue = 0;
    scale.uslValue = 100;
    s = plotLimits(readPlotHeader(datafile, scale));
    EXPECT_FALSE(s.lowerGiven);
    EXPECT_EQ(s.lower, 0);  // no logarithm of the missing limit
    EXPECT_NEAR(s.upper, 4.6051702, 1e-6);
}

TEST(ZeroDeviationFigures, ByThePositionOfTheMean)
{
    struct Case {
        const char* what;
        PlotLimits limits;
        float under, over, cpk;
    };
    const Case cases[] = {
        {"inside both", both(4, 6), 0, 0, 9.99f},
        {"below the LSL", both(6, 8), 100, 0, 0},
        {"above the USL", both(2, 4), 0, 100, 0},
        // UT is 0 for a missing USL; the %OVER column is not shown then.
        {"LSL only, above it", lowerOnly(2), 0, 100, 9.99f},
        {"USL only, above it", upperOnly(4), 0, 100, 0},
        {"on the limit", both(5, 6), 0, 0, 9.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapabilityFigures f = marked();
        zeroDeviationFigures(line(5, 0), c.limits, 3, f);
        EXPECT_EQ(f.percentUnder, c.under);
        EXPECT_EQ(f.percentOver, c.over);
        EXPECT_EQ(f.cpOf(3), 9.99f);
        EXPECT_EQ(f.cpkOf(3), c.cpk);
        EXPECT_EQ(f.cpkOf(2), -1);  // other datasets untouched
    }
}

TEST(CapabilityFigures, TwoSidedLimits)
{
    CapabilityFigures f = marked();
    capabilityFigures(line(4.7600000381, 0.4505553178), both(4, 6), true, 1, f);
    EXPECT_NEAR(f.cpOf(1), 0.7398278, 1e-6);
    EXPECT_NEAR(f.cpkOf(1), 0.5622691, 1e-6);      // the LSL is nearer
    EXPECT_NEAR(f.percentUnder, 4.5791626, 1e-4);  // true normal: 4.5820
    EXPECT_NEAR(f.percentOver, 0.2978325, 1e-4);   // true normal: 0.2960
}

TEST(CapabilityFigures, OneSidedLimitsLeaveCpAlone)
{
    CapabilityFigures f = marked();
    f.cpOf(2) = 1.23f;  // from an earlier dataset or plot
    capabilityFigures(line(4.7600000381, 0.4505553178), upperOnly(6), true, 2, f);
    EXPECT_NEAR(f.cpkOf(2), 1.24 / (3 * 0.4505553178), 1e-6);
    EXPECT_EQ(f.cpOf(2), 1.23f);
    EXPECT_EQ(f.percentUnder, -1);
    EXPECT_NEAR(f.percentOver, 0.2978325, 1e-4);

    f = marked();
    f.cpOf(2) = 1.23f;
    capabilityFigures(line(4.7600000381, 0.4505553178), lowerOnly(4), true, 2, f);
    EXPECT_NEAR(f.cpkOf(2), 0.76 / (3 * 0.4505553178), 1e-6);
    EXPECT_EQ(f.cpOf(2), 1.23f);
    EXPECT_NEAR(f.percentUnder, 4.5791626, 1e-4);
    EXPECT_EQ(f.percentOver, -1);
}

TEST(CapabilityFigures, ClampsAndTails)
{
    struct Case {
        const char* what;
        NormalFit fit;
        PlotLimits limits;
        float cp, cpk, under, over;
        float tolerance;
    };
    const Case cases[] = {
        // 4.5 standard deviations to each limit: nothing beyond them at all.
        {"limits 4.5 sigma away", line(0, 1), both(-4.5f, 4.5f), 1.5f, 1.5f, 0, 0, 1e-6f},
        {"narrow spread", line(5, 0.01), both(4, 6), 9.99f, 9.99f, 0, 0, 0},
        {"mean above the USL", line(7, 0.45), both(4, 6), 0.7407407f, 0, 0, 98.6831665f, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapabilityFigures f = marked();
        capabilityFigures(c.fit, c.limits, true, 5, f);
        EXPECT_NEAR(f.cpOf(5), c.cp, 1e-6);
        EXPECT_NEAR(f.cpkOf(5), c.cpk, 1e-6);
        EXPECT_NEAR(f.percentUnder, c.under, c.tolerance);
        EXPECT_NEAR(f.percentOver, c.over, c.tolerance);
    }
}

TEST(CapabilityFigures, NothingWithoutLineLimitsOrSpread)
{
    const NormalFit fit = line(4.76, 0.45);
    PlotLimits noLimits = both(0, 0);
    noLimits.limitsFlag = false;
    struct Case {
        const char* what;
        NormalFit fit;
        PlotLimits limits;
        bool normalLine;
    };
    const Case cases[] = {
        {"normal line off", fit, both(4, 6), false},
        {"no limits", fit, noLimits, true},
        {"sigma 0", line(4.76, 0), both(4, 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapabilityFigures f = marked();
        capabilityFigures(c.fit, c.limits, c.normalLine, 1, f);
        EXPECT_EQ(f.percentUnder, -1);
        EXPECT_EQ(f.percentOver, -1);
        EXPECT_EQ(f.cpOf(1), -1);
        EXPECT_EQ(f.cpkOf(1), -1);
    }
}

}  // namespace
}  // namespace zyl
