// The HP-GL plot: the statements each device receives, the edge cases of
// the plotter's own rules, Escape and a port that does not take a
// statement in time; the stream drawn by the renderer at computed places.
#include "output/HpglOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "datafile/ConfigurationFile.h"
#include "datafile/NumberForm.h"
#include "output/HpglPlotSteps.h"
#include "output/HpglStream.h"
#include "output/HpglWriter.h"
#include "platform/Failure.h"
#include "platform/Keys.h"
#include "printers/HpglInterpreter.h"
#include "printers/PlotterPicture.h"
#include "printers/StreamPicture.h"
#include "support/CapturedPorts.h"
#include "support/FilledDataset.h"
#include "support/TestMachine.h"
#include "ui/Window.h"

namespace zyl {
namespace {

using namespace std::string_literals;

TEST(HpglText, NumbersPensLabelsAndTheZoneTab)
{
    // The expected strings fix the number form: a number that is not negative has a blank where
    // the minus sign would stand, and one blank follows it.
    Configuration c = defaultConfiguration();
    c[cfg::headingColour] = "2";
    EXPECT_EQ(hpglPen(readSettings(c).pens.headings), "SP 2 ;");
    EXPECT_EQ(hpglSingle(525.5), " 525.5 ");
    EXPECT_EQ(hpglSingle(250), " 250 ");
    EXPECT_EQ(hpglDouble(-4.5), "-4.5 ");
    EXPECT_EQ(hpglLabel(numberFormDouble(.01)), "LB .01 \x03\r\n");
    // The tab fills up to the next multiple of 14 characters: "PA 10 " has 6, so 8 blanks follow;
    // the 18 characters of the next case take 10 blanks to reach 28.
    EXPECT_EQ(zoneTab("PA 10 "), std::string(8, ' '));
    EXPECT_EQ(zoneTab("VS12;SM;LT;PA 100 "), std::string(10, ' '));
    // The label's y lies 9 units under the row's height, 128 - 9 = 119, and "PA 165 " has 7
    // characters, so 7 blanks fill the zone before it.
    EXPECT_EQ(hpglRowText(165, 128, " 12"), "PA 165 " + std::string(7, ' ') + " 119 LB 12\x03\r\n");
}

// A port that does not take the statements it is told to refuse.
class FailingPorts : public OutputPorts {
public:
    test::CapturedPorts captured;
    // With -1 no write fails, because the count of writes starts at 0 and goes up.
    int failAt = -1;  // the write that fails, counted from 0
    FailureCode code = FailureCode::DeviceTimeout;
    // Wraps the port that CapturedPorts opens, so the bytes that get through are recorded as
    // usual. The wrapper keeps a pointer to this object and reads failAt and code at each write;
    // this object must outlive the port.
    std::unique_ptr<OutputPort> open(const std::string& name, bool raw) override
    {
        struct Port : OutputPort {
            std::unique_ptr<OutputPort> inner;
            FailingPorts* owner = nullptr;
            int writes = 0;
            void write(std::string_view bytes) override
            {
                // The count goes up before the throw, so one write is lost and the later ones
                // pass. It belongs to the port, not to the owner: a second plot counts from 0
                // again and fails at the same statement.
                if (writes++ == owner->failAt)
                    throw Failure(owner->code);
                inner->write(bytes);
            }
            void close() override { inner->close(); }
        };
        auto port = std::make_unique<Port>();
        port->inner = captured.open(name, raw);
        port->owner = this;
        return port;
    }
};

// A plot of one dataset of 20 values around 5 on a linear scale from 0 to 10, without limits. Each
// test changes the configuration, the scale or the datafile first and then calls plot(), which
// reads them anew.
class HpglOutputTest : public testing::Test {
protected:
    HpglOutputTest()
    {
        configuration = defaultConfiguration();
        configuration[cfg::outputDevice] = "6";
        scale.scaleMinimum = 0;
        scale.scaleMaximum = 10;
        scale.scaleRange = 10;
        scale.labelFormat = "#0.0";
        datafile.text(line::title) = "TITLE   ";
        datafile.text(line::scaleHeading) = " MM ";
        datafile.text(line::lsl) = "NONE";
        datafile.text(line::usl) = "NONE";
        datafile.text(line::scaleType) = "LIN";
        datafile.text(line::legend1) = "FIRST";
        raw(1, normalSample(20, 5, 1));
    }
    void raw(int k, const std::vector<float>& values) { test::fillRawDataset(datafile.dataset(k), values); }
    // Gives values at evenly spread normal quantiles instead of random ones, so each run plots the
    // same points. For n = 20 the first value stands at 0.625 / 20.25, about 3.1 %, and the last
    // at 96.9 %, symmetrical about the mean.
    static std::vector<float> normalSample(int n, double mean, double sigma)
    {
        std::vector<float> values;
        for (int i = 1; i <= n; ++i)
            values.push_back(static_cast<float>(mean + sigma * normalQuantile((i - 0.375) / (n + 0.25))));
        return values;
    }
    // A limit is held twice, as text in the datafile and as a number in the scale settings, and
    // both have to agree. A limit that is not used is "NONE" with 0.
    void limits(const std::string& lsl, float lslValue, const std::string& usl, float uslValue)
    {
        datafile.text(line::lsl) = lsl;
        datafile.text(line::usl) = usl;
        scale.lslValue = lslValue;
        scale.uslValue = uslValue;
    }
    // Returns what the port of the latest job received, or nothing when no port was ever opened.
    // Jobs add up over several calls in a test, hence back(); a Failure from the plot passes
    // through to the caller.
    std::string plot()
    {
        const PlotInput input = readPlotInput(datafile, name, configuration, false, scale, 12, true);
        plotHpgl(machine, input, records);
        return ports.captured.jobs.empty() ? "" : ports.captured.jobs.back().bytes;
    }
    static bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
    static bool endsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        // The search goes on one character after each hit, so matches that overlap are counted
        // too.
        for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
            ++n;
        return n;
    }
    // The statements from the one that begins with `first` up to the next
    // that begins with `stop`.
    static std::vector<std::string> statements(const std::string& stream, const std::string& first,
                                               const std::string& stop)
    {
        std::vector<std::string> found;
        std::istringstream in(stream);
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            // The stream ends its statements with CR LF and getline takes away just the LF.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (inside && line.rfind(stop, 0) == 0)
                break;
            if (inside)
                found.push_back(line);
            // Set after the line could have been stored, so the opening line itself is not in the
            // result, nor is it compared with `stop`. Without a stop line the result runs to the
            // end of the stream.
            inside = inside || line.rfind(first, 0) == 0;
        }
        return found;
    }

