#pragma once
// The in-memory datafile: the plot description and five datasets.
// Indices are 1-based as the files and screens show them.
#include <array>
#include <string>

namespace zyl {

inline constexpr int datasetCount = 5;
inline constexpr int descriptionCount = 19;
inline constexpr int maxDatasetValues = 2000;

// Description line numbers.
namespace line {
inline constexpr int title = 1;
inline constexpr int description1 = 2;
inline constexpr int description2 = 3;
inline constexpr int scaleHeading = 4;
inline constexpr int userId = 5;
inline constexpr int lsl = 6;
inline constexpr int usl = 7;
inline constexpr int legend1 = 8;  // legend of dataset k is line k + 7
inline constexpr int scaleMin = 15;
inline constexpr int scaleMax = 16;
inline constexpr int scaleDecimals = 17;
inline constexpr int scaleType = 18;
}  // namespace line

struct Dataset {
    int count = 0;
    std::array<float, maxDatasetValues + 1> values{};  // values[1..count]
    double sum = 0;
    double sumOfSquares = 0;
    // The sums of the deviations from the dataset's first number and of
    // their squares, from which the variance keeps its digits however far
    // the numbers lie from 0 (datafile/DatasetSums.h).
    double shift = 0;
    double shiftedSum = 0;
    double shiftedSquares = 0;
    bool shifted = false;
    double average = 0;
    double variance = 0;
    double standardDeviation = 0;
    float minimum = 1e35f;
    float maximum = -1e35f;
    float totalFrequency = 0;
    float loadedMaximum = -1e35f;

    float& value(int i) { return values[static_cast<std::size_t>(i)]; }
    float value(int i) const { return values[static_cast<std::size_t>(i)]; }
};

// The description lines of a datafile, [1..19].
using DescriptionLines = std::array<std::string, descriptionCount + 1>;

struct Datafile {
    DescriptionLines description{};                    // [1..19]
    std::array<Dataset, datasetCount + 1> datasets{};  // [1..5]

    std::string& text(int i) { return description[static_cast<std::size_t>(i)]; }
    const std::string& text(int i) const { return description[static_cast<std::size_t>(i)]; }
    Dataset& dataset(int k) { return datasets[static_cast<std::size_t>(k)]; }
    const Dataset& dataset(int k) const { return datasets[static_cast<std::size_t>(k)]; }
    const std::string& legend(int k) const { return text(k + 7); }
    // A legend that begins with "%" marks a frequency dataset.
    bool isFrequency(int k) const { return !legend(k).empty() && legend(k)[0] == '%'; }
};

}  // namespace zyl
