/*
 * Lets a test run a dialog against real files but a simulated machine. A test writes its input
 * with put, often text built by datafileText, and queues key presses with keys before the dialog
 * runs on m and state. Afterwards at, beeps and get read back the screen, the tones and the files.
 */
#pragma once
// A temporary working folder on a POSIX drive with a test machine over it,
// for the datafile dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Keys.h"
#include "platform/posix/PosixFileSystem.h"
#include "shell/ProgramState.h"
#include "support/TempDir.h"
#include "support/TestMachine.h"

namespace zyl::test {

class DatafileTestFolder : public testing::Test {
protected:
    DatafileTestFolder() : folder(dir.path)
    {
        files = std::make_unique<PosixFileSystem>(folder);
        m = std::make_unique<TestMachine>(*files);
        state = std::make_unique<ProgramState>();
    }

    void put(const std::string& name, const std::string& contents)
    {
        // Binary mode keeps the \r\n line ends as given, and the temporary stream closes at the
        // end of the statement, so the file is complete on return.
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
    std::string get(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The CP437 codes of count cells from (row, col); a whole row by default.
    std::string at(int row, int col = 1, int count = TextScreen::columns) const
    {
        std::string codes;
        for (int c = col; c < col + count; ++c)
            codes += static_cast<char>(m->screen.text.cell(row, c).code);
        return codes;
    }
    int beeps() const
    {
        int n = 0;
        for (const auto& [hz, ticks] : m->tones.played)
            n += hz == 50 && ticks == 10;
        return n;
    }
    void keys(std::initializer_list<std::string> list)
    {
        for (const std::string& k : list)
            m->keyboard.keys.push_back(k);
    }

    TempDir dir;  // before folder, which names it
    std::filesystem::path folder;
    // Declared before m, which is built on a reference to it, so the machine is destroyed first.
    std::unique_ptr<PosixFileSystem> files;
    std::unique_ptr<TestMachine> m;
    std::unique_ptr<ProgramState> state;
};

// A datafile text with the given datasets (legend and numbers); the
// others are empty.
inline std::string datafileText(const std::string& title,
                                const std::vector<std::pair<std::string, std::string>>& datasets)
{
    static const char* labels[] = {
        "PLOT TITLE:        ", "DESCRIPTION #1:    ", "DESCRIPTION #2:    ", "SCALE HEADING:     ",
        "USER ID:           ", "LSL:               ", "USL:               ", "LEGEND #1:         ",
        "LEGEND #2:         ", "LEGEND #3:         ", "LEGEND #4:         ", "LEGEND #5:         ",
        "NOT USED           ", "NOT USED           ", "SCALE MIN:         ", "SCALE MAX:         ",
        "SCALE DEC PTS:     ", "SCALE TYPE:        ", "NOT USED           "};
    std::string text = "ZYL V3.30\r\n";
    for (int i = 1; i <= 19; ++i) {
        std::string value = i == 1 ? title : "";
        if (i >= 8 && i <= 12 && static_cast<std::size_t>(i - 8) < datasets.size())
            value = datasets[static_cast<std::size_t>(i - 8)].first;
        text += std::string(labels[i - 1]) + value + "\r\n";
    }
    // All five blocks are written; an unused one has no legend and a sample size of 0.
    for (std::size_t k = 0; k < 5; ++k) {
        const bool used = k < datasets.size();
        text += "DATASET #" + std::to_string(k + 1) + ":        " + (used ? datasets[k].first : "") + "\r\n";
        std::string numbers = used ? datasets[k].second : "";
        int count = 0;
        std::string lines;
        // Splits at single blanks: "1 2 3" gives three lines and a count of 3, while a doubled
        // blank would count as an empty number. The lines are gathered first because the sample
        // size goes before them.
        for (std::size_t p = 0; p < numbers.size();) {
            const std::size_t e = numbers.find(' ', p);
            lines += " " + numbers.substr(p, e - p) + " \r\n";
            ++count;
            p = e == std::string::npos ? numbers.size() : e + 1;
        }
        text += " " + std::to_string(count) + " = SAMPLE SIZE\r\n" + lines;
    }
    return text;
}

}  // namespace zyl::test