    // The segments of the progress bar on the screen: the count whose bar,
    // drawn in colour 11 on a blank screen, gives the same pixels along the bar's middle.
    int barSegments()
    {
        const GraphicsScreen& shown = machine.graphics();
        // Tries each length from 0 to 46 by drawing a fresh bar and comparing pixels; the first
        // that matches is the answer, and -1 means that none did.
        for (int n = 0; n <= 46; ++n) {
            Screen reference;
            // The reference needs the same mode and the same 1000 by 1000 window as the screen
            // under test, otherwise equal coordinates would fall on different pixels.
            EXPECT_TRUE(reference.setGraphicsMode(shown.height() == 480 ? 12 : 9));
            GraphicsScreen& g = reference.graphics;
            g.setWindow(0, 0, 1000, 1000);
            ProgressBar bar;
            bar.show(g, 0, 1);
            for (int i = 0; i < n; ++i)
                bar.show(g, 1, 1);
            bool same = true;
            for (int px = g.toPixelX(720); px <= g.toPixelX(950); ++px)
                same = same && g.pixel(px, g.toPixelY(760)) == shown.pixel(px, g.toPixelY(760));
            if (same)
                return n;
        }
        return -1;
    }

    test::TestMachine fakes;
    FailingPorts ports;
    // Built from fakes and ports, so it has to be declared after both: members are initialized in
    // the order of their declaration.
    Machine machine{fakes.screen, fakes.keyboard, fakes.tones, fakes.clock, fakes.files, ports, fakes.ports};
    Datafile datafile;
    std::string name = "DEMO";
    Configuration configuration;
    ScaleSettings scale;
    PlotRecords records;
};

