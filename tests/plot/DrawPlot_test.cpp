#include "plot/DrawPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "datafile/ConfigurationFile.h"
#include "platform/Keys.h"
#include "plotmodel/StatisticsBlock.h"
#include "shell/PlotSession.h"
#include "support/CapturedPorts.h"
#include "support/FilledDataset.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

// Escape checks while drawing find no key; the options box gets the keys
// of the script one by one.
class BoxKeyboard : public Keyboard {
public:
    std::deque<std::string> keys;
    std::string poll() override { return {}; }
    std::string wait() override
    {
        if (keys.empty())
            throw std::logic_error("box keyboard: wait() with no keys left");
        std::string k = keys.front();
        keys.pop_front();
        return k;
    }
    void flush() override {}
};

class DrawPlotTest : public ::testing::Test {
protected:
    DrawPlotTest()
    {
        state.configuration = defaultConfiguration();
        state.currentDatafileName = "DEMO";
        state.scaleSettings.scaleMinimum = 0;
        state.scaleSettings.scaleMaximum = 10;
        state.scaleSettings.labelFormat = "#0.0";
        Datafile& d = state.datafile;
        d.text(line::title) = "TITLE";
        d.text(line::scaleHeading) = "  MM  ";
        d.text(line::lsl) = "NONE";
        d.text(line::usl) = "NONE";
        d.text(line::scaleType) = "LIN";
        for (int k = 1; k <= datasetCount; ++k)
            d.text(line::legend1 + k - 1) = "SAMPLE " + std::to_string(k);
    }

    void setRaw(int k, const std::vector<float>& values) { test::fillRawDataset(state.datafile.dataset(k), values); }

    // n values spread like a normal sample around mean with spread sigma.
    static std::vector<float> normalSample(int n, double mean, double sigma)
    {
        std::vector<float> values;
        for (int i = 1; i <= n; ++i)
            values.push_back(static_cast<float>(mean + sigma * normalQuantile(blomPosition(i, n))));
        return values;
    }

    bool render()
    {
        PlotContext context(tm.machine, glyphs, plotInputOf(state), records);
        StatisticsBlockSteps block(context, texts);
        // As the plot session draws it: what the drawing computed of the
        // datasets is kept in the model.
        const PlotOutcome outcome = renderPlot(context, &block);
        keepPlotInModel(state.datafile, outcome);
        records = outcome.records;
        geometry = context.geometry;
        fits = context.fits;
        return outcome.finished;
    }

    GraphicsScreen& g() { return tm.screen.graphics; }
    int px(double x) { return g().toPixelX(x); }
    int py(double y) { return g().toPixelY(y); }
    std::uint8_t at(double x, double y) { return g().pixel(px(x), py(y)); }
    // Pixels of a colour within a rectangle of screen pixels.
    int count(int left, int top, int right, int bottom, int colour)
    {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += g().pixel(x, y) == colour;
        return n;
    }
    std::vector<std::string> symbolsAt(int x)
    {
        std::vector<std::string> found;
        for (const StatisticsText& t : texts)
            if (t.x == x)
                found.push_back(t.text + "@" + std::to_string(t.y));
        return found;
    }

    test::TestMachine tm;
    GlyphTable glyphs = loadGlyphTable();
    ProgramState state;
    PlotRecords records;
    std::vector<StatisticsText> texts;
    PlotGeometry geometry;
    std::array<NormalFit, datasetCount + 1> fits{};
};

