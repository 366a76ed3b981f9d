/*
 * Records the options for data that are not normal in the NonNormalChoice of the CommandLine. Each
 * option sets its own part as it is parsed and throws invalid_argument for a value it cannot take.
 * Whether the parts go together is left to checkNonNormalChoice, which needs the complete choice
 * because options may come in any order.
 */
#include "shell/BatchDistribution.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

// One list serves both the error message and the offered values. It is built once and holds views,
// so the text behind distributionText must live as long as the program.
const std::vector<std::string_view>& distributionChoices()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const DistributionName name : distributionNames())
            all.push_back(distributionText(name));
        all.push_back("best");
        return all;
    }();
    return names;
}

void chooseDistribution(CommandLine& cl, const std::string& value)
{
    NonNormalChoice& choice = cl.analysis.capability.nonNormal;
    if (value == "best") {
        // Only the flag is set; no distribution is named at this point.
        choice.best = true;
    } else if (const auto name = distributionNamed(value)) {
        choice.distribution = name;
    } else {
        throw std::invalid_argument(notOneOf("--distribution", distributionChoices(), value));
    }
}

std::vector<std::string> distributionOffers() { return {distributionChoices().begin(), distributionChoices().end()}; }

void chooseBoxCox(CommandLine& cl, const std::string& value)
{
    NonNormalChoice& choice = cl.analysis.capability.nonNormal;
    choice.boxCox = true;
    // With auto the choice holds no lambda from this option, only the boxCox flag set above.
    if (value == "auto")
        return;
    const LeadingNumber number = leadingNumber(value);
    const auto lambda = doubleInRange(value);
    // The number must fill the whole trimmed text: "0.5x" starts with a number of 3 characters but
    // has 4, and is refused. Both -5 and 5 are accepted; the negated comparison also refuses a
    // NaN, for which every comparison is false.
    if (!number.found || number.text.size() != trim(value).size() || !lambda || !(std::abs(*lambda) <= 5))
        throw std::invalid_argument("--boxcox takes auto or a lambda from -5 to 5, not \"" + value + "\"");
    choice.boxCoxLambda = *lambda;
}

}  // namespace

const OptionGroup& distributionOptions()
{
    static const OptionGroup group{
        "distribution",
        "",
        "capability of data that are not normal",
        {
            valueOption("--distribution", "NAME|best",
                        "the distribution fitted by maximum likelihood (normal, lognormal, lognormal3, weibull, "
                        "weibull3, gamma, gamma3, exponential, exponential2, sev, lev, logistic, loglogistic), its "
                        "Pp and Ppk by the percentile method; best: the one with the smallest Anderson-Darling "
                        "statistic",
                        chooseDistribution, distributionOffers()),
            switchOption("--fit-all", "the identification table: every distribution fitted and ranked",
                         [](CommandLine& cl, const std::string&) { cl.analysis.capability.nonNormal.fitAll = true; }),
            valueOption("--boxcox", "auto|LAMBDA",
                        "the normal figures of the Box-Cox transformed values; lambda by maximum likelihood",
                        chooseBoxCox, {"auto"}),
            switchOption("--johnson", "the normal figures of the Johnson transformed values (Slifker and Shapiro)",
                         [](CommandLine& cl, const std::string&) { cl.analysis.capability.nonNormal.johnson = true; }),
        }};
    return group;
}

void checkNonNormalChoice(const NonNormalChoice& choice)
{
    // A named distribution and best count as one kind. For example, --distribution weibull with
    // --johnson gives 1 + 0 + 1 = 2 and is refused.
    const int kinds = (choice.distribution || choice.best) + choice.boxCox + choice.johnson;
    if (kinds > 1)
        throw std::invalid_argument("--distribution, --boxcox and --johnson exclude each other");
    // --fit-all is not counted as a kind, so it may stand alone or beside --distribution.
    if (choice.fitAll && (choice.boxCox || choice.johnson))
        throw std::invalid_argument("--fit-all fits the values themselves: leave out --boxcox and --johnson");
}

}  // namespace zyl
