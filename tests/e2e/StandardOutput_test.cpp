// A batch run whose standard output cannot take what it writes ends with
// status 1 and the one line of the error, never with 0 and the output lost.
#include <gtest/gtest.h>

#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::runZyl;
using test::TempDir;
using test::writeText;

TEST(StandardOutput, AFailedWriteOrAMissingOutputEndsWithTheError)
{
    TempDir dir;
    writeText(dir.path / "x.csv", "1\n2\n3\n");
    struct Case {
        std::vector<std::string> args;
        std::string standardOutput, error;
    };
    const std::vector<Case> cases = {
        {{"stats", "x.csv", "--json"}, "/dev/full", "No space left on device"},
        {{"stats", "x.csv"}, "", "Bad file descriptor"},
        {{"plot", "x.csv", "--png", "-"}, "/dev/full", "No space left on device"},
        {{"--help"}, "/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& args = c.args;
        // The scale worked out for the numbers is no note of a run that
        // could not write.
        const auto r = runZyl(dir.path, args, {}, "", c.standardOutput);
        EXPECT_EQ(r.status, 1) << args[0] << " to " << c.standardOutput;
        const std::string line = "zyl: cannot write standard output: " + c.error + "\n";
        // Only the statistics rows of a picture sent to standard output
        // stand before it, on standard error.
        EXPECT_TRUE(r.err.ends_with(line)) << r.err;
        if (args[0] != "plot") {
            EXPECT_EQ(r.err, line);
        }
    }
    // A refusal writes nothing there, and stays a refusal.
    const auto refused = runZyl(dir.path, {"stats", "none.csv"}, {}, "", "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(test::linesOf(refused.err).size(), 1u) << refused.err;
}

}  // namespace
}  // namespace zyl
