/*
 * Prepares a run of the analysis from a plot source and defines the command line options that
 * steer it. The preparation works on one datafile in place: header options go over its
 * description, a blank scale is filled in, the settings are checked, and the standard deviations
 * are added last. Each step relies on the description the one before it left. A step that fails
 * writes its message to the error stream and its status ends the preparation. The option groups
 * only record values on the CommandLine.
 */
#include "shell/AnalysisJob.h"

#include <stdexcept>

#include "datafile/ConfigurationFile.h"
#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "plotmodel/AutomaticScale.h"
#include "plotmodel/ScaleChecks.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"
#include "stats/ScaleTransform.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

// Throws std::invalid_argument instead of returning a status, since it runs inside an option's
// handler.
double parseTarget(const std::string& value)
{
    const LeadingNumber number = leadingNumber(value);
    const auto target = storableNumber(value);
    // The number has to fill the whole trimmed value: for "5x" a leading number "5" has 1
    // character against 2, so the value is refused.
    if (!number.found || number.text.size() != trim(value).size() || !target)
        throw std::invalid_argument("--target must be a number, not \"" + value + "\"");
    return *target;
}

// The scale types as the command line offers them, in lower case.
std::vector<std::string> scaleOffers()
{
    std::vector<std::string> offers;
    for (const std::string_view name : scaleTypeNames) {
        std::string lower(name);
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        offers.push_back(lower);
    }
    return offers;
}

// Built from the same list that headerOptions() offers as values, so the help and the accepted
// names agree; offers "a" and "b" give "a|b".
std::string scalePlaceholder()
{
    std::string placeholder;
    for (const std::string& name : scaleOffers())
        placeholder += (placeholder.empty() ? "" : "|") + name;
    return placeholder;
}

// Returns the status as well, so that a caller can write the message and leave in one statement.
int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return batchRefused;
}

// The box's lines as one line of text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const auto& line : lines) {
        // Trimmed lines are joined by one blank and empty ones dropped: "A ", "" and " B" give "A
        // B".
        const std::string t = trim(line);
        if (!t.empty())
            joined += (joined.empty() ? "" : " ") + t;
    }
    return joined;
}

// The scale worked out when the datafile leaves it blank, and the note
// saying so; false (after the refusal's line) for numbers no scale of the
// form's fields writes.
bool takeAutomaticScale(Datafile& datafile, std::vector<std::string>& notes, std::ostream& err)
{
    // A scale the datafile already has is kept, and no note is made.
    if (!scaleLeftBlank(datafile))
        return true;
    const auto scale = automaticScale(datafile);
    if (!scale) {
        // Separates the two reasons for having no scale: no dataset holds a value, or there are
        // values that no scale fits. One dataset with a count above 0 is enough for the second.
        bool numbers = false;
        for (int k = 1; k <= datasetCount; ++k)
            numbers = numbers || datafile.dataset(k).count > 0;
        if (!numbers)
            return true;  // the checks below refuse the blank scale
        refuse(err, "zyl: no scale of 8 characters and 7 digits holds these numbers with round labels: give "
                    "--min and --max");
        return false;
    }
    // Written into the description, so that the checks and the plot header read it like a scale
    // the user gave.
    datafile.description = withAutomaticScale(datafile.description, *scale);
    // Read only after the new description is in place, so the note names the decimals that were
    // worked out and not the blank field.
    const std::string decimals = trim(datafile.text(line::scaleDecimals));
    notes.push_back("scale " + scale->minimum + " to " + scale->maximum + ", " + decimals +
                    (decimals == "1" ? " decimal place, " : " decimal places, ") +
                    trim(datafile.text(line::scaleType)) + ", worked out from the numbers");
    return true;
}

