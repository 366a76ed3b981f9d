#pragma once
// The inputs of the whole-process benchmarks, the same on every run: five
// datasets of 2000 numbers as a datafile and as comma-separated columns,
// and 999,999 numbers one a line for the condense.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace zyl::bench {

// Five datasets of 2000 values each, normal about 10 with different spreads,
// as the text the programs read: columns [k][i].
using LargeDatasets = std::array<std::array<std::string, 2000>, 5>;

inline LargeDatasets largeDatasets()
{
    LargeDatasets values;
    std::uint32_t seed = 12345;
    const auto uniform = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    char buffer[32];
    for (std::size_t k = 0; k < values.size(); ++k)
        for (std::string& value : values[k]) {
            const double u1 = uniform(), u2 = uniform();
            const double z = std::sqrt(-2 * std::log(1 - u1)) * std::cos(6.283185307 * u2);
            std::snprintf(buffer, sizeof buffer, "%.3f", 10 + (1.0 + 0.2 * static_cast<double>(k)) * z);
            value = buffer;
        }
    return values;
}

// The datasets as a datafile: limits 4 and 16 on a linear scale 0 to 20.
inline std::string largeDatafile(const LargeDatasets& datasets)
{
    std::string text = "ZYL V3.30\r\n";
    const char* labels[19] = {
        "PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",   "LSL:",     "USL:",
        "LEGEND #1:",  "LEGEND #2:",      "LEGEND #3:",      "LEGEND #4:",     "LEGEND #5:", "NOT USED", "NOT USED",
        "SCALE MIN:",  "SCALE MAX:",      "SCALE DEC PTS:",  "SCALE TYPE:",    "NOT USED"};
    const char* values[19] = {"LARGE", "",     "", "LENGTH", "QA", "4",  "16", "ONE", "TWO", "THREE",
                              "FOUR",  "FIVE", "", "",       "0",  "20", "1",  "LIN", ""};
    char buffer[64];
    for (int i = 0; i < 19; ++i) {
        std::snprintf(buffer, sizeof buffer, "%-19s", labels[i]);
        text += std::string(buffer) + values[i] + "\r\n";
    }
    for (std::size_t k = 0; k < datasets.size(); ++k) {
        std::snprintf(buffer, sizeof buffer, "DATASET #%zu:        %s\r\n 2000 = SAMPLE SIZE\r\n", k + 1,
                      values[7 + k]);
        text += buffer;
        for (const std::string& value : datasets[k])
            text += " " + value + " \r\n";
    }
    return text;
}

// The datasets as five columns of comma-separated values.
inline std::string largeCsv(const LargeDatasets& datasets)
{
    std::string text;
    for (std::size_t i = 0; i < datasets[0].size(); ++i)
        for (std::size_t k = 0; k < datasets.size(); ++k)
            text += datasets[k][i] + (k + 1 < datasets.size() ? "," : "\n");
    return text;
}

constexpr int normalCount = 999999;

// 999,999 numbers of a normal distribution about 50 with deviation 10, one
// a line with the decimals given (four make 9 MB), the same on every run: a
// fixed seed and the Box-Muller transform of mt19937, which the standard
// fixes. Each line goes to the sink as it is made.
template <typename Sink>
void normalCsvLines(int decimals, Sink&& sink)
{
    std::mt19937 random(20261224);
    const auto uniform = [&random] { return (static_cast<double>(random()) + 0.5) / 4294967296.0; };
    char line[32];
    for (int i = 0; i < normalCount; ++i) {
        const double z = std::sqrt(-2 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
        sink(line, std::snprintf(line, sizeof line, "%.*f\r\n", decimals, 50 + 10 * z));
    }
}

// A CSV source of `lines` numbers under the header "width", one a line,
// every thousandth of them NA.
inline bool writeCsvSource(const std::string& path, int lines, unsigned seed)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fputs("width\n", file);
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(10, 0.5);
    for (int i = 0; i < lines; ++i) {
        if (i % 1000 == 999)
            std::fputs("NA\n", file);
        else
            std::fprintf(file, "%.3f\n", normal(random));
    }
    return std::fclose(file) == 0;
}

}  // namespace zyl::bench
