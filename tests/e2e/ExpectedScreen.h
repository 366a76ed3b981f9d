#pragma once
// The screens of tests/e2e/expected: a text snapshot compared whole with the
// screen a session is expected to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunZyl.h"

namespace zyl::test {

inline const std::filesystem::path expectedDir = std::filesystem::path(ZYL_SOURCE_DIR) / "tests/e2e/expected";

// The snapshot actual is the same text as tests/e2e/expected/expectedName.
inline void expectSameScreen(const std::filesystem::path& actual, const std::string& expectedName)
{
    EXPECT_EQ(readText(actual), readText(expectedDir / expectedName)) << "screen differs from " << expectedName;
}

}  // namespace zyl::test
