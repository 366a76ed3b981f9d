#pragma once
// Runs of the two forms before a plot (editPlotSettings) over the queue
// keyboard, on a datafile whose every line is valid: limits 2 and 8, scale
// 0 to 100 with 2 decimals, linear. A run whose keys are used up while a
// form waits ends with the keyboard's logic_error; the screen is then read
// as it stands.
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "support/ScreenTest.h"
#include "ui/PlotDescriptionForm.h"

namespace zyl::test {

class PlotFormsRun : public ScreenTest {
protected:
    void SetUp() override
    {
        Datafile& d = state.datafile;
        d.text(line::title) = "DEMO";
        d.text(line::lsl) = "2";
        d.text(line::usl) = "8";
        d.text(line::scaleMin) = "0";
        d.text(line::scaleMax) = "100";
        d.text(line::scaleDecimals) = "2";
        d.text(line::scaleType) = "LIN";
    }

    // Extended keys as they are, any other text typed character by character.
    void keys(const std::vector<std::string>& list)
    {
        for (const std::string& k : list) {
            if (k.empty() || k[0] == '\0' || k.size() == 1)
                t.keyboard.keys.push_back(k);
            else
                t.keyboard.type(k);
        }
    }
    // Enter through the twelve description fields.
    void toScaleForm() { t.keyboard.press(key::Enter, 12); }
    // Enter through both forms to the question.
    void toQuestion() { t.keyboard.press(key::Enter, 16); }

    ExitKey run() { return editPlotSettings(t.machine, {state, state.c4Correction, state.scaleSettings}); }
    void runUntilWaiting() { EXPECT_THROW(run(), std::logic_error); }

    int code(int row, int col) const { return static_cast<int>(screen.cell(row, col).code); }
    bool onDescriptionForm() const { return at(2, 27, 19) == "   PLOT DESCRIPTION"; }
    bool onScaleForm() const { return at(2, 27, 22) == "  PLOT SCALE SELECTION"; }
};

}  // namespace zyl::test
