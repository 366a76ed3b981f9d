#pragma once
// The figures of a plot as a JSON document and as comma-separated rows, for
// dashboards and reports. Every number is written in the shortest form that
// reads back to the value the program holds (a single-precision figure as
// the single, a double in full), never as the screen's rounded text; a
// figure the program does not compute is null (an empty field in the rows).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plotmodel/PlotStatistics.h"

namespace zyl {

// What the document says of the plot beside its figures.
struct StatisticsHeader {
    std::string datafile;  // the name the plot shows after "FILE: "
    const PlotHeader& header;
    const PlotLimits& limits;
    int sigmaScale = 3;
    bool c4Correction = false;
};

// One JSON document, ended by a line end; its `provenance` first when one
// is given (plotmodel/ProvenanceDocument.h).
// One dataset's object as the JSON document writes it (without `fits`).
nlohmann::ordered_json datasetObject(const DatasetStatistics& s);

std::string statisticsJson(const StatisticsHeader& header, const PlotStatistics& statistics,
                           const nlohmann::ordered_json& provenance = nullptr);

// A header line and one row per dataset, each line ended by LF; a text
// with a comma, quote or line end in double quotes.
std::string statisticsCsv(const PlotStatistics& statistics);

// A value as a field of the comma-separated rows: empty for null, a text
// in quotes when it holds a comma, a quote or a line end.
std::string csvField(const nlohmann::ordered_json& value);

}  // namespace zyl
