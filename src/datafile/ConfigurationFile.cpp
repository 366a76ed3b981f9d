#include "datafile/ConfigurationFile.h"

#include <array>

#include "datafile/ItemStream.h"
#include "datafile/Settings.h"
#include "platform/Failure.h"

namespace zyl {

namespace {

// The built-in defaults, closed by the end mark 999.
constexpr std::array<std::string_view, 21> defaults{"Y", "3", "N", "LIN",  "1", "1", "1", "1", "2", "3",  "4",
                                                    "5", "6", "1", "LPT1", "N", "6", "N", "N", "N", "999"};
constexpr std::string_view endMark = "999";
constexpr int maxItems = 30;

// A value read from a hand-made file can hold what ends an item (a quoted
// comma or line end) or begin with what the reader skips; written bare it
// would read back as other values, shifting every later position. Such a
// value is written in quotes; every value the form stores is written bare.
bool readsBackAsItself(const std::string& value)
{
    return value.find_first_of(",\r\n") == std::string::npos &&
           (value.empty() || (value[0] != ' ' && value[0] != '\t' && value[0] != '"'));
}

}  // namespace

Configuration defaultConfiguration()
{
    Configuration c;
    for (int i = 1; i <= maxItems && static_cast<std::size_t>(i) <= defaults.size(); ++i) {
        const std::string_view item = defaults[static_cast<std::size_t>(i - 1)];
        if (item == endMark) {
            c[i].clear();
            break;
        }
        c[i] = item;
    }
    return c;
}

Configuration parseConfiguration(std::string_view text)
{
    Configuration c;
    ItemStream items(text);
    for (int i = 1; i <= maxItems && !items.atEnd(); ++i) {
        if (i > cfg::slots)
            throw Failure(FailureCode::SubscriptOutOfRange);
        c[i] = items.next();
    }
    return c;
}

std::string formatConfiguration(const Configuration& configuration)
{
    std::string out;
    for (int i = 1; i <= cfg::comparison; ++i)
        out += (readsBackAsItself(configuration[i]) ? configuration[i] : '"' + configuration[i] + '"') + "\r\n";
    return out;
}

Configuration loadConfiguration(FileSystem& files)
{
    return files.fileExists(configurationFileName) ? parseConfiguration(files.readFile(configurationFileName))
                                                   : defaultConfiguration();
}

void saveConfiguration(FileSystem& files, Configuration& configuration, const Configuration& values)
{
    files.replaceFile(configurationFileName, formatConfiguration(values));
    for (int i = 1; i <= cfg::comparison; ++i)
        configuration[i] = values[i];
}

bool c4CorrectionOf(const Configuration& configuration) { return readSettings(configuration).c4Correction; }

}  // namespace zyl
