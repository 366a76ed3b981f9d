#pragma once
// A datafile text as the writer stores it, made of given descriptions and
// datasets: for the tests that read stored files.
#include <array>
#include <string>
#include <vector>

#include "datafile/DatafileFormat.h"
#include "datafile/NumberForm.h"

namespace zyl::test {

struct StoredDataset {
    std::string title;
    std::vector<float> values;
};

inline std::string storedDatafile(const std::array<std::string, 20>& description,
                                  const std::array<StoredDataset, 5>& datasets)
{
    std::string text = std::string(datafileHeader) + "\r\n";
    for (int i = 1; i <= 19; ++i)
        text += descriptionLabel(i) + description[static_cast<std::size_t>(i)] + "\r\n";
    for (const StoredDataset& d : datasets) {
        text += d.title + "\r\n" + numberFormInteger(static_cast<long long>(d.values.size())) + "= SAMPLE SIZE\r\n";
        for (float v : d.values)
            text += numberFormSingle(v) + "\r\n";
    }
    return text;
}

// The values first, first + 1, ... as a dataset of n.
inline std::vector<float> countingValues(int n, float first = 1)
{
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(first + static_cast<float>(i));
    return values;
}

}  // namespace zyl::test
