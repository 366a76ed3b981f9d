// The scale worked out for a batch run: ten round steps that hold every
// number and the limits, with the decimals the step needs.
#include "plotmodel/AutomaticScale.h"

#include <gtest/gtest.h>

#include "plotmodel/ScaleChecks.h"
#include "support/FilledDataset.h"

namespace zyl {
namespace {

Datafile withNumbers(const std::vector<float>& values, const char* lsl = "", const char* usl = "")
{
    Datafile datafile;
    datafile.text(line::lsl) = lsl;
    datafile.text(line::usl) = usl;
    test::fillRawDataset(datafile.dataset(1), values);
    return datafile;
}

TEST(AutomaticScale, RoundStepsThatHoldTheNumbersAndLimits)
{
    struct Case {
        std::vector<float> values;
        const char *lsl, *usl;
        const char *minimum, *maximum, *decimals;
    };
    const Case cases[] = {
        {{9.7f, 10.4f, 10.1f}, "", "", "9.7", "10.7", "1"},  // step 0.1
        {{9.7f, 10.4f}, "9", "12", "9.0", "14.0", "1"},      // the limits widen it to step 0.5
        {{3, 47, 12}, "", "", "0", "50", "0"},               // step 5
        {{0, 100}, "", "", "0", "100", "0"},                 // exactly on the ends
        {{-2.5f, 1.5f}, "NONE", "", "-2.5", "2.5", "1"},     // NONE does not count; step 0.5
        {{1234, 1236}, "", "", "1234.0", "1236.0", "1"},     // step 0.2
        {{5, 5, 5}, "", "", "4.5", "5.5", "1"},              // one value sits inside
        {{0, 0}, "", "", "-1.0", "1.0", "1"},
    };
    for (const Case& c : cases) {
        const Datafile datafile = withNumbers(c.values, c.lsl, c.usl);
        const auto scale = automaticScale(datafile);
        ASSERT_TRUE(scale) << c.minimum;
        EXPECT_EQ(scale->minimum, c.minimum);
        EXPECT_EQ(scale->maximum, c.maximum);
        EXPECT_EQ(scale->decimals, c.decimals) << c.minimum;
    }
}

TEST(AutomaticScale, PassesTheFormsChecksAndLabelsRoundly)
{
    Datafile datafile = withNumbers({0.0123f, 0.0371f, 0.0266f}, "0.01", "0.04");
    ASSERT_TRUE(scaleLeftBlank(datafile));
    datafile.description = withAutomaticScale(datafile.description, *automaticScale(datafile));
    EXPECT_EQ(datafile.text(line::scaleType), "LIN");
    const PlotSettingsCheck check = checkPlotSettings(datafile);
    ASSERT_FALSE(check.refusal);
    const auto labels =
        previewLabels(check.settings.scaleMinimum, check.settings.scaleMaximum, check.settings.labelFormat);
    EXPECT_EQ(labels.front(), "0.010");
    EXPECT_EQ(labels[1], "0.015");  // ten steps of 0.005
    EXPECT_EQ(labels.back(), "0.060");
}

TEST(AutomaticScale, NothingWithoutNumbersOrBeyondTheField)
{
    EXPECT_FALSE(automaticScale(Datafile{}));
    EXPECT_FALSE(automaticScale(withNumbers({-123456789.0f, 1})));     // no 8-character text holds it
    EXPECT_FALSE(automaticScale(withNumbers({1e-7f, 2e-7f, 3e-7f})));  // 6 places write both ends as 0
    EXPECT_FALSE(automaticScale(withNumbers({1e20f, 3e20f})));
    Datafile given = withNumbers({1, 2});
    given.text(line::scaleMax) = "5";
    EXPECT_FALSE(scaleLeftBlank(given));
}

}  // namespace
}  // namespace zyl
