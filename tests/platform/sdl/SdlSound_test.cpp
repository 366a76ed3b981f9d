/*
 * Checks the sample buffers squareWave() makes for a tone: their length, period and amplitude, and
 * the empty buffer for a tone that cannot be played.
 */
#include "platform/sdl/SdlSound.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(SdlSound, SquareWaveHasTheToneLengthAndPeriod)
{
    // 50 Hz for 10 clock ticks: the refusal beep.
    const std::vector<std::int16_t> beep = squareWave(50, 10 / 18.2, 44100, 1000);
    // 10 / 18.2 s at 44100 samples a second is 24230.77, rounded to 24231. A period is 44100 / 50
    // = 882 samples.
    EXPECT_EQ(beep.size(), 24231u);
    int changes = 0;
    for (std::size_t i = 1; i < beep.size(); ++i)
        changes += beep[i] != beep[i - 1];
    EXPECT_EQ(changes, 54) << "two changes a period, 27.5 periods";
    EXPECT_EQ(beep[0], 1000);
    EXPECT_EQ(beep[441], -1000) << "second half of the first period";
    EXPECT_EQ(beep[882], 1000);
}

TEST(SdlSound, FrequenciesOutsideTheDeviceRangeAreSilent)
{
    EXPECT_TRUE(squareWave(0, 1, 44100, 1000).empty());
    EXPECT_TRUE(squareWave(-5, 1, 44100, 1000).empty());
    // Half the sample rate is already refused, while 22049 below still gives samples.
    EXPECT_TRUE(squareWave(22050, 1, 44100, 1000).empty());
    EXPECT_TRUE(squareWave(440, 0, 44100, 1000).empty());
    EXPECT_EQ(squareWave(22049, 0.01, 44100, 1000).size(), 441u);
}

}  // namespace
}  // namespace zyl
