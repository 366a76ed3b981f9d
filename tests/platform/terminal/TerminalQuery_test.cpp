/*
 * Checks the path from a terminal's raw reply bytes to a choice of graphics protocol. parseAnswers
 * turns the replies into a TerminalAnswers, and chooseProtocol weighs that against the terminal's
 * environment. protocolNamed is the separate way in, from a protocol's name.
 */
#include "platform/terminal/TerminalQuery.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(TerminalQuery, AnswersAreFoundAmongOtherBytes)
{
    struct Case {
        const char* what;
        std::string replies;
        bool sixel, answered;
        std::optional<CellSize> cell;
    };
    // The size reply gives height before width, so 6;20;10t is a cell 10 wide and 20 high. In the
    // attributes reply the first number is the class, so a 4 means sixel only after it. Only a
    // reply complete up to its final c counts as answered; a cell size alone does not.
    const Case cases[] = {
        {"VT340", "\033[?63;1;2;4;6;9;15;22c", true, true, std::nullopt},
        {"cell size then attributes", "\033[6;20;10t\033[?62;4c", true, true, CellSize{10, 20}},
        {"no sixel", "\033[?1;2c", false, true, std::nullopt},
        {"4 as the class is no sixel", "\033[?4;6c", false, true, std::nullopt},
        {"a typed key before", "x\033[?62;4c", true, true, std::nullopt},
        {"no answer yet", "\033[6;16;8t", false, false, CellSize{8, 16}},
        {"cut off", "\033[?62;4", false, false, std::nullopt},
        {"zero size ignored", "\033[6;0;0t\033[?1c", false, true, std::nullopt},
        {"nothing", "", false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const TerminalAnswers a = parseAnswers(c.replies);
        EXPECT_EQ(a.sixel, c.sixel) << c.what;
        EXPECT_EQ(a.attributesAnswered, c.answered) << c.what;
        EXPECT_EQ(a.cell, c.cell) << c.what;
    }
}

TEST(TerminalQuery, TheLargestSixelImage)
{
    EXPECT_EQ(parseAnswers("\033[?2;0;1000;1000S\033[?63;4c").largestSixel, (CellSize{1000, 1000}));
    // A refusal (status 3) or a malformed answer gives none.
    EXPECT_EQ(parseAnswers("\033[?2;3;0S\033[?63;4c").largestSixel, std::nullopt);
    EXPECT_EQ(parseAnswers("\033[?2;0;800S\033[?63;4c").largestSixel, std::nullopt);
}

TEST(TerminalQuery, ProtocolByTerminalThenAnswer)
{
    TerminalAnswers sixel;
    sixel.sixel = true;
    const TerminalAnswers none;
    struct Case {
        TerminalEnvironment environment;
        // A reference, so sixel and none must outlive the table.
        const TerminalAnswers& answers;
        GraphicsProtocol expected;
    };
    // The environment goes before the answer: the second row reports sixel and still gets Kitty.
    // With neither a known terminal nor sixel, the choice falls back to Symbols.
    const Case cases[] = {
        {{"xterm-kitty", "", false}, none, GraphicsProtocol::Kitty},
        {{"xterm-256color", "", true}, sixel, GraphicsProtocol::Kitty},
        {{"xterm-256color", "iTerm.app", false}, none, GraphicsProtocol::Iterm},
        {{"xterm", "", false}, sixel, GraphicsProtocol::Sixel},
        {{"tmux-256color", "tmux", false}, none, GraphicsProtocol::Symbols},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseProtocol(c.environment, c.answers), c.expected) << c.environment.term;
    EXPECT_EQ(protocolNamed("sixel"), GraphicsProtocol::Sixel);
    EXPECT_EQ(protocolNamed("symbols"), GraphicsProtocol::Symbols);
    // An unknown name gives no protocol rather than a default one.
    EXPECT_EQ(protocolNamed("png"), std::nullopt);
}

}  // namespace
}  // namespace zyl
