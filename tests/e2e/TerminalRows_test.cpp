// The statistics rows of the batch verbs on a terminal: in columns, the
// heading over the figures; into a file, as ever, the texts joined by tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/PlotFixture.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// The words of a text, whatever stands between them.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The lines of what a terminal received, without the carriage returns its
// line discipline adds.
std::vector<std::string> terminalLines(std::string text)
{
    std::erase(text, '\r');
    return test::linesOf(text);
}

TEST(TerminalRows, AlignedOnATerminalJoinedByTabsElsewhere)
{
    const fs::path script = "/usr/bin/script";
    if (!fs::exists(script))
        GTEST_SKIP() << "no " << script << " (package bsdutils) to run the program on a terminal";
    for (const std::vector<std::string>& verb :
         {std::vector<std::string>{"plot", "CMP", "--png", "cmp.png"}, std::vector<std::string>{"stats", "CMP"}}) {
        TempDir dir;
        test::copyDatafile(dir.path, "CMP");
        const auto piped = test::runZyl(dir.path, verb);
        ASSERT_EQ(piped.status, 0) << piped.err;
        std::string command = ZYL_BINARY;
        for (const std::string& word : verb)
            command += " " + word;
        const auto onTerminal = test::runZyl(dir.path, {"-qec", command, "/dev/null"}, {script.string(), {}});
        ASSERT_EQ(onTerminal.status, 0) << onTerminal.out;

        // The statistics block comes first; what zyl stats writes after its
        // blank line is the same on a terminal.
        const auto rows = test::linesOf(piped.out);
        const auto lines = terminalLines(onTerminal.out);
        ASSERT_EQ(lines.size(), rows.size()) << onTerminal.out;
        const std::size_t block = std::find(rows.begin(), rows.end(), "") - rows.begin();
        ASSERT_GE(block, 2u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i >= block) {
                EXPECT_EQ(lines[i], rows[i]) << verb[0];
                continue;
            }
            EXPECT_NE(rows[i].find('\t'), std::string::npos) << verb[0] << ": " << rows[i];
            EXPECT_EQ(lines[i].find('\t'), std::string::npos) << verb[0] << ": " << lines[i];
            EXPECT_EQ(wordsOf(lines[i]), wordsOf(rows[i])) << verb[0];
            // The last column of the heading ends where the figures end.
            EXPECT_EQ(lines[i].size(), lines[0].size()) << verb[0] << ":\n" << lines[0] << '\n' << lines[i];
        }
    }
}

}  // namespace
}  // namespace zyl
