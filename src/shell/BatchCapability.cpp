/*
 * Turns a datafile or CSV source into one sample per dataset and adds capability figures, a
 * control chart and a verdict to the plot's statistics, after reading and checking the options
 * that steer this. Samples and statistics meet by dataset number, so slot 0 of the samples stays
 * unused. addCapability needs the samples and limits made beforehand, and reportVerdicts reads the
 * verdicts it leaves. A bad option is thrown as std::invalid_argument, while an unmet requirement
 * is a line on err and a status.
 */
#include "shell/BatchCapability.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "stats/WeightedSample.h"

namespace zyl {

namespace {

// A whole number of at least `lowest`, as typed.
std::optional<std::size_t> count(const std::string& text, std::size_t lowest)
{
    // Nine digits at most fit any unsigned long, so std::stoul cannot overflow, and digits alone
    // shut out signs, blanks and decimals. "007" is taken as 7, "+5" is refused.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t n = std::stoul(text);
    return n >= lowest ? std::optional(n) : std::nullopt;
}

// given is a float and may have lost digits of the typed limit, so the header's line is read again
// at double precision and the float serves only when that yields nothing. Without limitsGiven
// neither is used.
std::optional<double> limitOf(const std::string& line, const std::optional<float>& given, bool limitsGiven)
{
    if (!given || !limitsGiven)
        return std::nullopt;
    return doubleInRange(line).value_or(*given);
}

// Consecutive subgroups of `every` values, the last one shorter when they
// do not divide n, and left out when it would hold one value among larger
// ones.
std::vector<std::size_t> chartSubgroups(std::size_t n, std::size_t every)
{
    if (every <= 1)
        return {};
    // With n = 23 and every = 5 this gives 5, 5, 5, 5, 3; with n = 21 the remainder is 1 and only
    // the four full subgroups stay.
    std::vector<std::size_t> sizes(n / every, every);
    if (n % every > 1)
        sizes.push_back(n % every);
    return sizes;
}

}  // namespace

// A size of 1 is accepted and means no subgroups: checkCapabilityOptions and chartSubgroups count
// only larger sizes as subgrouping.
std::size_t parseSubgroupSize(const std::string& text)
{
    if (const auto n = count(text, 1))
        return *n;
    throw std::invalid_argument("--subgroup must be a whole number of 1 or more, not \"" + text + "\"");
}

CapabilityRequirement parseRequirementOption(const std::string& text)
{
    auto parsed = parseRequirement(text);
    if (auto* why = std::get_if<std::string>(&parsed))
        throw std::invalid_argument(*why);
    return std::get<CapabilityRequirement>(parsed);
}

std::size_t parseMinimumCount(const std::string& text)
{
    if (const auto n = count(text, 0))
        return *n;
    throw std::invalid_argument("--min-n must be a whole number, not \"" + text + "\"");
}

std::vector<int> parseRulesOption(const std::string& text)
{
    std::vector<int> rules;
    std::size_t start = 0;
    // The <= gives a trailing comma one more pass: in "1,2," start reaches 4, the length, and the
    // empty item there is refused, as is an empty text. After a last item start is one past the
    // length, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        if (item.size() != 1 || item[0] < '1' || item[0] > '8')
            throw std::invalid_argument("--rules takes tests 1 to 8 separated by commas, as 1,2,5, not \"" + text +
                                        "\"");
        rules.push_back(item[0] - '0');
        start = comma + 1;
    }
    // std::unique drops only neighbours, so the sort has to come first: "5,1,5" becomes 1, 5.
    std::sort(rules.begin(), rules.end());
    rules.erase(std::unique(rules.begin(), rules.end()), rules.end());
    return rules;
}

void checkCapabilityOptions(const CapabilityOptions& options)
{
    const bool subgroups = options.subgroupColumn || options.subgroup.value_or(1) > 1;
    if (options.subgroup && options.subgroupColumn)
        throw std::invalid_argument("--subgroup and --subgroup-column exclude each other");
    if (!options.within)
        return;
    const std::string name(withinMethodName(*options.within));
    if (singleValueMethod(*options.within) && subgroups)
        throw std::invalid_argument("--within " + name +
                                    " is for single values: leave out --subgroup or use pooled, "
                                    "rbar or sbar");
    if (!singleValueMethod(*options.within) && !subgroups)
        throw std::invalid_argument("--within " + name +
                                    " needs subgroups: --subgroup N (2 or more) or "
                                    "--subgroup-column NAME");
    // Only a size typed with --subgroup can be tested here; with a subgroup column value_or(0)
    // lets the options pass, as the sizes depend on the data.
    if (*options.within == WithinMethod::rBar && options.subgroup.value_or(0) > maxRangeSubgroup)
        throw std::invalid_argument("--within rbar takes subgroups of at most " + std::to_string(maxRangeSubgroup) +
                                    " values; use pooled or sbar");
}