TEST_F(DrawPlotTest, FrameGridsAndAxes)
{
    ASSERT_TRUE(render());
    EXPECT_EQ(tm.screen.graphicsMode(), 12);
    // Frame, title division and the line over the statistics block.
    EXPECT_EQ(at(0, 500), 15);
    EXPECT_EQ(at(620, 500), 15);
    EXPECT_EQ(at(300, 0), 15);
    EXPECT_EQ(at(300, 161), 15);
    EXPECT_EQ(at(310, 970), 15);
    EXPECT_EQ(at(650, 500), 0);  // right of the frame stays empty
    // Coarse grid in the darker form: the plot area, a tenth of the scale,
    // the 50 % line and the foot of the curve band.
    EXPECT_EQ(at(100, 400), 7);
    EXPECT_EQ(at(310, 400), 7);
    EXPECT_EQ(g().pixel(px(300), py(geometry.yOf(normalQuantile(0.5)))), 7);
    EXPECT_EQ(at(300, 810), 7);
    // Fine grid: dotted, one pixel in four, from the bottom of the area up.
    const int fineX = px(geometry.xOf(0.2));
    const int bottom = py(250);
    EXPECT_EQ(g().pixel(fineX, bottom - 3), 6);
    EXPECT_EQ(g().pixel(fineX, bottom - 7), 6);
    EXPECT_EQ(g().pixel(fineX, bottom - 4), 0);
    EXPECT_EQ(g().pixel(fineX, bottom - 6), 0);
    // Sigma axis: major ticks from x 611, minor ones from 615.
    EXPECT_EQ(at(612, 525), 15);
    const double minor = 250 + 550.0 / 12;
    EXPECT_EQ(at(617, minor), 15);
    EXPECT_EQ(at(612, minor), 0);
}

TEST_F(DrawPlotTest, ProbabilityLabelsOfTheSigmaScale)
{
    // A label is there when the cells of its last two characters hold its
    // colour (the letters of "%UNDER" come down over the first ones).
    const auto labelled = [&](double percent) {
        const double y = geometry.yOf(normalQuantile(percent / 100));
        const int top = py(std::nearbyint(y + 6));
        return count(px(40) + 24, top + 1, px(40) + 35, top + 4, 15) > 0;
    };
    ASSERT_TRUE(render());
    EXPECT_TRUE(labelled(0.2));
    EXPECT_TRUE(labelled(50));
    EXPECT_TRUE(labelled(99.8));
    EXPECT_EQ(count(px(40), py(262) + 8, px(40) + 36, py(250), 15), 0);  // no .01 nor .05

    state.configuration[cfg::sigmaScale] = "4";
    ASSERT_TRUE(render());
    EXPECT_TRUE(labelled(0.01));
    EXPECT_TRUE(labelled(40));

    state.graphicsMode = 9;
    ASSERT_TRUE(render());
    EXPECT_EQ(g().height(), 350);
    EXPECT_TRUE(labelled(0.01));
    EXPECT_FALSE(labelled(40));
    EXPECT_FALSE(labelled(99));
    // The grid line of a tick without labels is drawn all the same.
    EXPECT_EQ(g().pixel(px(300), py(geometry.yOf(normalQuantile(0.4)))), 7);
}

TEST_F(DrawPlotTest, APointIsMarkedByItsSymbolCombinedByOr)
{
    setRaw(1, {5});
    ASSERT_TRUE(render());
    // The symbol image covers (x - 3, y - 10) to (x + 2, y + 8) of the point,
    // the glyph centred on it.
    const int left = px(geometry.xOf(5) - 3);
    const int top = py(geometry.yOf(normalQuantile(0.5)) + 8);
    // "*" strokes (0,1)-(4,5), (2,5)-(2,1), (4,1)-(0,5) and (0,3)-(4,3).
    EXPECT_EQ(g().pixel(left, top + 1), 12);
    EXPECT_EQ(g().pixel(left + 4, top + 3), 12);
    EXPECT_EQ(g().pixel(left + 1, top + 1), 0);
    // Its middle column falls on the coarse grid line at 5: 12 OR 7.
    ASSERT_EQ(left + 2, px(310));
    EXPECT_EQ(g().pixel(left + 2, top + 4), 15);
    // The middle of the glyph, (2, 3), is the point itself, in both modes.
    const double y = geometry.yOf(normalQuantile(0.5));
    EXPECT_NEAR(left + 2, px(310), 1);
    EXPECT_NEAR(top + 3, py(y), 1);
    // The same symbol starts the dataset's statistics row.
    EXPECT_EQ(g().pixel(px(10), py(128) + 1), 12);
    EXPECT_EQ(symbolsAt(10), (std::vector<std::string>{"*@128", "FILE: DEMO@152"}));
}

