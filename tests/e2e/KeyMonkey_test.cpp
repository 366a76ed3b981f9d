// The key monkey: headless sessions of random keys over a working folder of
// copies of the samples, 100,000 keys in all, seeded so that a failure can
// be run again (the seed is printed). A session fails on a crash or a
// sanitizer report (any status but quit, the error box's abort and the
// script running out), on not answering within its time, or when it leaves
// a datafile of the folder that no longer reads (one rewritten with other
// settings or numbers is fine; one cut off or damaged is not). The drive C: is the
// session's folder and the command processor is one that does nothing, so
// random keys reach no other file of the machine.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/RunZyl.h"
#include "support/UnreadableDatafiles.h"

extern char** environ;

namespace zyl {
namespace {

namespace fs = std::filesystem;

constexpr int parts = 10;  // test cases, run side by side by ctest
constexpr int sessionsPerPart = 20;
constexpr int keysPerSession = 500;  // 10 x 20 x 500 = 100,000 keys
constexpr const char* secondsPerSession = "120";
constexpr unsigned baseSeed = 20261224;

// Keys the program answers somewhere, weighted towards the ones that move
// between screens; "y" is rare, so that destructive answers stay rare too.
const std::vector<std::pair<std::string, int>> keyWeights{
    {"{ENTER}", 30}, {"{ESC}", 8},   {"{UP}", 6},   {"{DOWN}", 6},  {"{LEFT}", 3},  {"{RIGHT}", 3}, {"{HOME}", 2},
    {"{END}", 2},    {"{PGUP}", 2},  {"{PGDN}", 3}, {"{INS}", 2},   {"{DEL}", 2},   {"{BKSP}", 3},  {"{TAB}", 1},
    {"{F1}", 3},     {"{F5}", 2},    {"{F10}", 4},  {"{ALT+1}", 1}, {"{ALT+2}", 1}, {"{ALT+3}", 1}, {"{ALT+I}", 1},
    {"{ALT+P}", 1},  {"{ALT+S}", 1}, {"0", 4},      {"1", 6},       {"2", 5},       {"3", 6},       {"4", 8},
    {"5", 4},        {"6", 3},       {"7", 3},      {"8", 3},       {"9", 3},       {"x", 3},       {"a", 2},
    {"n", 2},        {"r", 2},       {"w", 1},      {"y", 1},       {".", 2},       {"-", 1},       {",", 1},
    {"*", 2},        {"%", 1},       {"{{", 1},     {" ", 2},
};

std::string randomScript(std::mt19937& random)
{
    std::vector<int> weights;
    for (const auto& [key, weight] : keyWeights)
        weights.push_back(weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    // The names of the samples now and then, so that dialogs find datafiles.
    const std::vector<std::string> names{"RAW", "FREQ", "FIVE", "LOGSCALE", "NEW"};
    std::uniform_int_distribution<std::size_t> name(0, names.size() - 1);
    std::bernoulli_distribution typeName(0.03);
    std::string script;
    for (int k = 0; k < keysPerSession; ++k)
        script += typeName(random) ? names[name(random)] : keyWeights[pick(random)].first;
    return script;
}

// zyl --headless on the script in dir, killed when it does not end in time.
int runSession(const fs::path& dir, const std::string& script)
{
    test::writeText(dir / ".keys", script);
    const std::string drive = "C=" + dir.string();
    std::vector<std::string> args{"timeout", "-s",    "KILL",    secondsPerSession,     ZYL_BINARY, "--headless",
                                  "--keys",  ".keys", "--clock", "12-22-2026 10:00:00", "--drive",  drive};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"SHELL=/bin/true"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SHELL=", 0) != 0 && std::string(*e).rfind("ZYL_PORT_", 0) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), envp.data()) == 0) {
        int ws = 0;
        waitpid(pid, &ws, 0);
        status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

class KeyMonkey : public testing::TestWithParam<int> {};

TEST_P(KeyMonkey, RandomKeysNeitherCrashNorHangNorSpoilADatafile)
{
    const unsigned seed = baseSeed + static_cast<unsigned>(GetParam());
    std::mt19937 random(seed);
    test::TempDir dir;
    for (const auto& sample : fs::directory_iterator(fs::path(ZYL_SOURCE_DIR) / "samples"))
        if (sample.path().extension() == ".ZYL")
            fs::copy_file(sample.path(), dir.path / sample.path().filename());
    for (int session = 1; session <= sessionsPerPart; ++session) {
        const std::string script = randomScript(random);
        const int status = runSession(dir.path, script);
        const std::string which = "seed " + std::to_string(seed) + ", session " + std::to_string(session) +
                                  "; its keys are in " + (dir.path / ".keys").string();
        if (status != 0 && status != 1 && status != 3) {
            // Keep the folder and the keys for a look.
            const fs::path kept = fs::temp_directory_path() / ("zyl-monkey-" + std::to_string(seed));
            fs::remove_all(kept);
            fs::copy(dir.path, kept, fs::copy_options::recursive);
            FAIL() << "status " << status << (status == 137 ? " (no answer in time)" : "") << " at " << which
                   << "; folder kept in " << kept;
        }
        const std::vector<std::string> bad = test::unreadableDatafiles(dir.path);
        ASSERT_TRUE(bad.empty()) << bad.front() << " after " << which;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, KeyMonkey, testing::Range(0, parts));

}  // namespace
}  // namespace zyl