// Fills the job step by step and returns batchDone, or the status of the step that failed. After a
// failure the job is only partly filled, and prepareAnalysisJob() discards it.
int prepare(Machine& machine, const PlotSource& source, AnalysisJob& job, std::ostream& err)
{
    Datafile& datafile = job.datafile;
    // Any status other than 0 ends the preparation here; the error stream was handed on to the
    // reader for its message.
    if (const int status = readPlotSource(machine, source, datafile, job.csv, err))
        return status;
    // Applied before the scale is looked at, so that limits given as options count when deciding
    // whether the scale is blank.
    const HeaderLines header = applyHeaderOptions(source.header, datafile.description);
    if (header.refusal)
        return refuse(err, "zyl: " + *header.refusal);
    datafile.description = header.lines;
    job.name = upperCase(sourceStem(source.name));
    job.configuration = loadConfiguration(machine.files);
    const Configuration& configuration = job.configuration;
    job.c4Correction = c4CorrectionOf(configuration);

    // The notes of reading the source come first, and the one about the scale is added behind
    // them.
    job.notes = job.csv.notes;
    // Has to run before checkPlotSettings(), which refuses a scale that is still blank.
    if (!takeAutomaticScale(datafile, job.notes, err))
        return batchRefused;
    const PlotSettingsCheck check = checkPlotSettings(datafile);
    // The description that comes back from the check replaces the old one; readPlotHeader() below
    // reads it together with the settings from the same check.
    datafile.description = check.description;
    if (check.refusal)
        return refuse(err, "zyl: " + joinLines(check.refusal->lines));

    // Chosen only after the source and settings have passed, so a bad datafile is reported ahead
    // of a missing graphics mode.
    const std::optional<GraphicsChoice> graphics = chooseGraphicsMode(machine.screen, false);
    if (!graphics) {
        // As in a session: the program cannot start, which is no refusal.
        err << requiresEgaMessage << '\n';
        return batchFailed;
    }
    job.graphics = *graphics;
    job.header = readPlotHeader(datafile, check.settings);
    job.settings = readSettings(configuration);
    // The summary under the main menu computes the deviations before every plot.
    datafile = withStandardDeviations(datafile, job.c4Correction);
    return batchDone;
}

}  // namespace

PreparedJob prepareAnalysisJob(Machine& machine, const PlotSource& source, std::ostream& err)
{
    // The job exists from the start so that prepare() can fill it in place. On return it is null
    // whenever the status is not batchDone, so callers must look at the status before using it.
    PreparedJob prepared{0, std::make_unique<AnalysisJob>()};
    prepared.status = prepare(machine, source, *prepared.job, err);
    if (prepared.status != batchDone)
        prepared.job.reset();
    return prepared;
}

void tellNotes(const AnalysisJob& job, std::ostream& out, std::ostream& err)
{
    // Flushing puts the results ahead of the notes when both streams go to one place. When the
    // output could not be written, the notes are left out.
    if (!out.flush())
        return;
    for (const std::string& note : job.notes)
        err << "zyl: " << note << '\n';
}

PlotInput plotInputOf(const AnalysisJob& job)
{
    // The values are matched to the fields of PlotInput by position, so the order here must follow
    // its declaration; the last one is left at its default.
    return {job.datafile,
            job.name,
            job.header,
            job.settings,
            job.c4Correction,
            job.graphics.graphicsMode,
            job.graphics.colourDisplay,
            {}};
}

