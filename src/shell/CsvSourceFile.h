#pragma once
// A comma-separated SOURCE of a batch verb (a .csv file of the working
// folder, or standard input for "-") read into the plot's datafile by the
// CSV source reader (datafile/CsvSource.h), with what the command line
// says of its separator, decimal comma, header, columns and missing cells.
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "datafile/CsvSource.h"
#include "datafile/Datafile.h"
#include "platform/Machine.h"

namespace zyl {

// What a run learns of the source besides its datafile.
struct CsvSourceFacts {
    std::array<std::uint64_t, datasetCount> missing{};  // cells left out, by column
    // For standard error, once the run has succeeded: the numbers a
    // datafile could not keep.
    std::vector<std::string> notes;
};

// The name a refusal gives the source: "standard input" for "-".
std::string shownSourceName(const std::string& name);

// The source to read: standard input for "-", else the file of the
// working folder; null after the refusal's line on err when there is none.
std::unique_ptr<FileReader> openCsvSource(Machine& machine, const std::string& name, std::istream* standardInput,
                                          std::ostream& err);

// 0 with the datafile filled (its statistics as loaded), else 2 after the
// refusal's one line on err: no such file, a cell the reader refuses
// ("zyl: m.csv:4:7: ..."), or no number at all. Every number read, also
// those the datafile cannot keep, goes to everyValue too when one is given
// (whatever it kept is to be thrown away after a refusal).
int readCsvSourceFile(Machine& machine, const std::string& name, std::istream* standardInput,
                      const CsvSourceRules& rules, Datafile& into, CsvSourceFacts& facts, std::ostream& err,
                      CsvValueSink* everyValue = nullptr);

}  // namespace zyl