TEST_F(HpglOutputTest, EachDeviceHasItsSetUpScalingAndEnd)
{
    const std::string laserJet = plot();
    EXPECT_TRUE(
        startsWith(laserJet, "\x1B&l1O\x1B%0BIN;\r\nRO90;\r\nIP;IW;\r\nSC-20,640,-65,1065;\r\nVS40;\r\nSP 1 ;\r\n"));
    // The literal is split before the E because a hex escape takes in every hex digit that
    // follows; "\x1BE" in one piece would be read as a single, too large number.
    EXPECT_TRUE(endsWith(laserJet, "SP;PA0,0;\r\n\x1B%0A\f\x1B"
                                   "E"));
    EXPECT_TRUE(ports.captured.jobs[0].closed);
    EXPECT_FALSE(ports.captured.jobs[0].raw);
    EXPECT_EQ(fakes.screen.text.textAt(5, 61, 12), "[ PRINTING ]");

    configuration[cfg::outputDevice] = "9";
    const std::string paintJet = plot();
    EXPECT_TRUE(startsWith(paintJet, "\x1B%-1BIN;\r\nRO90;\r\nIP;IW;\r\nSC-45,685,-80,1080;\r\n"));
    EXPECT_TRUE(endsWith(paintJet, "SP;PA0,0;\r\n\x1B"
                                   "E"));

    configuration[cfg::outputDevice] = "5";
    // The plotter asks for paper before the output starts, so its script needs an Enter; the "x"
    // ahead of it does not call off the plot.
    fakes.keyboard.keys = {"x", key::Enter};
    const std::string plotter = plot();
    EXPECT_TRUE(startsWith(plotter, "IN;\r\nPS4;\r\nRO90;\r\nIP;IW;\r\nSC0,620,-25,1025;\r\nVS40;\r\n"));
    EXPECT_TRUE(endsWith(plotter, "SP;PA0,0;\r\n"));
    EXPECT_EQ(fakes.screen.text.textAt(5, 61, 12), "[ PLOTTING ]");
    // The prompt for the paper is gone from the screen once the plot has been made.
    EXPECT_EQ(fakes.screen.text.textAt(7, 56, 24), std::string(24, ' '));
}

// A batch verb keeps the plot in memory: the same bytes as the port gets
// when the plotter's paper is loaded and no key stops the plot.
TEST_F(HpglOutputTest, TheKeptPlotIsThePlotThePortReceives)
{
    configuration[cfg::confidenceIntervals] = "95";
    configuration[cfg::histogram] = "Y";
    configuration[cfg::normalityBands] = "Y";
    limits("4", 4, "NONE", 0);
    for (const char* device : {"5", "6", "9"}) {
        configuration[cfg::outputDevice] = device;
        PlotRecords alone;
        // Here the argument before the last is 9, while plot() passes 12; the bytes can be equal
        // only if that makes no difference to this plot.
        const PlotInput input = readPlotInput(datafile, name, configuration, false, scale, 9, true);
        const std::string kept =
            hpglPlot(input, alone, {readSettings(configuration).device, fakes.clock.date(), fakes.clock.time()});
        fakes.keyboard.keys = {key::Enter};
        // Both plots start from empty records, so nothing left by the device before can make them
        // differ.
        records = {};
        EXPECT_EQ(kept, plot()) << device;
    }
}

TEST_F(HpglOutputTest, EscapeAtThePlottersPromptSendsNothing)
{
    configuration[cfg::outputDevice] = "5";
    fakes.keyboard.keys = {key::Escape};
    plot();
    // The prompt comes before the port is opened, so Escape leaves no empty job behind.
    EXPECT_TRUE(ports.captured.jobs.empty());
    EXPECT_EQ(fakes.screen.text.textAt(7, 56, 22), "Load paper in plotter.");
}

TEST_F(HpglOutputTest, EscapeDuringTheOutputResetsTheDeviceAndEndsIt)
{
    for (const auto& [device, reset] : {std::pair{"6", "\x1B%0A\f\x1B"
                                                       "E"s},
                                        std::pair{"9", "\x1B"
                                                       "E"s}}) {
        configuration[cfg::outputDevice] = device;
        // An empty string stands for a look at the keyboard that finds no key. Neither it nor the
        // "a" stops the output; the Escape behind them does.
        fakes.keyboard.keys = {"", "a", "", key::Escape};
        const std::string stream = plot();
        EXPECT_EQ(stream.substr(stream.size() - reset.size()), reset) << device;
        // The closing statement that puts the pen away belongs to a finished plot; after Escape
        // the reset follows without it.
        EXPECT_EQ(count(stream, "SP;PA0,0;"), 0) << device;
        EXPECT_EQ(count(stream, "SC"), 1) << device;
        EXPECT_TRUE(ports.captured.jobs.back().closed);
    }
}

