/*
 * Checks how the about box formats its figures and that it shows them from the drive it is given.
 * A drive with fixed free figures makes the text predictable, and a key typed beforehand lets the
 * box return.
 */
#include "shell/AboutBox.h"

#include <gtest/gtest.h>

#include "support/TestMachine.h"

namespace zyl {
namespace {

TEST(AboutBox, FiguresInTheirMasksAndInFullWhenTooWide)
{
    EXPECT_EQ(figureInMask("###", 440.4), "440");
    EXPECT_EQ(figureInMask("###", 5), "  5");
    EXPECT_EQ(figureInMask("###", 15000000), "15000000");
    EXPECT_EQ(figureInMask("#######", 83886080), "83886080");  // more than 65535 clusters of 1280 bytes
}

// A drive with known free figures.
class KnownDrive : public test::EmptyDrive {
public:
    char currentDrive() override { return 'A'; }
    // 200 GiB divided by 1024 gives the 209715200K of the box. The ull suffix keeps the product
    // out of int, which it would overflow.
    std::uint64_t freeDiskSpace() override { return 200ull * 1024 * 1024 * 1024; }
    std::uint64_t freeMemory() override { return static_cast<std::uint64_t>(440.4 * 1024); }
};

TEST(AboutBox, TheBoxWaitsForAKey)
{
    KnownDrive drive;
    test::TestMachine m(drive);
    m.keyboard.type("x");
    showAboutBox(m.machine);
    const TextScreen& text = m.screen.text;
    EXPECT_EQ(text.textAt(9, 39, 19), "[ ABOUT ZYL V3.30 ]");
    EXPECT_EQ(text.textAt(11, 29, 26), "Welcome to Velmaris V3.30!");
    EXPECT_EQ(text.textAt(18, 28, 29), "You have 440K free memory and");
    EXPECT_EQ(text.textAt(19, 28, 40), "drive A: has 209715200K free disk space.");
    EXPECT_EQ(text.cell(18, 28).fg, 14);
    EXPECT_EQ(text.cell(18, 28).bg, 6);
    EXPECT_TRUE(m.keyboard.keys.empty());
}

}  // namespace
}  // namespace zyl
