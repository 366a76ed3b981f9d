#pragma once
// A plot context over an in-memory machine, for the parts of the plot that
// draw into the statistics block and the plot area: a datafile whose
// datasets are filled value by value, the geometry of a given scale and the
// collected texts of the block.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plot/PlotContext.h"
#include "plot/ScreenPlotSteps.h"
#include "plotmodel/PlotPasses.h"
#include "plotmodel/StatisticsBlock.h"
#include "plotmodel/TeePlotSteps.h"
#include "shell/ProgramState.h"
#include "stats/SummaryStatistics.h"
#include "support/FilledDataset.h"
#include "support/TestMachine.h"

namespace zyl::test {

struct StatisticsFixture {
    TestMachine t;
    GlyphTable glyphs = loadGlyphTable();
    ProgramState state;
    std::vector<StatisticsText> texts;
    PlotContext context{t.machine, glyphs, plotInputOf(state), PlotRecords{}};
    PlotRecords& records = context.records;  // those the steps read
    // The screen's steps, with the block's collecting the texts they draw.
    ScreenPlotSteps screen{context};
    StatisticsBlockSteps block{context, texts};
    TeePlotSteps steps{screen, block};

    StatisticsFixture()
    {
        Configuration& c = state.configuration;
        for (int i = 1; i <= cfg::slots; ++i)
            c[i] = "N";
        c[cfg::normalLine] = "Y";
        c[cfg::sigmaScale] = "3";
        // Palette entries: border 15, headings 12, grids 11 and 14, limits
        // 13, dataset #1 11, dataset #2 13, the others 10.
        c[cfg::borderColour] = "1";
        c[cfg::headingColour] = "2";
        c[cfg::coarseGridColour] = "3";
        c[cfg::limitsColour] = "4";
        c[cfg::dataset1Colour] = "3";
        c[cfg::dataset1Colour + 1] = "4";
        for (int i = cfg::dataset1Colour + 2; i <= cfg::dataset1Colour + 4; ++i)
            c[i] = "5";
        c[cfg::fineGridColour] = "6";
        state.currentDatafileName = "DEMO.ZYL";
        Datafile& d = state.datafile;
        d.text(line::scaleType) = "LIN";
        d.text(line::lsl) = "0";
        d.text(line::usl) = "10";
        state.scaleSettings.lslValue = 0;
        state.scaleSettings.uslValue = 10;
        state.scaleSettings.scaleMinimum = 0;
        state.scaleSettings.scaleMaximum = 10;
        state.scaleSettings.labelFormat = "#0";
        setUp();
    }

    // The input read from the state, and geometry, colours, limits and row
    // heights as the plot sets them before drawing; again after the test
    // changed the state.
    void setUp()
    {
        context.input.graphicsMode = state.graphicsMode;
        context.input.colourDisplay = state.colourDisplay;
        context.input.c4Correction = state.c4Correction;
        t.screen.setGraphicsMode(state.graphicsMode);
        context.graphics().setWindow(0, 0, 1000, 1000);
        context.input.datafileName = state.currentDatafileName;
        context.input.header = readPlotHeader(state.datafile, state.scaleSettings);
        context.input.settings = readSettings(state.configuration);
        context.colours = plotColours(context.input.settings.pens, state.colourDisplay);
        context.geometry = plotGeometry(context.input.header, context.input.settings.sigmaScale.get());
        context.limits = plotLimits(context.input.header);
        for (int k = 1; k <= datasetCount; ++k)
            context.rowY[static_cast<std::size_t>(k)] = statisticsRowY(k, state.graphicsMode);
    }

    void setLimits(const std::string& lsl, float lslValue, const std::string& usl, float uslValue)
    {
        state.datafile.text(line::lsl) = lsl;
        state.datafile.text(line::usl) = usl;
        state.scaleSettings.lslValue = lslValue;
        state.scaleSettings.uslValue = uslValue;
        setUp();
    }

    Dataset& raw(int k, const std::string& legend, std::initializer_list<float> values)
    {
        Datafile& d = state.datafile;
        d.text(k + 7) = legend;
        Dataset& dataset = d.dataset(k);
        dataset = Dataset{};
        fillRawDataset(dataset, values);
        d = withStandardDeviations(d, state.c4Correction);
        return dataset;
    }

    // Classes as (mid-point, frequency) pairs; the legend begins with "%".
    Dataset& frequency(int k, const std::string& legend, std::initializer_list<std::pair<float, float>> classes)
    {
        Datafile& d = state.datafile;
        d.text(k + 7) = legend;
        Dataset& dataset = d.dataset(k);
        dataset = Dataset{};
        fillFrequencyDataset(dataset, classes);
        return dataset;
    }

    // The texts collected at height y, in drawing order.
    std::vector<StatisticsText> textsAt(int y) const
    {
        std::vector<StatisticsText> row;
        for (const StatisticsText& text : texts)
            if (text.y == y)
                row.push_back(text);
        return row;
    }

    // Pixels of the screen that are not black.
    int litPixels() const
    {
        int lit = 0;
        for (std::uint8_t p : t.screen.graphics.pixels())
            lit += p != 0;
        return lit;
    }
};

}  // namespace zyl::test
