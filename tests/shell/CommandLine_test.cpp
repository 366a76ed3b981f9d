#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace zyl {
namespace {

TEST(CommandLine, HeadlessWithEverything)
{
    const auto cl = parseCommandLine({" ega ", "--headless", "--keys", "-", "--snap-dir", "out", "--clock",
                                      "12-22-2026 10:00:00", "--adapter", "mono"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(cl.programArgument, " ega ");
    EXPECT_EQ(*cl.keysFile, "-");
    EXPECT_EQ(*cl.snapDir, "out");
    EXPECT_EQ(cl.adapter, Adapter::Mono);
}

TEST(CommandLine, PlotVerb)
{
    const auto cl = parseCommandLine({"plot", "RAW", "--png", "r.png", "--adapter", "ega"});
    EXPECT_EQ(verbName(cl), "plot");
    EXPECT_EQ(cl.batchFiles, std::vector<std::string>{"RAW"});
    EXPECT_EQ(*cl.pngFile, "r.png");
    EXPECT_EQ(cl.adapter, Adapter::Ega);
}

TEST(CommandLine, PdfAndSvgOfPlotAndRenderOnTheirPaper)
{
    const auto plot = parseCommandLine({"plot", "RAW", "--pdf", "r.pdf", "--svg", "r.svg", "--paper", "letter"});
    EXPECT_EQ(*plot.pdfFile, "r.pdf");
    EXPECT_EQ(*plot.svgFile, "r.svg");
    EXPECT_FALSE(plot.pngFile);
    EXPECT_EQ(plot.paper, "letter");
    const auto render = parseCommandLine({"render", "job.prn", "--svg", "j.svg"});
    EXPECT_EQ(verbName(render), "render");
    EXPECT_EQ(*render.svgFile, "j.svg");
    EXPECT_EQ(render.paper, "a4");
}

TEST(CommandLine, PortTargetsByNameTheLastOneWinning)
{
    const auto cl =
        parseCommandLine({"--port", "lpt1=/dev/usb/lp0", "--port", "COM1=|cat >x=y", "--port", "LPT1=out.prn"});
    EXPECT_EQ(cl.portTargets.at("LPT1"), "out.prn");
    EXPECT_EQ(cl.portTargets.at("COM1"), "|cat >x=y");
}

TEST(CommandLine, DatafileVerbs)
{
    const auto import = parseCommandLine({"import", "a.csv", "NEW", "--legend", "--datasets", "3"});
    EXPECT_EQ(verbName(import), "import");
    EXPECT_EQ(import.batchFiles, (std::vector<std::string>{"a.csv", "NEW"}));
    EXPECT_TRUE(import.legend);
    EXPECT_EQ(import.datasets, 3);
    const auto condense = parseCommandLine({"condense", "big.csv"});
    EXPECT_EQ(verbName(condense), "condense");
    EXPECT_EQ(condense.batchFiles, std::vector<std::string>{"big.csv"});
    EXPECT_FALSE(condense.datasets);  // by default the first record's width
    const auto transform =
        parseCommandLine({"transform", "A", "B", "--formula", "1", "--m", "-2", "--b", "1e3", "--overwrite"});
    EXPECT_EQ(verbName(transform), "transform");
    EXPECT_EQ(transform.formula, 1);
    EXPECT_EQ(*transform.m, "-2");
    EXPECT_EQ(*transform.b, "1e3");
    EXPECT_TRUE(transform.overwrite);
    EXPECT_EQ(verbName(parseCommandLine({"export", "A", "A.CSV"})), "export");
}

TEST(CommandLine, DrivesAreMappedInOrder)
{
    const auto cl = parseCommandLine({"--drive", "a=/media/usb", "--headless", "--keys", "k", "--drive", "Z=rel/dir"});
    EXPECT_EQ(cl.drives, (std::vector<std::pair<char, std::string>>{{'A', "/media/usb"}, {'Z', "rel/dir"}}));
}

TEST(CommandLine, ADatafileToStartWithIsAWordEndingInZyl)
{
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> datafile;
        std::string programArgument;
    };
    const Case cases[] = {
        {{"RAW.ZYL"}, "RAW.ZYL", ""},
        {{"EGA", "/home/anna/data/raw.zyl"}, "/home/anna/data/raw.zyl", "EGA"},
        {{"--headless", "--keys", "k", "Lab Data/Five.Zyl", "ega"}, "Lab Data/Five.Zyl", "ega"},
        {{"EGA"}, std::nullopt, "EGA"},
        {{".zyl"}, std::nullopt, ".zyl"},
        {{"dir/.zyl"}, std::nullopt, "dir/.zyl"},
    };
    for (const Case& c : cases) {
        const auto cl = parseCommandLine(c.args);
        EXPECT_EQ(cl.datafile, c.datafile) << c.args[0];
        EXPECT_EQ(cl.programArgument, c.programArgument) << c.args[0];
    }
    EXPECT_EQ(parseCommandLine({"plot", "RAW.ZYL"}).datafile, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--version", "--bogus"}).mode, CommandLine::Mode::Version);
}

TEST(CommandLine, TheTerminalWithItsGraphics)
{
    const auto cl = parseCommandLine({"ega", "--terminal", "--graphics", "sixel", "RAW.ZYL"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Terminal);
    EXPECT_EQ(cl.graphics, "sixel");
    EXPECT_EQ(cl.programArgument, "ega");
    EXPECT_EQ(cl.datafile, "RAW.ZYL");
    // --graphics alone leaves the choice of window or terminal to the display.
    EXPECT_EQ(parseCommandLine({"--graphics", "symbols"}).mode, CommandLine::Mode::Window);
}

TEST(CommandLine, RefusalsAreOneLine)
{
    const std::vector<std::vector<std::string>> bad = {{"--frobnicate"},
                                                       {"--headless"},
                                                       {"--adapter", "cga"},
                                                       {"--keys"},
                                                       {"plot"},
                                                       {"--png", "x.png"},
                                                       {"--keys", "k"},
                                                       {"--port", "LPT4=x"},
                                                       {"--port", "LPT1"},
                                                       {"--port"},

                                                       {"import", "a.csv"},
                                                       {"export", "A", "B", "C"},
                                                       {"condense"},
                                                       {"transform", "A", "B"},
                                                       {"transform", "A", "B", "--formula", "6"},
                                                       {"import", "a", "b", "--datasets", "0"},
                                                       {"--legend"},
                                                       {"--overwrite", "--headless", "--keys", "k"},
                                                       {"--drive"},
                                                       {"--drive", "1=/x"},
                                                       {"--drive", "AB=/x"},
                                                       {"--drive", "A="},
                                                       {"--drive", "A"},
                                                       {"render", "job.prn"},
                                                       {"listing", "RAW", "--pdf", "r.pdf"},
                                                       {"--svg", "r.svg"},
                                                       {"plot", "RAW", "--paper", "a3"},
                                                       {"A.ZYL", "B.ZYL"}};
    for (const auto& args : bad) {
        try {
            parseCommandLine(args);
            ADD_FAILURE() << args[0] << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

// An option of the verbs is taken only by the verbs whose entry names it; the
// refusal names them, so a user learns where the option belongs.
TEST(CommandLine, AVerbsOptionElsewhereNamesTheVerbsItBelongsTo)
{
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"export", "A", "B", "--legend"},
         "--legend belongs to zyl plot, zyl stats, zyl hardcopy, zyl import and zyl condense"},
        {{"--png", "x.png"}, "--png belongs to zyl plot and zyl render"},
        {{"plot", "RAW", "--device", "5"}, "--device belongs to zyl hardcopy"},
        {{"render", "j.prn", "--png", "j.png", "--overwrite"},
         "--overwrite belongs to zyl hardcopy, zyl listing, zyl import, zyl export, zyl condense and zyl transform"},
        {{"plot", "RAW", "--keys", "k"}, "--keys and --snap-dir belong to --headless"},
        {{"plot", "A", "B"}, "zyl plot needs exactly one SOURCE: a datafile name, a .csv file or -"},
        {{"--terminal", "--headless", "--keys", "k"}, "--headless and --terminal exclude each other"},
        {{"--headless", "--keys", "k", "--terminal"}, "--headless and --terminal exclude each other"},
        {{"--headless", "--keys", "k", "--graphics", "kitty"},
         "--terminal and --graphics belong to the program in a terminal"},
        {{"plot", "RAW", "--terminal"}, "--terminal and --graphics belong to the program in a terminal"},
        {{"--graphics", "png"}, "--graphics must be sixel, kitty, iterm or symbols, not \"png\""},
    };
    for (const auto& c : cases) {
        try {
            parseCommandLine(c.args);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace zyl