TEST_F(HpglOutputTest, AStatementThePortDoesNotTakeInTimeIsLostAndThePlotGoesOn)
{
    ports.failAt = 5;  // "VS40;"
    const std::string stream = plot();
    EXPECT_EQ(count(stream, "\r\nVS40;\r\n"), 0);
    EXPECT_NE(stream.find("SC-20,640,-65,1065;\r\nSP 1 ;"), std::string::npos);
    EXPECT_TRUE(endsWith(stream, "SP;PA0,0;\r\n\x1B%0A\f\x1B"
                                 "E"));

    // The next plot fails at the same write as before, now with another code: a timeout is
    // swallowed, a device fault reaches the caller.
    ports.captured.jobs.clear();
    ports.code = FailureCode::DeviceFault;
    try {
        plot();
        ADD_FAILURE() << "a device fault is passed on";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::DeviceFault);
    }
    // The port is closed even when the failure leaves the plot by an exception.
    EXPECT_TRUE(ports.captured.jobs.back().closed);
}

TEST_F(HpglOutputTest, TheFineGridOnlyWithAColourAboveZero)
{
    configuration[cfg::fineGridColour] = "0";
    std::string stream = plot();
    EXPECT_EQ(count(stream, "SP 0 ;"), 0);
    // Lines that start at height 800 belong to the fine grid alone, so their absence shows that no
    // fine line was drawn.
    EXPECT_EQ(count(stream, "800,PD"), 0);
    configuration[cfg::fineGridColour] = "4";
    stream = plot();
    EXPECT_EQ(count(stream, "250,PD"), 40 / 2 + 9 + 1);  // fine lines upwards, coarse lines, the frame
    // The fine lines run up and down in turn: of 40, half start at 250 and half at 800. With 9
    // coarse lines and the frame, 20 + 9 + 1 = 30 starts are found at 250.
    EXPECT_EQ(count(stream, "800,PD"), 40 / 2);
    EXPECT_GT(count(stream, "SP 4 ;"), 1);
    // The pass that meets the end of the tick table has selected the pen.
    EXPECT_NE(stream.find("PU;\r\nSP 4 ;\r\n" + hpglPen(readSettings(configuration).pens.coarseGrid) +
                          "\r\nPA100,250,PD520,250,"),
              std::string::npos);
}

// The bar steps once a drawing step, whatever the step writes: once for the
// fine grid, three times for the coarse grid, twice for the value axis
// however many labels it has, and per dataset three times, after its points,
// after its line, at its second pass and after its curve.
TEST_F(HpglOutputTest, TheBarStepsOnceADrawingStep)
{
    struct Case {
        const char* fineGrid;
        const char* normalLine;
        const char* heading;
        int segments;
        const char* headingAt;
    };
    // The heading's place is 310 - 4.5 times its length, and a half goes to the even number: "ABC"
    // gives 296.5 and so 296, "A" gives 305.5 and so 306. Leaving out the fine grid costs one
    // segment; leaving out the normal line costs none.
    for (const Case& c : {Case{"4", "Y", "MM", 16 + 7, "PA 301 ,211;"}, Case{"0", "Y", "ABC", 15 + 7, "PA 296 ,211;"},
                          Case{"4", "N", "A", 16 + 7, "PA 306 ,211;"}}) {
        configuration[cfg::fineGridColour] = c.fineGrid;
        configuration[cfg::normalLine] = c.normalLine;
        datafile.text(line::scaleHeading) = c.heading;
        // A blank screen in the plot's coordinates under the bar.
        ASSERT_TRUE(fakes.screen.setGraphicsMode(12));
        fakes.screen.graphics.setWindow(0, 0, 1000, 1000);
        const std::string stream = plot();
        EXPECT_EQ(barSegments(), c.segments) << c.fineGrid << c.normalLine;
        EXPECT_NE(stream.find(std::string(c.headingAt) + "\r\nLB" + c.heading + "\x03"), std::string::npos)
            << c.heading;
    }
}