TEST_F(DrawPlotTest, SymbolsAreCentredOnTheirPointsInGraphicsMode9)
{
    state.graphicsMode = 9;
    setRaw(1, {5});
    ASSERT_TRUE(render());
    const double y = geometry.yOf(normalQuantile(0.5));
    const int left = px(310 - 3), top = py(y + 8);
    EXPECT_EQ(g().pixel(left, top + 1), 12);
    EXPECT_EQ(g().pixel(left + 4, top + 5), 12);
    EXPECT_NEAR(top + 3, py(y), 1);
}

TEST_F(DrawPlotTest, PointsOutsideTheScaleAreNotDrawnButFitted)
{
    setRaw(1, {-1, 2, 3, 4, 11});
    ASSERT_TRUE(render());
    EXPECT_FLOAT_EQ(state.datafile.dataset(1).value(1), -1);  // left sorted
    EXPECT_NEAR(fits[1].mean, 19.0 / 5, 1e-9);
    // A value exactly at the minimum is drawn from x 97.
    setRaw(1, {});
    setRaw(2, {0, 0.5f});
    ASSERT_TRUE(render());
    const double z = normalQuantile(blomPosition(1, 2));
    const int left = px(97), top = py(geometry.yOf(z) + 8);
    // "O": its left side (0, 1)-(0, 4) left of the area, its top edge from
    // (1, 0) over the area's left edge, where it combines with the grid.
    ASSERT_EQ(left + 2, px(100));
    EXPECT_EQ(g().pixel(left, top + 2), 11);
    EXPECT_EQ(g().pixel(left + 1, top), 11);
    EXPECT_EQ(g().pixel(left + 2, top), 11 | 7);
}

TEST_F(DrawPlotTest, AFrequencyDatasetIsPlottedClassByClass)
{
    // Classes (1, 0), (3, 5), (5, 10), (7, 5): the empty first class lies at
    // p = 0 and is left out; the others sit at 0.125, 0.5 and 0.875.
    Datafile& d = state.datafile;
    d.text(line::legend1) = "%CLASSES";
    test::fillFrequencyDataset(d.dataset(1), {{1, 0}, {3, 5}, {5, 10}, {7, 5}});
    ASSERT_TRUE(render());

    const float values[] = {3, 5, 7};
    const double positions[] = {0.125, 0.5, 0.875};
    for (int i = 0; i < 3; ++i) {
        const int left = px(geometry.xOf(values[i]) - 3);
        const int top = py(geometry.yOf(normalQuantile(positions[i])) + 8);
        EXPECT_EQ(g().pixel(left, top + 1) & 12, 12) << values[i];
    }
    EXPECT_NEAR(fits[1].mean, 5, 1e-4);                    // single-precision sums of the fit
    EXPECT_DOUBLE_EQ(d.dataset(1).average, fits[1].mean);  // the plot's own estimate
    EXPECT_NEAR(d.dataset(1).variance, fits[1].sigma * fits[1].sigma, 1e-9);
}

TEST_F(DrawPlotTest, ALogarithmicScalePlacesValuesByTheirLogarithms)
{
    state.datafile.text(line::scaleType) = "LOG";
    state.scaleSettings.scaleMinimum = 1;
    state.scaleSettings.scaleMaximum = 100;
    setRaw(1, {10});
    ASSERT_TRUE(render());
    const int left = px(307), top = py(geometry.yOf(normalQuantile(0.5)) + 8);
    EXPECT_EQ(g().pixel(left, top + 1), 12);
    EXPECT_EQ(g().pixel(left + 4, top + 3), 12);
}

