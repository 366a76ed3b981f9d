// What the program in a terminal sends for the graphics screen, read from
// its pseudo-terminal: the sixel image, decoded, is the screen itself.
#include <gtest/gtest.h>

#include <string>

#include "support/PngFile.h"
#include "support/PtyProgram.h"
#include "support/RunZyl.h"
#include "support/SixelImage.h"

namespace zyl {
namespace {

using test::TempDir;

// Reads what the program sends, answering each device-attributes query as
// a VT340 with sixel graphics, until an image has come and the program is
// quiet.
std::string outputAnsweredAsVt340(const test::PtyProgram& program)
{
    static const std::string query = "\033[c";
    std::string out;
    std::size_t answered = 0;
    for (int quietRounds = 0; quietRounds < 3;) {
        const std::string got = program.readUntilQuiet(200);
        out += got;
        for (std::size_t at = out.find(query); at != std::string::npos; at = out.find(query, at + 1))
            if (at >= answered) {
                program.type("\033[?63;1;2;4;6;9;15;22c");
                answered = at + 1;
            }
        const bool image = out.rfind("\033P") != std::string::npos && out.rfind("\033\\") > out.rfind("\033P");
        quietRounds = got.empty() && image ? quietRounds + 1 : 0;
        if (out.size() > 64 << 20)
            break;
    }
    return out;
}

TEST(TerminalSixel, TheTitleSentAsSixelIsTheScreenPixelForPixel)
{
    TempDir dir;
    const auto headless = test::runHeadless(dir.path, "{SNAP title}x");
    ASSERT_EQ(headless.status, 3) << headless.err;
    const test::Png screen = test::readPng(dir.path / "snaps/title.png");
    ASSERT_EQ(screen.width, 640);
    ASSERT_EQ(screen.height, 480);

    // 80 x 31 cells of 8 x 16 pixels: the image is 640 x 480 on 30 rows,
    // the last row spare.
    const test::PtyProgram program(dir.path, {"--terminal", "--graphics", "sixel"}, 80, 31);
    const std::string out = outputAnsweredAsVt340(program);
    const auto start = out.rfind("\033P");
    ASSERT_NE(start, std::string::npos) << "no sixel image";
    // At the top left: nothing to centre in a terminal of the image's width.
    EXPECT_NE(out.rfind("\033[1;1H" + out.substr(start, 2)), std::string::npos);
    const test::SixelImage image = test::decodeSixel(std::string_view(out).substr(start));
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const auto& rgb = image.at(x, y);
            const auto want = screen.at(x, y);
            // The image's colours are of a fixed palette, in percent: within
            // a few units of the screen's.
            bool near = rgb.has_value();
            for (int c = 0; near && c < 3; ++c)
                near = std::abs((*rgb)[static_cast<std::size_t>(c)] - want[static_cast<std::size_t>(c)]) <= 12;
            wrong += near ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zyl