TEST_F(HpglOutputTest, TheCoarseTicksOutsideThreeSigmaAreLeftOutWithTheirLabels)
{
    configuration[cfg::sigmaScale] = "3";
    std::string stream = plot();
    EXPECT_EQ(count(stream, "\r\nLB .01 \x03"), 0);
    EXPECT_EQ(count(stream, "\r\nLB 99.99 \x03"), 0);
    // Four labels fewer than the 23 at four sigma. The .01 % tick lies about 3.7 sigma below the
    // middle and drops out, while .2 %, at about 2.9, stays.
    EXPECT_EQ(count(stream, "\r\nCP.10,-.25;\r\n"), 19);
    EXPECT_NE(stream.find("CP-3.5 -.25 ;\r\nLB .2 \x03"), std::string::npos);
    configuration[cfg::sigmaScale] = "4";
    stream = plot();
    EXPECT_NE(stream.find("CP-4.5 -.25 ;\r\nLB .01 \x03\r\nPA100,"), std::string::npos);
    EXPECT_EQ(count(stream, "\r\nCP.10,-.25;\r\n"), 23);
    EXPECT_NE(stream.find("CP.10,-.25;\r\nLB 99.99 \x03"), std::string::npos);
    // The sigma scale has its 0 at height 525, the height of the 50 % line.
    EXPECT_NE(stream.find("PA611, 525 ,PD620, 525 ,PU;\r\nCP-3.5 -.25 ;\r\nLB 0 \x03"), std::string::npos);
}

TEST_F(HpglOutputTest, OnlyPointsMoreThanTwoUnitsApartAreWritten)
{
    std::vector<float> values = normalSample(30, 5, 1);
    // Crowds 170 values between 5 and about 5.017, so that many neighbouring points fall within
    // two units of each other.
    for (int i = 0; i < 170; ++i)
        values.push_back(5.0f + 0.0001f * static_cast<float>(i));
    raw(1, values);
    const std::vector<std::string> points = statements(plot(), "SM*;LT0;SI.2,.2;", "VS12;");
    // Guards the loop below, which would pass without checking anything if the section were not
    // found.
    ASSERT_GT(points.size(), 10u);
    EXPECT_LT(points.size(), values.size());
    float lastX = 0, lastY = 0;
    for (const std::string& p : points) {
        ASSERT_EQ(p.substr(0, 2), "PA") << p;
        float x = 0, y = 0;
        std::istringstream(p.substr(2)) >> x >> y;
        // A rise of more than two units in one direction is enough. The distance is taken from the
        // last point written, not from the last one left out, so small steps add up until a point
        // is due.
        EXPECT_TRUE(x > lastX + 2 || y > lastY + 2) << p;
        lastX = x;
        lastY = y;
    }
}

TEST_F(HpglOutputTest, LimitsGiveTheirLinesAndColumnsBothZeroGiveNone)
{
    std::string stream = plot();
    EXPECT_EQ(count(stream, "189,PD"), 0);
    EXPECT_NE(stream.find("PA205,141;\r\nLBN      AVG       SD         MIN       MAX\x03"), std::string::npos);
    limits("3", 3, "NONE", 0);
    stream = plot();
    // The limit 3 on the scale from 0 to 10 lies at 100 + 420 x 3 / 10 = 226. Each line is drawn a
    // second time one unit to the right, and it is broken between 201 and 250.
    EXPECT_NE(stream.find("PA 226 189,PD 226 ,201,PU;\r\nPA 226 250,PD 226 ,920,PU;\r\n"
                          "PA 227 189,PD 227 ,201,PU;\r\nPA 227 250,PD 227 ,920,PU;\r\n"
                          "SI.15,.2;\r\nPA 226 171;CP-1,0;LBLSL\x03\r\n"),
              std::string::npos);
    EXPECT_EQ(count(stream, "LBUSL"), 0);
    // One limit is enough to change the columns: minimum and maximum give way to the shares
    // outside the limits and the capability figures.
    EXPECT_NE(stream.find("LBN      AVG       SD   %UND   %OVR   CP  CPK\x03"), std::string::npos);
}

