#pragma once
// A data editor session in process: a datafile model, the keys the user
// presses, and the screen as it stood when the editor waited for the key
// after the last one.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/EditDatafile.h"
#include "platform/Keys.h"
#include "support/DatafileTestFolder.h"
#include "support/FilledDataset.h"

namespace zyl::test {

// Keys typed one after the other, with checks between them that run when
// the program waits for the next key (the screen then shows everything the
// keys before did). Keys are never typed ahead, so a flush drops nothing.
class ScriptKeyboard : public Keyboard {
public:
    void key(std::string k) { steps_.push_back({std::move(k), {}}); }
    void check(std::function<void()> f) { steps_.push_back({{}, std::move(f)}); }
    std::string poll() override { return {}; }
    std::string wait() override
    {
        while (!steps_.empty() && steps_.front().check) {
            const auto f = std::move(steps_.front().check);
            steps_.pop_front();
            f();
        }
        if (steps_.empty())
            throw std::logic_error("script keyboard: no keys left");
        std::string k = std::move(steps_.front().key);
        steps_.pop_front();
        return k;
    }
    // A flush comes at the end of every pause, while a working window
    // stands on the screen.
    void flush() override
    {
        if (flushed)
            flushed();
    }
    std::function<void()> flushed;

private:
    struct Step {
        std::string key;
        std::function<void()> check;
    };
    std::deque<Step> steps_;
};

class EditorSession : public DatafileTestFolder {
protected:
    ScriptKeyboard keyboard;
    Machine machine{m->screen, keyboard, m->tones, m->clock, *files, m->ports, m->ports};
    Datafile& datafile = state->datafile;
    EditOutcome outcome;
    bool waiting = false;  // the keys ran out while the editor waited for one

    void type(const std::string& characters)
    {
        for (char c : characters)
            keyboard.key(std::string(1, c));
    }
    void press(const std::string& key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            keyboard.key(key);
    }
    // Checks of the screen as the keys so far left it.
    void then(std::function<void()> checks) { keyboard.check(std::move(checks)); }
    // Numbers typed into consecutive cells, each ended by Enter.
    void enter(const std::vector<std::string>& numbers)
    {
        for (const std::string& n : numbers)
            type(n + "\r");
    }

    void run(const std::string& name = "SAMPLE")
    {
        try {
            outcome = editDatafile(machine, datafile, name);
        } catch (const std::logic_error& e) {
            if (std::string(e.what()).find("no keys left") == std::string::npos)
                throw;
            waiting = true;
        }
    }

    void rawDataset(int k, const std::string& legend, const std::vector<float>& values)
    {
        datafile.text(k + 7) = legend;
        fillRawDataset(datafile.dataset(k), values);
    }
    std::vector<float> numbers(int k) const
    {
        const Dataset& d = datafile.dataset(k);
        return std::vector<float>(d.values.begin() + 1, d.values.begin() + 1 + d.count);
    }

    const Cell& cell(int row, int col) const { return m->screen.text.cell(row, col); }
    void expectColours(int row, int col, int fg, int bg) const
    {
        EXPECT_EQ(cell(row, col).fg, fg) << "at " << row << "," << col;
        EXPECT_EQ(cell(row, col).bg, bg) << "at " << row << "," << col;
    }
    // The place of a raw-screen cell: number and text, 15 columns.
    std::string rawPlace(int row, int group) const { return at(row, 16 * group + 1, 15); }
    std::string entryField() const { return at(25, 6, 10); }
    std::string statistics() const { return at(25, 23, 29); }
};

}  // namespace zyl::test
