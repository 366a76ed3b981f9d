#include "platform/LiveConsole.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace zyl {
namespace {

// A back-end on a clock of its own: each pump hands over the keys typed
// so far and lets the time it waited pass.
struct FakeBackEnd final : ConsoleBackEnd {
    struct Log {
        std::deque<std::string> typed;
        int shows = 0;
        bool lost = false;
        int dropped = 0;
        std::vector<std::pair<int, double>> tones;
        double now = 0;
    };
    explicit FakeBackEnd(Log& into) : log(into) {}
    void pump(KeyBuffer& keys, int waitMs) override
    {
        if (log.typed.empty())
            log.now += waitMs < 0 ? 1000 : waitMs;
        while (!log.typed.empty()) {
            keys.add(log.typed.front());
            log.typed.pop_front();
        }
    }
    void show(const Screen&, bool) override { ++log.shows; }
    bool takeLostPicture() override { return std::exchange(log.lost, false); }
    void dropTypedAhead() override { ++log.dropped; }
    void startTone(int hz, double seconds) override { log.tones.emplace_back(hz, seconds); }
    double milliseconds() override { return log.now; }
    Log& log;
};

class LiveConsoleTest : public ::testing::Test {
protected:
    FakeBackEnd::Log log;
    Screen screen;
    LiveConsole console{screen, std::make_unique<FakeBackEnd>(log)};
};

TEST_F(LiveConsoleTest, TheBufferHoldsFifteenKeysAndFlushDropsThemAndWhatWaits)
{
    for (int i = 0; i < 20; ++i)
        log.typed.push_back(std::string(1, static_cast<char>('a' + i)));
    std::string got = console.wait();
    for (std::string k; !(k = console.poll()).empty();)
        got += k;
    EXPECT_EQ(got, "abcdefghijklmno");

    log.typed = {"x", "y"};
    console.flush();
    EXPECT_EQ(console.poll(), "");
    EXPECT_EQ(log.dropped, 1);
}

// The screen is shown when it changed or the picture was lost, not at every call.
TEST_F(LiveConsoleTest, TheScreenIsShownOnlyWhenSomethingChanged)
{
    EXPECT_EQ(log.shows, 1);  // when the console opens
    log.typed = {"a"};
    console.wait();
    EXPECT_EQ(log.shows, 1);
    screen.text.printAt(1, 1, "A");
    log.typed = {"b"};
    console.wait();
    EXPECT_EQ(log.shows, 2);
    log.lost = true;
    log.now += 100;
    console.poll();
    EXPECT_EQ(log.shows, 3);
    // Polls within 16 ms of each other serve the front-end once.
    screen.text.printAt(1, 1, "B");
    console.poll();
    EXPECT_EQ(log.shows, 3);
    log.now += 16;
    console.poll();
    EXPECT_EQ(log.shows, 4);
}

TEST_F(LiveConsoleTest, SleepsAndTonesLetTheTimePassAndKeepTheKeysTyped)
{
    log.typed = {"k"};
    console.tone(440, 18.2);
    ASSERT_EQ(log.tones.size(), 1u);
    EXPECT_EQ(log.tones[0].first, 440);
    EXPECT_NEAR(log.tones[0].second, 1.0, 1e-9);
    EXPECT_GE(log.now, 1000);
    console.sleep(0.5);
    EXPECT_GE(log.now, 1500);
    EXPECT_EQ(console.seconds(), log.now / 1000);
    EXPECT_EQ(console.poll(), "k");
}

}  // namespace
}  // namespace zyl