TEST_F(DrawPlotTest, ANormalLineLeavingTheAreaIsCutAtItsEdge)
{
    setRaw(1, normalSample(20, 8.5, 1));
    ASSERT_TRUE(render());
    // The second pass has cut the line's ends to the scale for the curve.
    const NormalFit& fit = fits[1];
    const double lowEnd = fit.mean - 3 * fit.sigma;
    ASSERT_GT(fit.mean + 3 * fit.sigma, 10);
    ASSERT_GE(lowEnd, 0);
    EXPECT_DOUBLE_EQ(fit.highEnd, 10);
    // It starts on the bottom edge at lowEnd and ends on the right edge.
    EXPECT_EQ(at(geometry.xOf(lowEnd), 250), 12);
    const double yEnd = geometry.yOf((10 - fit.mean) / fit.sigma);
    const int endX = px(520), endY = py(yEnd);
    EXPECT_EQ(g().pixel(endX, endY), 12);
    // Nothing of it right of the edge, where the uncut line would run on.
    EXPECT_EQ(count(endX + 1, endY - 6, px(540), endY + 6, 12), 0);
    // Its bell curve, cut to the scale, in the band above the plot.
    EXPECT_GT(count(px(100), py(920), px(520), py(811), 12), 0);
}

TEST_F(DrawPlotTest, ALineWhollyOutsideTheScaleIsNotDrawnButListed)
{
    setRaw(1, {20, 21, 22, 23});
    ASSERT_TRUE(render());
    EXPECT_EQ(count(px(100), py(920), px(520), py(250), 12), 0);
    EXPECT_EQ(symbolsAt(10).front(), "*@128");
    const bool listed = std::any_of(texts.begin(), texts.end(), [](const StatisticsText& t) {
        return t.y == 128 && t.x == 25 && t.text == "SAMPLE 1";
    });
    EXPECT_TRUE(listed);
}

TEST_F(DrawPlotTest, LimitsWithinTheScaleAreMarked)
{
    Datafile& d = state.datafile;
    d.text(line::lsl) = "2";
    d.text(line::usl) = "12";  // beyond the scale: no line
    state.scaleSettings.lslValue = 2;
    state.scaleSettings.uslValue = 12;
    ASSERT_TRUE(render());
    EXPECT_EQ(at(184, 900), 15);
    EXPECT_EQ(at(184, 193), 15);
    EXPECT_EQ(count(px(500), py(920), px(520), py(830), 15), 0);
}

TEST_F(DrawPlotTest, IntervalsGiveDatasetsTwoAndThreeTheirRows)
{
    for (int k = 1; k <= 5; ++k)
        setRaw(k, normalSample(10, k + 2.0, 0.5));
    state.configuration[cfg::confidenceIntervals] = "95";
    ASSERT_TRUE(render());
    EXPECT_EQ(symbolsAt(10), (std::vector<std::string>{"*@128", "X@53", "+@28", "FILE: DEMO@152"}));
    EXPECT_EQ(count(px(100), py(800), px(520), py(250), 11), 0);  // dataset 2 not plotted
    EXPECT_EQ(count(px(100), py(800), px(520), py(250), 13), 0);  // nor dataset 3
    EXPECT_TRUE(records.intervals.computed);
}

TEST_F(DrawPlotTest, TheComparisonEndsThePassesAfterDatasetTwo)
{
    for (int k = 1; k <= 5; ++k)
        setRaw(k, normalSample(10, k + 2.0, 0.5));
    state.configuration[cfg::comparison] = "Y";
    ASSERT_TRUE(render());
    EXPECT_EQ(symbolsAt(10), (std::vector<std::string>{"*@128", "O@103", "FILE: DEMO@152"}));
    EXPECT_EQ(count(px(100), py(800), px(520), py(250), 10), 0);  // dataset 4 not plotted
}

// The block of a plot of which only the figures are wanted (a document of
// a batch verb) is the block the screen draws, with the records the screen
// leaves.
TEST_F(DrawPlotTest, TheStatisticsBlockWithoutTheScreenIsTheBlockTheScreenDraws)
{
    for (int k = 1; k <= 5; ++k)
        setRaw(k, normalSample(10 + k, k + 2.0, 0.5));
    setRaw(4, {6});
    for (const auto& [intervals, comparison, mode] :
         {std::tuple{"N", "N", 12}, std::tuple{"95", "N", 12}, std::tuple{"90", "Y", 9}, std::tuple{"N", "Y", 12}}) {
        state.configuration[cfg::confidenceIntervals] = intervals;
        state.configuration[cfg::comparison] = comparison;
        state.graphicsMode = mode;
        ProgramState copy = state;
        PlotRecords alone;
        const std::vector<StatisticsText> block = statisticsBlockOf(plotInputOf(copy), alone);
        texts.clear();
        records = {};
        ASSERT_TRUE(render());
        ASSERT_EQ(block.size(), texts.size()) << intervals << comparison << mode;
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(block[i].text + "@" + std::to_string(block[i].x) + "," + std::to_string(block[i].y),
                      texts[i].text + "@" + std::to_string(texts[i].x) + "," + std::to_string(texts[i].y));
        EXPECT_EQ(alone.intervals.computed, records.intervals.computed);
        EXPECT_EQ(alone.intervals.minAverage, records.intervals.minAverage);
    }
}

