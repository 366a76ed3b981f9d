#include "shell/BatchStats.h"

#include <memory>

#include "plotmodel/StatisticsBlock.h"
#include "plotmodel/StatisticsDocument.h"
#include "shell/BatchJob.h"
#include "shell/ProgramState.h"

namespace zyl {

namespace {

std::string rowsOf(ProgramState& state)
{
    PlotRecords records;
    std::string text;
    for (const std::string& line : statisticsLines(statisticsBlockOf(plotInputOf(state), records)))
        text += line + '\n';
    return text;
}

std::string documentOf(ProgramState& state, FiguresForm form, std::optional<double> target)
{
    PlotRecords records;
    PlotInput input = plotInputOf(state);
    input.header.target = target;
    PlotFigures figures(input, records);
    const PlotStatistics statistics = collectPlotStatistics(figures);
    if (form == FiguresForm::csv)
        return statisticsCsv(statistics);
    const StatisticsHeader header{state.currentDatafileName, figures.input.header, figures.limits, figures.sigmaScale(),
                                  state.c4Correction};
    return statisticsJson(header, statistics);
}

int stats(Machine& machine, const PlotSource& source, FiguresForm form, std::optional<double> target, std::ostream& out,
          std::ostream& err)
{
    auto state = std::make_unique<ProgramState>();
    if (const int status = prepareBatchPlot(machine, source, *state, err))
        return status;
    const std::string text = form == FiguresForm::rows ? rowsOf(*state) : documentOf(*state, form, target);
    out << text;
    return batchDone;
}

}  // namespace

int runBatchStats(Machine& machine, const PlotSource& source, FiguresForm form, std::optional<double> target,
                  std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return stats(machine, source, form, target, out, err); });
}

}  // namespace zyl