CapabilitySamples capabilitySamples(const Datafile& datafile)
{
    CapabilitySamples samples;
    for (int k = 1; k <= datasetCount; ++k) {
        const Dataset& d = datafile.dataset(k);
        CapabilitySample sample;
        if (datafile.isFrequency(k)) {
            const auto expanded = expandedSample(weightedSample(datafile, k));
            // A frequency dataset that cannot be expanded gets no sample and is skipped by
            // addCapability, while a raw dataset without values still gets an empty one.
            if (!expanded)
                continue;
            // The mid-points are singles of the datafile, read as it writes them.
            for (const double midPoint : *expanded)
                sample.values.push(shortestDouble(static_cast<float>(midPoint)));
            sample.measuredOrder = false;
        } else {
            // A single widened directly would bring its binary error along, 0.1 becoming about
            // 0.1000000015; through its shortest decimal it is 0.1 again.
            for (int i = 1; i <= d.count; ++i)
                sample.values.push(shortestDouble(d.value(i)));
        }
        samples[static_cast<std::size_t>(k)] = std::move(sample);
    }
    return samples;
}

// Starts from the datafile's samples, so frequency datasets keep their repeated mid-points and
// only raw ones, told by measuredOrder, have their values replaced. missing counts from 0 where
// the samples count from 1.
CapabilitySamples capabilitySamples(const Datafile& datafile, CsvColumnValues& everyValue,
                                    const std::array<std::uint64_t, datasetCount>& missing)
{
    CapabilitySamples samples = capabilitySamples(datafile);
    for (int k = 1; k <= datasetCount; ++k) {
        std::optional<CapabilitySample>& sample = samples[static_cast<std::size_t>(k)];
        if (k == everyValue.subgroupColumn()) {
            sample.reset();
            continue;
        }
        if (!sample || !sample->measuredOrder)
            continue;
        sample->values = everyValue.take(k);
        sample->subgroupSizes = everyValue.subgroupSizes(k);
        sample->missing = missing[static_cast<std::size_t>(k - 1)] + everyValue.leftOut(k);
    }
    return samples;
}

CapabilityLimits capabilityLimits(const Datafile& lines, const PlotHeader& header)
{
    const bool given = header.limitsGiven();
    return {limitOf(lines.text(line::lsl), header.lsl, given), limitOf(lines.text(line::usl), header.usl, given),
            header.target};
}

void addCapability(PlotStatistics& statistics, const CapabilitySamples& samples, const CapabilityLimits& limits,
                   const CapabilityOptions& options)
{
    for (DatasetStatistics& s : statistics.datasets) {
        const std::optional<CapabilitySample>& sample = samples[static_cast<std::size_t>(s.number)];
        if (!sample)
            continue;
        CapabilityRequest request{limits,
                                  {options.subgroup.value_or(1), sample->subgroupSizes},
                                  options.within,
                                  options.confidence,
                                  sample->measuredOrder};
        const std::span<const double> values = sample->values.numbers();
        s.capability = nonNormalAnalysis(values, sample->missing, request, options.nonNormal);
        // Sizes from a subgroup column go before --subgroup. Without a column chartSubgroups cuts
        // the values up, and its empty result for a size of 1 stands for no subgroups.
        if (sample->measuredOrder)
            s.control =
                controlChart(values,
                             sample->subgroupSizes.empty() ? chartSubgroups(values.size(), options.subgroup.value_or(1))
                                                           : sample->subgroupSizes,
                             options.rules);
        // The verdict dereferences s.capability, so it must follow the analysis that sets it.
        if (!options.requirements.empty())
            s.verdict = judgeCapability(*s.capability, options.requirements, options.minimumCount);
    }
}

// A verdict other than pass, an insufficient one included, raises the status, and datasets that
// pass later do not lower it again. Datasets without a verdict are passed over.
int reportVerdicts(const PlotStatistics& statistics, std::ostream& err)
{
    int status = 0;
    for (const DatasetStatistics& s : statistics.datasets) {
        if (!s.verdict || s.verdict->verdict == Verdict::pass)
            continue;
        err << "zyl: dataset " << s.number << (s.legend.empty() ? "" : " (" + s.legend + ")") << ": "
            << verdictName(s.verdict->verdict) << ": " << s.verdict->reason << '\n';
        status = batchRequirementsUnmet;
    }
    return status;
}

}  // namespace zyl
