// The sample datafiles a new user loads first: every one is a datafile, and
// a load followed by a save gives back the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "datafile/DatafileFormat.h"

namespace zyl {
namespace {

std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Samples, LoadAndSaveGiveBackTheSameBytes)
{
    const std::filesystem::path folder = std::filesystem::path(ZYL_SOURCE_DIR) / "samples";
    for (const char* name : {"RAW.ZYL", "FREQ.ZYL", "FIVE.ZYL", "LOGSCALE.ZYL"}) {
        const std::string text = contents(folder / name);
        auto file = std::make_unique<Datafile>();
        ASSERT_TRUE(parseDatafile(text, *file)) << name;
        EXPECT_EQ(formatDatafile(*file), text) << name;
    }
}

TEST(Samples, RawHasBothLimitsAndAScale)
{
    auto file = std::make_unique<Datafile>();
    ASSERT_TRUE(parseDatafile(contents(std::filesystem::path(ZYL_SOURCE_DIR) / "samples" / "RAW.ZYL"), *file));
    EXPECT_FALSE(file->isFrequency(1));
    EXPECT_GT(file->dataset(1).count, 30);
    EXPECT_EQ(file->text(line::lsl), "24.97");
    EXPECT_EQ(file->text(line::usl), "25.03");
    EXPECT_EQ(file->text(line::scaleType), "LIN");
    EXPECT_GT(file->dataset(1).minimum, 24.95f);
    EXPECT_LT(file->dataset(1).maximum, 25.05f);
}

}  // namespace
}  // namespace zyl