TEST_F(HpglOutputTest, ADatasetWhoseLineIsOutsideTheScaleHasOnlyItsRow)
{
    // Values around 50 with a sigma of 1 are far beyond the scale's end at 10, so no part of this
    // dataset's line can be shown.
    raw(2, normalSample(10, 50, 1));
    datafile.text(line::legend1 + 1) = "FAR";
    const std::string stream = plot();
    EXPECT_EQ(count(stream, "VS12;SM;LT;PA"), 1) << "dataset #1's line alone";
    EXPECT_TRUE(statements(stream, "SMO;LT0;SI.2,.2;", "SP").empty());
    EXPECT_NE(stream.find("LBFAR\x03"), std::string::npos);
    EXPECT_EQ(count(stream, "PD;\r\n"), 76) << "one bell curve of 75 steps";
}

TEST_F(HpglOutputTest, TitleWithItsTrailingBlanksAndTheRowsAtTheHeightsOfMode12)
{
    const std::string stream = plot();
    EXPECT_NE(stream.find("SI.36,.75;\r\nPA10,953;\r\nLBTITLE   \x03\r\n"), std::string::npos);
    // The scale heading trimmed and centred: 310 - 4.5 x 2.
    EXPECT_NE(stream.find("PA 301 ,211;\r\nLBMM\x03"), std::string::npos);
    // "PA 10 " and "PA 25 " both have 6 characters, so 8 blanks bring each y to the same print
    // zone.
    EXPECT_NE(stream.find("SI.18,.22;\r\nPA 10 " + std::string(8, ' ') + " 119 LB*\x03\r\nPA 25 " +
                          std::string(8, ' ') + " 119 LBFIRST\x03"),
              std::string::npos);
    EXPECT_NE(stream.find("PA10,141;\r\nLBFILE: DEMO\x03"), std::string::npos);
}

// The stream drawn: ink of each pen where the plot's lines are.
TEST_F(HpglOutputTest, TheDrawingHasThePlotsLinesWhereTheyBelong)
{
    configuration[cfg::outputDevice] = "5";
    fakes.keyboard.keys = {key::Enter};
    PlotterPicture picture;
    // The interpreter returns something that tests true when it cannot draw the stream, so the
    // picture is used after a clean result only.
    ASSERT_FALSE(interpretHpgl(plot(), picture));
    const PageImage& page = picture.image();
    // SC0,620,-25,1025 on the upright page.
    const auto inkAt = [&](double x, double y) {
        // Turns plot units into pixels: 620 units span the short side and 1050 the long one, with
        // y moved up by 25 because the scale starts at -25. Height 500 is thus the middle of the
        // page, 525 / 1050.
        const double px = picture.column(x * plotterPageShort / 620);
        const double py = picture.row((y + 25) * plotterPageLong / 1050);
        // Looks at the pixel and its eight neighbours, since rounding may put a thin line one
        // pixel off. The result is the first ink found, or -1 for bare paper.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::uint8_t c =
                    page.at(static_cast<int>(std::lround(px)) + dx, static_cast<int>(std::lround(py)) + dy);
                if (c != ink::paper)
                    return static_cast<int>(c);
            }
        return -1;
    };
    EXPECT_EQ(inkAt(0, 500), penInk(1)) << "the border";
    EXPECT_EQ(inkAt(310, 961), penInk(1)) << "the title divider";
    EXPECT_EQ(inkAt(300, 161), penInk(1)) << "the statistics line";
    // The 420 units of the scale are cut into ten parts of 42, so the nine inner lines stand at
    // 142, 184 and so on up to 478.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(inkAt(100 + 42 * k, 400), penInk(1)) << "coarse grid line " << k;
    EXPECT_EQ(inkAt(450, 525), penInk(1)) << "the 50 % line";
    // Dataset #1's normal line passes through its average at 50 %.
    EXPECT_EQ(inkAt(310, 525), penInk(2));
    // x = 121 is halfway between the frame at 100 and the first coarse line at 142; this shows
    // that inkAt does not find ink everywhere.
    EXPECT_EQ(inkAt(121, 380), -1) << "no ink between the lines";
}

}  // namespace
}  // namespace zyl
