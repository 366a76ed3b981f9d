#include "shell/Usage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/BatchVerbs.h"

namespace zyl {
namespace {

std::string readme()
{
    std::ifstream in(std::string(ZYL_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README shows the list zyl --help prints, made from the verb table:
// a verb added or changed in the table and not in the README fails here.
TEST(Usage, TheReadmeListsTheVerbsAsHelpDoes)
{
    const std::string listing = usageListing();
    EXPECT_NE(readme().find(listing), std::string::npos) << "README.md's list under \"Running it\" should read:\n"
                                                         << listing;
}

TEST(Usage, EveryVerbHasItsEntryWithinEightyColumns)
{
    const std::string listing = usageListing();
    for (const BatchVerb& verb : batchVerbs())
        EXPECT_NE(listing.find("\n    zyl " + std::string(verb.name) + " "), std::string::npos) << verb.name;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace zyl
