/*
 * Feeds a comma-separated source through readCsvSource into a datafile and, on request, into a
 * second sink at the same time. openCsvSource turns the name into a FileReader, which is either a
 * wrapper round the given stream or a file of the working folder. The numbers then go to a
 * CsvDatafile, directly or by way of BothSinks. The datafile is finished and the facts are filled
 * in only after a read that found at least one number, so a refusal leaves facts as the caller
 * passed it.
 */
#include "shell/CsvSourceFile.h"

#include <memory>
#include <optional>

#include "datafile/CsvDatafile.h"
#include "datafile/FileChecks.h"
#include "shell/BatchJob.h"

namespace zyl {

namespace {

// Standard input as a file read piece by piece.
class InputReader : public FileReader {
public:
    explicit InputReader(std::istream& in) : in_(in) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        in_.read(buffer, static_cast<std::streamsize>(size));
        // A short last piece reports its true length, and a read at the end of the input gives 0.
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    // Borrowed, not owned: the stream must outlive the reader.
    std::istream& in_;
};

// The numbers to the datafile and to a second sink.
class BothSinks : public CsvValueSink {
public:
    BothSinks(CsvValueSink& first, CsvValueSink& second) : first_(first), second_(second) {}
    void begin(const CsvSourceLayout& layout) override
    {
        first_.begin(layout);
        second_.begin(layout);
    }
    void value(int column, const CsvNumber& number) override
    {
        first_.value(column, number);
        second_.value(column, number);
    }

private:
    CsvValueSink& first_;
    CsvValueSink& second_;
};

}  // namespace

std::string shownSourceName(const std::string& name) { return name == "-" ? "standard input" : name; }

std::unique_ptr<FileReader> openCsvSource(Machine& machine, const std::string& name, std::istream* standardInput,
                                          std::ostream& err)
{
    // The pointer is dereferenced untested, so a caller that passes "-" must pass a stream with
    // it.
    if (name == "-")
        return std::make_unique<InputReader>(*standardInput);
    if (!isReadableFile(machine.files, name)) {
        err << "zyl: no file " << name << " in the working folder\n";
        return nullptr;
    }
    return machine.files.openForReading(name);
}

int readCsvSourceFile(Machine& machine, const std::string& name, std::istream* standardInput,
                      const CsvSourceRules& rules, Datafile& into, CsvSourceFacts& facts, std::ostream& err,
                      CsvValueSink* everyValue)
{
    const std::unique_ptr<FileReader> file = openCsvSource(machine, name, standardInput, err);
    if (!file)
        return batchRefused;
    CsvDatafile datafile(into);
    std::optional<BothSinks> both;
    if (everyValue)
        both.emplace(datafile, *everyValue);
    // The cast gives both arms of the conditional the sink base as their common type.
    const auto read = readCsvSource(*file, rules, both ? static_cast<CsvValueSink&>(*both) : datafile);
    if (const auto* refusal = std::get_if<CsvSourceRefusal>(&read)) {
        err << "zyl: " << refusalLine(shownSourceName(name), *refusal) << '\n';
        return batchRefused;
    }
    const CsvSourceSummary& summary = std::get<CsvSourceSummary>(read);
    std::uint64_t numbers = 0;
    for (const CsvColumnCount& count : summary.counts)
        numbers += count.numbers;
    // The sum runs over the columns, so a column without numbers is accepted as long as another
    // has one.
    if (numbers == 0) {
        err << "zyl: " << shownSourceName(name) << " holds no number\n";
        return batchRefused;
    }
    datafile.finish();
    // Notes are appended below and only the columns of this source are set, so anything left from
    // an earlier use has to go first.
    facts = {};
    for (int k = 1; k <= summary.layout.columns; ++k) {
        const std::uint64_t leftOut = datafile.leftOut(k);
        facts.missing[static_cast<std::size_t>(k - 1)] = summary.counts[static_cast<std::size_t>(k - 1)].missing;
        if (leftOut > 0)
            facts.notes.push_back("dataset " + std::to_string(k) + " keeps the first " +
                                  std::to_string(maxDatasetValues) + " of " +
                                  std::to_string(leftOut + maxDatasetValues) + " numbers, as many as a datafile holds");
    }
    return batchDone;
}

}  // namespace zyl
