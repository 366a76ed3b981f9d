/*
 * Follows colour numbers from the configuration to the palette entries the plot draws with. The
 * settings read from a configuration supply the pens, plotColours looks each one up in the table
 * for a colour or a monochrome display, and grid lines then take a darker form of their entry. A
 * number past the end of the table raises a Failure.
 */
#include "plotmodel/PlotColours.h"

#include <gtest/gtest.h>

#include "datafile/ConfigurationFile.h"
#include "platform/Failure.h"

namespace zyl {
namespace {

TEST(PlotColours, TablesForColourAndMonochrome)
{
    // The position in the table is the configured colour number, 0 to 7.
    EXPECT_EQ(plotColourTable(true), (PlotColourTable{0, 15, 12, 11, 13, 10, 14, 9}));
    EXPECT_EQ(plotColourTable(false), (PlotColourTable{0, 3, 2, 1, 1, 1, 1, 1}));
}

TEST(PlotColours, GridLinesUseTheDarkerForm)
{
    // On a colour display entries from 8 up lose 8, so 15 becomes 7 and 8 becomes 0; monochrome
    // entries stay as they are.
    EXPECT_EQ(darkerColour(15, true), 7);
    EXPECT_EQ(darkerColour(12, true), 4);
    EXPECT_EQ(darkerColour(9, true), 1);
    EXPECT_EQ(darkerColour(8, true), 0);
    EXPECT_EQ(darkerColour(0, true), 0);
    EXPECT_EQ(darkerColour(3, false), 3);
}

TEST(PlotColours, RolesOfTheDefaultConfiguration)
{
    const PlotColours colour = plotColours(readSettings(defaultConfiguration()).pens, true);
    EXPECT_EQ(colour.border, 15);
    EXPECT_EQ(colour.headings, 15);
    EXPECT_EQ(colour.coarseGrid, 15);
    EXPECT_EQ(colour.coarseGridLine, 7);
    EXPECT_EQ(colour.fineGridLine, 6);  // colour 6 is 14, darker 6
    EXPECT_EQ(colour.limits, 15);
    const int datasets[] = {12, 11, 13, 10, 14};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(colour.datasetColour(k), datasets[k - 1]) << k;

    // The same pens through the monochrome table: the border's 15 was entry 1 and is now 3, and
    // the coarse grid line keeps that 3 undarkened.
    const PlotColours mono = plotColours(readSettings(defaultConfiguration()).pens, false);
    EXPECT_EQ(mono.border, 3);
    EXPECT_EQ(mono.coarseGridLine, 3);
    EXPECT_EQ(mono.fineGridLine, 1);
    EXPECT_EQ(mono.datasetColour(1), 2);
    EXPECT_EQ(mono.datasetColour(5), 1);
}

TEST(PlotColours, ANumberOutsideTheTableFails)
{
    Configuration c = defaultConfiguration();
    c[cfg::dataset1Colour] = "7";  // the table's last entry
    EXPECT_EQ(plotColours(readSettings(c).pens, true).datasetColour(1), 9);
    c[cfg::dataset1Colour] = "8";
    try {
        plotColours(readSettings(c).pens, true);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code(), FailureCode::SubscriptOutOfRange);
    }
    c[cfg::dataset1Colour] = "";  // an empty value is colour 0
    EXPECT_EQ(plotColours(readSettings(c).pens, true).datasetColour(1), 0);
}

TEST(PlotColours, DatasetSymbols)
{
    EXPECT_EQ(datasetSymbol(1), "*");
    EXPECT_EQ(datasetSymbol(2), "O");
    EXPECT_EQ(datasetSymbol(3), "#");
    EXPECT_EQ(datasetSymbol(4), "X");
    EXPECT_EQ(datasetSymbol(5), "+");
}

}  // namespace
}  // namespace zyl
