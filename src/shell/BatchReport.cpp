#include "shell/BatchReport.h"

#include <sstream>

#include "datafile/FieldText.h"
#include "output/DocumentInformation.h"
#include "output/HpglStream.h"
#include "output/ReportHtml.h"
#include "output/ReportPage.h"
#include "platform/ContentDigest.h"
#include "shell/BatchPictures.h"
#include "shell/BatchPlot.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

// The dataset's figures as the page reads them.
ReportDataset reportDataset(const DatasetStatistics& s, const AnalysedJob& analysed, const ReportRequest& request)
{
    const auto& sample = analysed.samples[static_cast<std::size_t>(s.number)];
    return {s.number,
            s.legend,
            sample ? sample->values.numbers() : std::span<const double>(),
            capabilityLimits(analysed.job->datafile, analysed.figures->input.header),
            *s.capability,
            s.control,
            s.andersonDarling,
            request.analysis.capability.requirements,
            &s};
}

ReportHeader reportHeader(Machine& machine, const AnalysedJob& analysed, const std::string& source,
                          const Provenance& provenance)
{
    const PlotHeader& h = analysed.figures->input.header;
    return {trim(h.title),
            h.description1,
            h.description2,
            h.scaleHeading,
            h.userId,
            machine.clock.date() + " " + machine.clock.time(),
            source,
            provenance.sourceSha256,
            provenanceProgram(provenance),
            provenanceFooter(provenance)};
}

// The bytes of the source as its file holds them; nothing where it cannot be read again.
std::optional<std::string> sourceBytes(Machine& machine, const std::string& name)
{
    try {
        if (!isCsvSource(name))
            return machine.files.readFile(fileNameOf(name));
        std::unique_ptr<FileReader> reader = machine.files.openHostFile(name);
        std::string bytes;
        char buffer[65536];
        for (std::size_t got; (got = reader->read(buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        return bytes;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

const OptionGroup& reportOptions()
{
    static const OptionGroup group{
        "report",
        "",
        "the report as one HTML file beside or instead of the pages",
        {
            valueOption("--html", "FILE", "one HTML file that prints a page a dataset (- for standard output)",
                        [](CommandLine& cl, const std::string& v) { cl.reportHtml = v == "/dev/stdout" ? "-" : v; }),
        }};
    return group;
}

int runBatchReport(Machine& machine, VectorDocuments& documents, const PlotSource& source, const ReportRequest& request,
                   std::ostream& out, std::ostream& err)
{
    PictureFiles files = request.pictures;
    if (!files.png && !files.pdf && !files.svg && !request.html)
        files.pdf = sourceStem(source.name) + ".pdf";
    const int toOut = (files.png == "-") + (files.pdf == "-") + (files.svg == "-") + (request.html == "-");
    if (toOut > 1) {
        err << "zyl: only one of the report's files can go to standard output\n";
        return batchRefused;
    }
    if (!picturesAllowed(machine.files, files, request.overwrite, err) ||
        !htmlAllowed(machine.files, request.html, request.overwrite, err))
        return batchRefused;

    // Standard input is read once: its bytes are kept for the digest.
    PlotSource read = source;
    std::istringstream input;
    std::optional<std::string> bytes;
    if (source.name == "-" && source.standardInput) {
        std::ostringstream all;
        all << source.standardInput->rdbuf();
        bytes = all.str();
        input.str(*bytes);
        read.standardInput = &input;
    }
    AnalysedJob analysed;
    if (const int status = analyseSource(machine, read, request.analysis, err, analysed))
        return status;
    if (!bytes)
        bytes = sourceBytes(machine, source.name);
    Provenance provenance = provenanceOf(machine, source, *analysed.job, request.analysis);
    if (bytes && !provenance.sourceSha256) {
        provenance.sourceSize = static_cast<long long>(bytes->size());
        provenance.sourceSha256 = sha256Hex(*bytes);
    }
    const ReportHeader header =
        reportHeader(machine, analysed, source.name == "-" ? "standard input" : source.name, provenance);

    std::vector<ReportDataset> datasets;
    for (const DatasetStatistics& s : analysed.statistics.datasets)
        if (s.capability)
            datasets.push_back(reportDataset(s, analysed, request));
    if (datasets.empty()) {
        err << "zyl: " << source.name << " has no dataset to report\n";
        return batchRefused;
    }
    // The probability plot on the fitted distribution's paper, where it has one.
    PlotInput plotInput = plotInputOf(*analysed.job);
    if (const auto& name = request.analysis.capability.nonNormal.distribution;
        name && *name != DistributionName::Normal) {
        const PaperChoice paper = paperChoiceOf(*name, plotInput);
        if (paper.fit) {
            plotInput.paper = paper.fit;
            plotInput.settings.histogram = false;
            plotInput.settings.normalityBands = false;
        }
    }
    PlotRecords records;
    const std::string plotStream =
        hpglPlot(plotInput, records, {OutputDevice::hpglPlotter, machine.clock.date(), machine.clock.time()});

    // Every file is made before any is written.
    std::vector<std::pair<std::string, std::string>> made;
    const auto pages = [&](const std::optional<std::string>& file, VectorFormat format) {
        if (!file)
            return;
        std::unique_ptr<VectorDocument> document = documents.create(format);
        describeDocument(*document,
                         {header.title.empty() ? "Capability report" : header.title, trim(header.user),
                          "Capability report of " + header.source},
                         provenance);
        const ReportSize size = reportSize(request.paper, ReportParts::page);
        if (document->onePage())
            document->page(size.width, size.height * static_cast<double>(datasets.size()));
        for (std::size_t k = 0; k < datasets.size(); ++k) {
            if (!document->onePage())
                document->page(size.width, size.height);
            drawReportPage(*document, request.paper, ReportParts::page,
                           document->onePage() ? size.height * static_cast<double>(k) : 0, header, datasets[k],
                           plotStream);
        }
        made.emplace_back(*file, document->finish());
    };
    pages(files.pdf, VectorFormat::pdf);
    pages(files.svg, VectorFormat::svg);
    pages(files.png, VectorFormat::png);
    if (request.html) {
        std::vector<ReportHtmlSection> sections;
        const ReportSize size = reportSize(request.paper, ReportParts::pictures);
        for (const ReportDataset& d : datasets) {
            std::unique_ptr<VectorDocument> document = documents.create(VectorFormat::svg);
            document->page(size.width, size.height);
            drawReportPage(*document, request.paper, ReportParts::pictures, 0, header, d, plotStream);
            sections.push_back({d, document->finish()});
        }
        made.emplace_back(*request.html, reportHtml(header, request.paper, sections));
    }
    for (const auto& [file, content] : made)
        deliverPicture(machine.files, file, content, out);
    return reportVerdicts(analysed.statistics, err);
}

}  // namespace zyl