// The group is built on the first call and the same object is returned after that. The handlers
// store the text as typed, without checking it. Each description is added to a list, while the
// other options overwrite their field.
const OptionGroup& headerOptions()
{
    static const OptionGroup group{
        "header",
        "HEADER",
        "the header of the plot for this run only, checked as its forms check it; the datafile is not written",
        {
            valueOption(headerOption::title, "TEXT", "the title of the plot",
                        [](CommandLine& cl, const std::string& v) { cl.header.title = v; }),
            valueOption(headerOption::description, "TEXT", "a line of description (up to twice)",
                        [](CommandLine& cl, const std::string& v) { cl.header.description.push_back(v); }),
            valueOption(headerOption::heading, "TEXT", "the heading of the measurement axis",
                        [](CommandLine& cl, const std::string& v) { cl.header.heading = v; }),
            valueOption(headerOption::user, "TEXT", "the user's line",
                        [](CommandLine& cl, const std::string& v) { cl.header.user = v; }),
            valueOption(headerOption::lsl, "X|NONE", "the lower specification limit",
                        [](CommandLine& cl, const std::string& v) { cl.header.lsl = v; }, {"NONE"}),
            valueOption(headerOption::usl, "X|NONE", "the upper specification limit",
                        [](CommandLine& cl, const std::string& v) { cl.header.usl = v; }, {"NONE"}),
            valueOption(headerOption::minimum, "X", "the lowest value of the scale",
                        [](CommandLine& cl, const std::string& v) { cl.header.minimum = v; }),
            valueOption(headerOption::maximum, "X", "the highest value of the scale",
                        [](CommandLine& cl, const std::string& v) { cl.header.maximum = v; }),
            valueOption(headerOption::decimals, "D", "the decimal places of the scale's labels (0 to 9)",
                        [](CommandLine& cl, const std::string& v) { cl.header.decimals = v; },
                        {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
            valueOption(
                headerOption::scale, scalePlaceholder(), "the type of the scale, in any case; left blank, worked out",
                [](CommandLine& cl, const std::string& v) { cl.header.scale = v; }, scaleOffers()),
        }};
    return group;
}

// Unlike the header options, several of these convert their value in the handler, so a bad
// --target throws while the options are being read. --confidence goes through std::stoi, so the
// entries of confidenceLevels must begin with a number.
const OptionGroup& analysisOptions()
{
    static const OptionGroup group{
        "analysis",
        "",
        "the figures beyond the plot's",
        {
            valueOption("--target", "T", "the target of Cpm",
                        [](CommandLine& cl, const std::string& v) { cl.analysis.target = parseTarget(v); }),
            valueOption(
                "--subgroup", "N", "the values in consecutive subgroups of N",
                [](CommandLine& cl, const std::string& v) { cl.analysis.capability.subgroup = parseSubgroupSize(v); }),
            valueOption("--subgroup-column", "NAME",
                        "the subgroups from column NAME of a comma-separated SOURCE: a new one where its number "
                        "changes",
                        [](CommandLine& cl, const std::string& v) { cl.analysis.capability.subgroupColumn = v; }),
            choiceOption(
                "--within", withinMethodNames, "how sigma within is estimated",
                [](CommandLine& cl, const std::string& v) { cl.analysis.capability.within = withinMethodNamed(v); }),
            choiceOption(
                "--confidence", confidenceLevels, "the level of the intervals",
                [](CommandLine& cl, const std::string& v) { cl.analysis.capability.confidence = std::stoi(v); }),
            valueOption("--require", "FIGURE>=VALUE",
                        "a figure of the capability object against a number (>=, >, <=, <), e.g. cpk_lower>=1.33, "
                        "that each dataset must meet (status 3 otherwise); repeatable",
                        [](CommandLine& cl, const std::string& v) {
                            // Each --require is added to the list, so a repeated option adds a
                            // condition and does not replace the earlier one.
                            cl.analysis.capability.requirements.push_back(parseRequirementOption(v));
                        }),
            valueOption("--min-n", "N", "the fewest values a dataset must have (status 3 otherwise; default 25)",
                        [](CommandLine& cl, const std::string& v) {
                            // Set only when the option is given; otherwise the field keeps the
                            // value it began with.
                            cl.analysis.capability.minimumCount = parseMinimumCount(v);
                        }),
            valueOption(
                "--rules", "1,2,5", "the tests for special causes of the control chart (default 1 to 8)",
                [](CommandLine& cl, const std::string& v) { cl.analysis.capability.rules = parseRulesOption(v); }),
        }};
    return group;
}

}  // namespace zyl
