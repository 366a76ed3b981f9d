#pragma once
// What the tests that fail a path at each of its steps share: a working
// folder of copies of the samples with a ZYL.CFG and two CSV files, and a
// keyboard that leaves the error box with Escape once its line is kept.
#include <filesystem>
#include <string>

#include "platform/Keyboard.h"
#include "platform/Keys.h"
#include "platform/Screen.h"
#include "support/RunZyl.h"
#include "support/TempDir.h"

namespace zyl::test {

// The script's keys, except that the error box is always left with Escape,
// after its line is kept.
class EscapeTheErrorBox : public Keyboard {
public:
    EscapeTheErrorBox(Keyboard& script, const Screen& screen) : script_(script), screen_(screen) {}
    std::string poll() override { return script_.poll(); }
    std::string wait() override
    {
        if (screen_.text.textAt(8, 37, 9) == "[ OOPS! ]") {
            errorLine = screen_.text.textAt(10, 22, 38);
            errorLine.erase(errorLine.find_last_not_of(' ') + 1);
            return key::Escape;
        }
        return script_.wait();
    }
    void flush() override { script_.flush(); }
    std::string errorLine;

private:
    Keyboard& script_;
    const Screen& screen_;
};

// A working folder with copies of the samples and a ZYL.CFG, IN.CSV (four
// records of two numbers) and MANY.CSV (100 numbers, enough to condense).
struct SessionFolder {
    TempDir dir;
    SessionFolder()
    {
        for (const auto& sample :
             std::filesystem::directory_iterator(std::filesystem::path(ZYL_SOURCE_DIR) / "samples"))
            if (sample.path().extension() == ".ZYL")
                std::filesystem::copy_file(sample.path(), dir.path / sample.path().filename());
        writeText(dir.path / "ZYL.CFG", "Y\r\n3\r\nN\r\nLIN\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n"
                                        "LPT1\r\nN\r\n6\r\nN\r\nN\r\nN\r\n");
        writeText(dir.path / "IN.CSV", "1,2\r\n3,4\r\n5,6\r\n7.5,8\r\n");
        std::string many;
        for (int i = 0; i < 100; ++i)
            many += std::to_string(i % 17) + "\r\n";
        writeText(dir.path / "MANY.CSV", many);
    }
};

}  // namespace zyl::test
