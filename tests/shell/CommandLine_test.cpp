/*
 * Checks what parseCommandLine makes of the words after the program's name: a mode, perhaps a verb
 * with its files, and the settings the options give. Accepted lines are compared field by field.
 * Refused ones must throw std::invalid_argument, and expectRefusal compares the exact text where
 * the wording matters. The last test parses nothing: it walks the option groups themselves. The
 * tests share no state, so their order does not matter.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>

namespace zyl {
namespace {

// Passes only if the parser throws std::invalid_argument with exactly this text. An accepted line
// runs on into ADD_FAILURE, which records the failure without leaving the function, so a loop over
// cases still reaches the rest. Another type of exception is not caught here and fails the calling
// test.
void expectRefusal(const std::vector<std::string>& args, const std::string& message)
{
    try {
        parseCommandLine(args);
        ADD_FAILURE() << message << ": accepted";
    } catch (const std::invalid_argument& e) {
        // Compares the characters, not the pointers, because message is a std::string.
        EXPECT_EQ(e.what(), message);
    }
}

TEST(CommandLine, HeadlessWithEverything)
{
    // The blanks around ega must survive: the program argument is kept as typed, neither trimmed
    // nor put in capitals. The lone "-" after --keys is that option's value, not another option,
    // and the clock's date and time are a single word with a space in it.
    const auto cl = parseCommandLine({" ega ", "--headless", "--keys", "-", "--snap-dir", "out", "--clock",
                                      "12-22-2026 10:00:00", "--adapter", "mono"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(cl.programArgument, " ega ");
    EXPECT_EQ(*cl.frontEnd.keysFile, "-");
    EXPECT_EQ(*cl.frontEnd.snapDir, "out");
    EXPECT_EQ(cl.frontEnd.adapter, Adapter::Mono);
}

TEST(CommandLine, PlotVerb)
{
    const auto cl = parseCommandLine({"plot", "RAW", "--png", "r.png", "--adapter", "ega"});
    EXPECT_EQ(verbName(cl), "plot");
    EXPECT_EQ(cl.batchFiles, std::vector<std::string>{"RAW"});
    EXPECT_EQ(*cl.pictures.png, "r.png");
    EXPECT_EQ(cl.frontEnd.adapter, Adapter::Ega);
}

TEST(CommandLine, PdfAndSvgOfPlotAndRenderOnTheirPaper)
{
    // Several pictures can be asked of one run; the format not asked for stays empty, as png does
    // here. The paper is told by its width: letter when named, and A4 for the render line, which
    // names none.
    const auto plot = parseCommandLine({"plot", "RAW", "--pdf", "r.pdf", "--svg", "r.svg", "--paper", "letter"});
    EXPECT_EQ(*plot.pictures.pdf, "r.pdf");
    EXPECT_EQ(*plot.pictures.svg, "r.svg");
    EXPECT_FALSE(plot.pictures.png);
    EXPECT_EQ(plot.frontEnd.paper.width, letterPaper.width);
    const auto render = parseCommandLine({"render", "job.prn", "--svg", "j.svg"});
    EXPECT_EQ(verbName(render), "render");
    EXPECT_EQ(*render.pictures.svg, "j.svg");
    EXPECT_EQ(render.frontEnd.paper.width, a4Paper.width);
}

TEST(CommandLine, PortTargetsByNameTheLastOneWinning)
{
    // A port's name is matched without regard to case and stored in capitals, so lpt1 and LPT1 are
    // one entry and the later out.prn replaces /dev/usb/lp0. The word is split at its first "="
    // only: "COM1=|cat >x=y" gives the target "|cat >x=y", with the second "=" intact.
    const auto cl =
        parseCommandLine({"--port", "lpt1=/dev/usb/lp0", "--port", "COM1=|cat >x=y", "--port", "LPT1=out.prn"});
    EXPECT_EQ(cl.frontEnd.portTargets.at("LPT1"), "out.prn");
    EXPECT_EQ(cl.frontEnd.portTargets.at("COM1"), "|cat >x=y");
}

TEST(CommandLine, DatafileVerbs)
{
    // The files keep the order in which they are given, which tells the source from the name to be
    // made, and the options may follow them.
    const auto import = parseCommandLine({"import", "a.csv", "NEW", "--legend", "--datasets", "3"});
    EXPECT_EQ(verbName(import), "import");
    EXPECT_EQ(import.batchFiles, (std::vector<std::string>{"a.csv", "NEW"}));
    EXPECT_TRUE(import.source.legend);
    EXPECT_EQ(import.source.datasets, 3);
    const auto condense = parseCommandLine({"condense", "big.csv"});
    EXPECT_EQ(verbName(condense), "condense");
    EXPECT_EQ(condense.batchFiles, std::vector<std::string>{"big.csv"});
    EXPECT_FALSE(condense.source.datasets);  // by default the first record's width
    // A value may begin with a dash: "-2" is the value of --m, not an unknown option. The
    // formula's number is converted to an int, while m and b stay text as typed, so "1e3" is not
    // turned into 1000.
    const auto transform =
        parseCommandLine({"transform", "A", "B", "--formula", "1", "--m", "-2", "--b", "1e3", "--overwrite"});
    EXPECT_EQ(verbName(transform), "transform");
    EXPECT_EQ(transform.formula.formula, 1);
    EXPECT_EQ(*transform.formula.m, "-2");
    EXPECT_EQ(*transform.formula.b, "1e3");
    EXPECT_TRUE(transform.destination.overwrite);
    EXPECT_EQ(verbName(parseCommandLine({"export", "A", "A.CSV"})), "export");
}

TEST(CommandLine, DrivesAreMappedInOrder)
{
    // The letter is put in capitals (a becomes 'A') but the path is left alone, even a relative
    // one. The mappings are a list of pairs in the order given, whatever options stand between
    // them.
    const auto cl = parseCommandLine({"--drive", "a=/media/usb", "--headless", "--keys", "k", "--drive", "Z=rel/dir"});
    EXPECT_EQ(cl.frontEnd.drives, (std::vector<std::pair<char, std::string>>{{'A', "/media/usb"}, {'Z', "rel/dir"}}));
}

TEST(CommandLine, ADatafileToStartWithIsAWordEndingInZyl)
{
    // An empty datafile means that no word was taken as one; programArgument is an empty string
    // when no word is left for it.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> datafile;
        std::string programArgument;
    };
    // The ending counts in any mix of capitals, with a path or a space before it, and the datafile
    // may stand before or after the program argument.
    const Case cases[] = {
        {{"RAW.ZYL"}, "RAW.ZYL", ""},
        {{"EGA", "/home/anna/data/raw.zyl"}, "/home/anna/data/raw.zyl", "EGA"},
        {{"--headless", "--keys", "k", "Lab Data/Five.Zyl", "ega"}, "Lab Data/Five.Zyl", "ega"},
        {{"EGA"}, std::nullopt, "EGA"},
    };
    for (const Case& c : cases) {
        const auto cl = parseCommandLine(c.args);
        EXPECT_EQ(cl.datafile, c.datafile) << c.args[0];
        EXPECT_EQ(cl.programArgument, c.programArgument) << c.args[0];
    }
    // After a verb the same word is one of the verb's files, so it must not also become the
    // datafile to start with.
    EXPECT_EQ(parseCommandLine({"plot", "RAW.ZYL"}).datafile, std::nullopt);
    // --version settles the mode before --bogus can be refused.
    EXPECT_EQ(parseCommandLine({"--version", "--bogus"}).mode, CommandLine::Mode::Version);
}

TEST(CommandLine, TheTerminalWithItsGraphics)
{
    // The datafile and the program argument are recognised in terminal mode as they are for the
    // window, and sixel is consumed as the value of --graphics rather than left over as a word.
    const auto cl = parseCommandLine({"ega", "--terminal", "--graphics", "sixel", "RAW.ZYL"});
    EXPECT_EQ(cl.mode, CommandLine::Mode::Terminal);
    EXPECT_EQ(cl.frontEnd.graphics, "sixel");
    EXPECT_EQ(cl.programArgument, "ega");
    EXPECT_EQ(cl.datafile, "RAW.ZYL");
    // --graphics alone leaves the choice of window or terminal to the display.
    EXPECT_EQ(parseCommandLine({"--graphics", "symbols"}).mode, CommandLine::Mode::Window);
}

TEST(CommandLine, RefusalsAreOneLine)
{
    // Each entry breaks one rule: an unknown option, a value missing or out of range, too few or
    // too many files, or an option without the one it needs. --headless and --keys, for instance,
    // are each refused without the other, and render is refused when no picture is asked for.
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
            // Only the absence of a line break is checked here; the tests below pin the wording of
            // particular refusals.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

// An option of the verbs is taken only by the verbs whose entry names it; the
// refusal names them, so a user learns where the option belongs.
TEST(CommandLine, AVerbsOptionElsewhereNamesTheVerbsItBelongsTo)
{
    // The verbs' order is part of the text, so giving an option to another verb changes its
    // message here as well. A single owner is named alone, as with --device; longer lists put
    // "and" before the last. The pair --headless and --terminal is tried both ways round because
    // the message must not depend on which came first.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"export", "A", "B", "--legend"},
         "--legend belongs to zyl plot, zyl stats, zyl report, zyl hardcopy, zyl import and zyl condense"},
        {{"--png", "x.png"}, "--png belongs to zyl plot, zyl report, zyl render and zyl validate"},
        {{"plot", "RAW", "--device", "5"}, "--device belongs to zyl hardcopy"},
        {{"stats", "RAW", "--overwrite"},
         "--overwrite belongs to zyl plot, zyl report, zyl hardcopy, zyl listing, zyl render, zyl import, zyl export, "
         "zyl "
         "condense and zyl transform"},
        {{"condense", "big.csv", "--datasets", "2"},
         "--datasets belongs to zyl plot, zyl stats, zyl report, zyl hardcopy and zyl import"},
        {{"stats", "RAW", "--json", "--csv"}, "zyl stats takes one of --json and --csv"},
        {{"plot", "RAW", "--keys", "k"}, "--keys and --snap-dir belong to --headless"},
        {{"plot", "A", "B"}, "zyl plot needs exactly one SOURCE: a datafile name, a .csv file or -"},
        {{"--terminal", "--headless", "--keys", "k"}, "--headless and --terminal exclude each other"},
        {{"--headless", "--keys", "k", "--terminal"}, "--headless and --terminal exclude each other"},
        {{"--headless", "--keys", "k", "--graphics", "kitty"},
         "--terminal and --graphics belong to the program in a terminal"},
        {{"plot", "RAW", "--terminal"}, "--terminal and --graphics belong to the program in a terminal"},
        {{"--graphics", "png"}, "--graphics must be sixel, kitty, iterm or symbols, not \"png\""},
    };
    for (const auto& c : cases)
        expectRefusal(c.args, c.message);
}

// A word that is no verb, no datafile and not EGA would open the window: it
// is refused, with the nearest verb when one is near.
TEST(CommandLine, AWordThatIsNoVerbIsRefused)
{
    // "plto" and "stat" are near enough to a verb for a suggestion, "help" is not. EGA is passed
    // over as the program argument, so the word after it is the one judged. An ending with no name
    // before it, as in "dir/.zyl", does not make a datafile.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"plto", "RAW"}, "'plto' is not a verb; did you mean 'plot'? (zyl --help)"},
        {{"help"}, "'help' is not a verb (zyl --help)"},
        {{"--terminal", "stat"}, "'stat' is not a verb; did you mean 'stats'? (zyl --help)"},
        {{"EGA", "lisitng", "RAW"}, "'lisitng' is not a verb; did you mean 'listing'? (zyl --help)"},
        {{".zyl"}, "'.zyl' is not a verb (zyl --help)"},
        {{"dir/.zyl"}, "'dir/.zyl' is not a verb (zyl --help)"},
    };
    for (const auto& c : cases)
        expectRefusal(c.args, c.message);
}

// zyl VERB --help is the verb's own help; --help anywhere else the program's.
TEST(CommandLine, HelpOfAVerb)
{
    // The mode becomes Help but the verb is kept, which is how the verb's own help can be chosen.
    const auto plot = parseCommandLine({"plot", "RAW", "--help"});
    EXPECT_EQ(plot.mode, CommandLine::Mode::Help);
    EXPECT_EQ(verbName(plot), "plot");
    EXPECT_EQ(verbName(parseCommandLine({"--help", "plot"})), "");
    // A misspelt verb followed by --help must give help instead of the refusal it would get alone;
    // a throw here would fail the test.
    EXPECT_EQ(verbName(parseCommandLine({"plto", "--help"})), "");
}

// Every option is declared by one group only: a second declaration would
// leave one of them unreachable.
TEST(CommandLine, EachOptionIsDeclaredOnce)
{
    std::set<std::string_view> names;
    // insert reports false in second for a name already in the set, so a repeat fails at its
    // second declaration, and the message gives the group where that stands.
    for (const OptionGroup* group : optionGroups())
        for (const CommandOption& option : group->options)
            EXPECT_TRUE(names.insert(option.name).second) << option.name << " of " << group->name;
    // The parser accepts these two although no group declares them, so a group that added either
    // would declare it twice over.
    EXPECT_FALSE(names.count("--help") || names.count("--version"));
}

}  // namespace
}  // namespace zyl