TEST_F(DrawPlotTest, GraphicsMode9MovesTheRows)
{
    setRaw(1, {4, 5});
    setRaw(3, {4, 5});
    state.graphicsMode = 9;
    ASSERT_TRUE(render());
    EXPECT_EQ(symbolsAt(10), (std::vector<std::string>{"*@124", "#@75", "FILE: DEMO@152"}));
}

TEST_F(DrawPlotTest, MonochromeColours)
{
    state.colourDisplay = false;
    setRaw(1, {5});
    ASSERT_TRUE(render());
    EXPECT_EQ(at(0, 500), 3);
    EXPECT_EQ(at(310, 400), 3);
    EXPECT_EQ(g().pixel(px(10), py(128) + 1), 2);
}

TEST_F(DrawPlotTest, EscapeStopsTheDrawingAndOtherKeysAreDropped)
{
    tm.keyboard.keys = {key::Escape};
    EXPECT_FALSE(render());
    EXPECT_EQ(at(310, 400), 0);  // stopped before the grids
    EXPECT_EQ(at(0, 500), 15);

    setRaw(1, {4, 5, 6});
    tm.keyboard.keys = {"a", "b"};
    EXPECT_TRUE(render());
    EXPECT_TRUE(tm.keyboard.keys.empty());

    // Escape at the start of a dataset: no statistics block.
    tm.keyboard.keys = std::deque<std::string>(23 + 1, "a");
    tm.keyboard.keys.push_back(key::Escape);
    texts.clear();
    EXPECT_FALSE(render());
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const StatisticsText& t) { return t.y == 152; }));
}

TEST_F(DrawPlotTest, RedrawingGivesTheSamePicture)
{
    for (int k = 1; k <= 3; ++k)
        setRaw(k, normalSample(30, k * 2.0, 1));
    state.configuration[cfg::histogram] = "Y";
    state.configuration[cfg::normalityBands] = "Y";
    ASSERT_TRUE(render());
    const std::vector<std::uint8_t> first = g().pixels();
    texts.clear();
    ASSERT_TRUE(render());
    EXPECT_EQ(g().pixels(), first);
}

// The statistics block's steps, ending the plot at a given check for Escape.
class StoppingSteps : public StatisticsBlockSteps {
public:
    StoppingSteps(const PlotFigures& figures, std::vector<StatisticsText>& texts, int checks)
        : StatisticsBlockSteps(figures, texts), checksLeft_(checks)
    {}
    bool stopRequested() override { return checksLeft_-- == 0; }

private:
    int checksLeft_;
};

