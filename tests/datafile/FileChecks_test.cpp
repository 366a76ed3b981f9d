// The names and files the dialogs and the batch verbs take: one check of
// each for both.
#include "datafile/FileChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zyl {
namespace {

TEST(DatafileName, LettersDigitsAndTheMarksOfDosNames)
{
    for (const char* good : {"A_1", "(X)", "Z9", "!$%&'()-", "^_{}~@`", "abc"})
        EXPECT_TRUE(isDatafileName(good)) << good;
    for (const char* bad : {"A.B", "A*", "A B", "A\"", "#",  "+", ",", "/",    ":",    ";",   "<",
                            "=",   ">",  "?",   "[",   "\\", "]", "|", "\x7f", "\x01", "\x82"})
        EXPECT_FALSE(isDatafileName(bad)) << bad;
}

struct TargetCase {
    const char* typed;
    std::optional<std::string> named;   // datafileFileNamed: a bare name only
    std::optional<std::string> target;  // datafileTargetFile: ".ZYL" may be typed
};

TEST(DatafileName, TheFileOfABareNameAndOfATransformTarget)
{
    const TargetCase cases[] = {
        {"RAW", "RAW.ZYL", "RAW.ZYL"},
        {"RAW.ZYL", std::nullopt, "RAW.ZYL"},
        {"ABCDEFGH", "ABCDEFGH.ZYL", "ABCDEFGH.ZYL"},
        {"ABCDEFGHI", std::nullopt, std::nullopt},
        {"ABCDEFGHI.ZYL", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {".ZYL", std::nullopt, std::nullopt},
        {"RAW.DAT", std::nullopt, std::nullopt},
        {"RAW.ZYL.ZYL", std::nullopt, std::nullopt},
        {"A B", std::nullopt, std::nullopt},
    };
    for (const TargetCase& c : cases) {
        EXPECT_EQ(datafileFileNamed(c.typed), c.named) << c.typed;
        EXPECT_EQ(datafileTargetFile(c.typed), c.target) << c.typed;
    }
}

}  // namespace
}  // namespace zyl
