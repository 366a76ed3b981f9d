#include "shell/Usage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plotmodel/CapabilityDocument.h"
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

// The README's table of the capability fields is the table the manual page
// is made from, and every field of the object has its row.
TEST(Usage, TheReadmeDescribesEveryCapabilityField)
{
    std::string table = "| Field | What it holds |\n|---|---|\n";
    std::string fields;
    for (const CapabilityFieldNote& note : capabilityFieldNotes()) {
        std::string names;
        for (std::size_t start = 0; start < note.field.size();) {
            const std::size_t end = std::min(note.field.find(", ", start), note.field.size());
            names += (names.empty() ? "`" : ", `") + std::string(note.field.substr(start, end - start)) + "`";
            start = end + 2;
        }
        table += "| " + names + " | " + std::string(note.meaning) + " |\n";
        fields += names;
    }
    EXPECT_NE(readme().find(table), std::string::npos) << "README.md's capability table should read:\n" << table;
    const auto object = capabilityObject(CapabilityAnalysis{});
    for (const auto& [name, value] : object.items())
        EXPECT_NE(fields.find("`" + name + "`"), std::string::npos) << name;
    EXPECT_NE(fields.find("`verdict`"), std::string::npos);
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