// A drawing only reads the model; the session keeps what it computed of the
// datasets it reached, and their rows' figures once the rows were built.
TEST_F(DrawPlotTest, TheModelKeepsWhatTheDrawingReached)
{
    setRaw(1, {3, 1, 2});
    state.datafile.dataset(1).maximum = 9;  // edited since it was loaded
    state.datafile.text(line::legend1 + 1) = "%CLASSES";
    test::fillFrequencyDataset(state.datafile.dataset(2), {{2, 5}, {4, 10}, {6, 5}});
    const Datafile before = state.datafile;
    const auto drawn = [&](int checks) {
        state.datafile = before;
        PlotRecords run;
        std::vector<StatisticsText> block;
        PlotFigures figures(plotInputOf(state), run);
        preparePlot(figures);
        StoppingSteps steps(figures, block, checks);
        const PlotOutcome outcome = runPlotPasses(figures, steps);
        EXPECT_EQ(state.datafile.dataset(1).value(1), 3);
        keepPlotInModel(state.datafile, outcome);
        return outcome;
    };

    // Escape as the second pass begins: the first pass reached every dataset.
    const PlotOutcome stopped = drawn(datasetCount);
    EXPECT_FALSE(stopped.finished);
    const Dataset& raw = state.datafile.dataset(1);
    const Dataset& classes = state.datafile.dataset(2);
    EXPECT_EQ((std::vector<float>{raw.value(1), raw.value(2), raw.value(3)}), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(raw.maximum, 9);
    ASSERT_TRUE(stopped.dataset(2).estimates);
    EXPECT_NE(classes.variance, before.dataset(2).variance);
    EXPECT_EQ(classes.variance, stopped.dataset(2).estimates->variance);
    EXPECT_EQ(classes.average, stopped.dataset(2).estimates->average);
    EXPECT_EQ(classes.value(1), 2);  // a frequency dataset keeps its classes' order

    // Escape at the first check: nothing reached, nothing kept.
    drawn(0);
    EXPECT_EQ(raw.value(1), 3);
    EXPECT_EQ(classes.variance, before.dataset(2).variance);

    // The whole plot: each row's maximum as loaded and its deviation.
    EXPECT_TRUE(drawn(2 * datasetCount + 1).finished);
    EXPECT_EQ(raw.maximum, 3);
    EXPECT_DOUBLE_EQ(raw.standardDeviation, 1);
}

class PlotOptionsTest : public DrawPlotTest {
protected:
    void run(std::deque<std::string> keys)
    {
        keyboard.keys = std::move(keys);
        runPlotSession(machine, state, glyphs, records);
    }
    std::vector<int> tonesPlayed()
    {
        std::vector<int> hz;
        for (const auto& [frequency, ticks] : tm.tones.played)
            hz.push_back(frequency);
        return hz;
    }
    BoxKeyboard keyboard;
    test::CapturedPorts ports;
    Machine machine{tm.screen, keyboard, tm.tones, tm.clock, tm.files, ports, tm.ports};
};

TEST_F(PlotOptionsTest, TheBoxOverTheFinishedPlot)
{
    run({"x", key::Escape});
    EXPECT_EQ(tm.screen.text.textAt(5, 63, 11), "[ OPTIONS ]");
    EXPECT_EQ(tm.screen.text.textAt(7, 60, 15), "1. PLOT / PRINT");
    EXPECT_EQ(tm.screen.text.textAt(8, 60, 16), "2. CONFIGURATION");
    EXPECT_EQ(tm.screen.text.textAt(10, 61, 15), "<ESC> TO RETURN");
    EXPECT_EQ(tm.screen.text.cell(7, 60).fg, 11);
    EXPECT_EQ(tm.screen.text.cell(7, 63).fg, 3);
    EXPECT_EQ(tonesPlayed(), (std::vector<int>{1500}));  // "x" is ignored
    EXPECT_TRUE(tm.screen.inGraphics());
}

TEST_F(PlotOptionsTest, HardCopyAndRedrawComeBackToTheBox)
{
    state.configuration[cfg::outputDevice] = "3";
    state.configuration[cfg::outputPort] = "LPT3";
    run({"1", "~", key::Escape});
    // The box, the screen copy and its tone, the box again; a redraw, the box.
    EXPECT_EQ(tonesPlayed(), (std::vector<int>{1500, 1000, 1500, 1500}));
    ASSERT_EQ(ports.jobs.size(), 1u);
    EXPECT_EQ(ports.jobs[0].port, "LPT3");
}

TEST_F(PlotOptionsTest, TheConfigurationFormThenARedraw)
{
    run({"2", key::Escape, key::Escape});
    EXPECT_DOUBLE_EQ(tm.clock.now, 0.2);
    EXPECT_TRUE(tm.screen.inGraphics());
    EXPECT_EQ(tm.screen.text.textAt(5, 63, 11), "[ OPTIONS ]");
    EXPECT_EQ(tonesPlayed(), (std::vector<int>{1500, 1500}));
}

}  // namespace
}  // namespace zyl
