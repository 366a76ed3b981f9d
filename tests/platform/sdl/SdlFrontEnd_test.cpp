#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

#include "platform/Keys.h"
#include "platform/ProgramEnd.h"
#include "platform/posix/WindowModuleLoader.h"

namespace zyl {
namespace {

// Sets or removes an environment variable for one test, restoring it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlFrontEnd, NoDisplayMeansNoWindowAndAReason)
{
    const ScopedEnv noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr),
        noChoice("SDL_VIDEODRIVER", nullptr);
    Screen screen;
    std::string whyNot;
    auto window = openSdlFrontEnd(whyNot);
    if (window)
        GTEST_SKIP() << "this machine has a display without X or Wayland";
    EXPECT_NE(whyNot.find("no display"), std::string::npos) << whyNot;
}

// The program's own way to a window: the module beside the binary (the
// tests are built beside it too), its entry point and the front-end in it.
TEST(SdlFrontEnd, TheModuleBesideTheBinaryOpensTheWindow)
{
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    Screen screen;
    std::string whyNot;
    const std::unique_ptr<LiveFrontEnd> window = ModuleFrontEnds().openWindow(screen, whyNot);
    ASSERT_TRUE(window) << whyNot;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&event);
    EXPECT_EQ(window->wait(), key::F1);
    // The end of the program thrown in the module is caught in the binary.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_THROW(window->wait(), ProgramEnd);
}

// SDL's invisible offscreen driver, asked for by name, runs the front-end
// without a display; events are fed in as the window system would send them.
class OffscreenFrontEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        auto backEnd = openSdlFrontEnd(whyNot);
        ASSERT_TRUE(backEnd) << whyNot;
        window = std::make_unique<LiveConsole>(screen, std::move(backEnd));
    }

    static void press(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
    static void type(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        SDL_PushEvent(&event);
    }

    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    Screen screen;
    std::unique_ptr<LiveConsole> window;
};

TEST_F(OffscreenFrontEnd, KeysAndTextArriveInOrder)
{
    press(SDLK_F1);
    press(SDLK_a);
    type("a");
    press(SDLK_e);
    type("\xC3\xA9");
    press(SDLK_RETURN);
    EXPECT_EQ(window->wait(), key::F1);
    EXPECT_EQ(window->wait(), "a");
    EXPECT_EQ(window->wait(), "\x82");
    EXPECT_EQ(window->poll(), key::Enter);
    EXPECT_EQ(window->poll(), "");
}

TEST_F(OffscreenFrontEnd, TextOfAnAltKeyDoesNotCountTwice)
{
    press(SDLK_1, KMOD_LALT, SDL_SCANCODE_1);
    type("1");
    press(SDLK_2, KMOD_NONE, SDL_SCANCODE_2);
    type("2");
    EXPECT_EQ(window->wait(), key::alt(1));
    EXPECT_EQ(window->wait(), "2");
    EXPECT_EQ(window->poll(), "");
}

TEST_F(OffscreenFrontEnd, FlushDropsWaitingKeysAndTheBufferHoldsFifteen)
{
    press(SDLK_ESCAPE);
    window->flush();
    EXPECT_EQ(window->poll(), "");

    for (int i = 0; i < 20; ++i)
        type("x");
    int keys = window->wait() == "x" ? 1 : 0;
    while (window->poll() == "x")
        ++keys;
    EXPECT_EQ(keys, 15);
}

TEST_F(OffscreenFrontEnd, ClockGivesDateAndTimeInTheirForms)
{
    EXPECT_TRUE(std::regex_match(window->date(), std::regex(R"(\d\d-\d\d-\d{4})"))) << window->date();
    EXPECT_TRUE(std::regex_match(window->time(), std::regex(R"(\d\d:\d\d:\d\d)"))) << window->time();
    const double before = window->seconds();
    window->sleep(0.03);
    // The clock and the sleep count in SDL's milliseconds: within one of them.
    EXPECT_GE(window->seconds() - before, 0.029);
}

// Closing the window ends the program at the key it waits for, or at the
// Escape check of a drawing, as the end that runProgram returns.
TEST_F(OffscreenFrontEnd, ClosingTheWindowEndsTheProgramAtOnce)
{
    for (const bool waiting : {true, false}) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        try {
            // A drawing polls on; the window is served at most every 16 ms.
            for (int polls = 0; polls < 1000; ++polls) {
                waiting ? window->wait() : window->poll();
                SDL_Delay(1);
            }
            ADD_FAILURE() << "the program went on after the window closed";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, exitQuit);
        }
    }
}

}  // namespace
}  // namespace zyl
