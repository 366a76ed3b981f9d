/*
 * Writes capability reports, either a page for each dataset of a source or, for characteristics,
 * summary pages followed by a page for each one that can be reported. Both ways settle the output
 * files first, run the analysis, add the digest of the source to the provenance, and draw every
 * document in memory before delivering any. prepareReport is their shared core: it analyses one
 * source and makes the HP-GL of its plot. The characteristics go through it one at a time, each
 * turned into a small CSV source of its own. The page data points into the analysis it came from,
 * which has to outlive the drawing.
 */
#include "shell/BatchReport.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "datafile/FieldText.h"
#include "datafile/NumberConversion.h"
#include "datafile/TextEncoding.h"
#include "output/CharacteristicsSummaryPage.h"
#include "output/DocumentInformation.h"
#include "output/HpglStream.h"
#include "output/ReportHtml.h"
#include "output/ReportPage.h"
#include "platform/ContentDigest.h"
#include "plotmodel/ProvenanceDocument.h"
#include "shell/BatchPictures.h"
#include "shell/BatchPlot.h"
#include "shell/BuildIdentity.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

// The dataset's figures as the page reads them.
ReportDataset reportDataset(const DatasetStatistics& s, const AnalysedJob& analysed, const ReportRequest& request)
{
    // The samples are indexed by the dataset number itself, not by the number less one. A dataset
    // without a sample gets an empty span. The capability is dereferenced unchecked, so callers
    // pass only datasets that have one, and the last field points at s, which must stay in place
    // while the page is drawn.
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
    // The values follow the order of ReportHeader's fields, several of them plain strings in a
    // row, so a change of that order would go unnoticed by the compiler.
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
        // Comma-separated sources are read as host files under the name given, datafiles through
        // the program's own file access under the name fileNameOf makes of it.
        if (!isCsvSource(name))
            return machine.files.readFile(fileNameOf(name));
        std::unique_ptr<FileReader> reader = machine.files.openHostFile(name);
        std::string bytes;
        char buffer[65536];
        for (std::size_t got; (got = reader->read(buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        return bytes;
    } catch (const Failure&) {
        // A failure here costs the report only its digest; the analysis has its own reading of the
        // source.
        return std::nullopt;
    }
}

// The files of the report, or nothing after the refusal's line on err.
std::optional<PictureFiles> reportFiles(Machine& machine, const std::string& source, const ReportRequest& request,
                                        std::ostream& err)
{
    // The PDF is the default only when neither a picture nor an HTML file was asked for, so --html
    // alone writes no pages.
    PictureFiles files = request.pictures;
    if (!files.png && !files.pdf && !files.svg && !request.html)
        files.pdf = sourceStem(source) + ".pdf";
    // An absent name compares unequal to "-", so each term is 0 or 1: --pdf - with --html - gives
    // 2 and is refused, since two files in one stream could not be told apart.
    const int toOut = (files.png == "-") + (files.pdf == "-") + (files.svg == "-") + (request.html == "-");
    if (toOut > 1) {
        err << "zyl: only one of the report's files can go to standard output\n";
        return std::nullopt;
    }
    if (!picturesAllowed(machine.files, files, request.overwrite, err) ||
        !htmlAllowed(machine.files, request.html, request.overwrite, err))
        return std::nullopt;
    return files;
}

// A limit as the header takes it, in its shortest form; NONE when that is
// longer than the header's field (the page is drawn from the figures of the
// grouped analysis either way).
std::optional<std::string> limitText(const std::optional<double>& limit)
{
    if (!limit)
        return "NONE";
    // The fewest significant digits that read back to the limit, in the
    // plain or exponent form printf chooses (the browser's library has no
    // floating-point to_chars).
    char text[32];
    // Seventeen significant digits always read back to the same double, so the loop ends with an
    // exact text. For 10.25 the tries are 1e+01, 10, 10.2 and 10.25, which fits the seven
    // characters; 100000 stops at 1e+05; 12.34567 needs eight characters and becomes NONE.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, *limit);
        if (std::strtod(text, nullptr) == *limit)
            break;
    }
    const std::string shortest = text;
    return shortest.size() <= 7 ? shortest : "NONE";
}

// The values of one characteristic as a source of one dataset: a column
// of values, and of subgroups where it has them.
std::string characteristicCsv(const CharacteristicSample& sample)
{
    // The column names matter: runCharacteristicsReport names "subgroup" as the subgroup column
    // and declares the first line a header.
    std::string csv = sample.subgroupSizes.empty() ? "value\n" : "value,subgroup\n";
    std::size_t group = 0, left = sample.subgroupSizes.empty() ? 0 : sample.subgroupSizes[0];
    char text[40];
    for (const double v : sample.values) {
        csv.append(text, writeShortest(text, text + sizeof text, v).ptr);
        if (!sample.subgroupSizes.empty()) {
            // Moves on to the next subgroup with values left, passing over empty ones, whose
            // numbers stay unused. Sizes 2, 0, 3 number five values 1, 1, 3, 3, 3. The bound on
            // group keeps values beyond the sum of the sizes in the last subgroup.
            while (left == 0 && group + 1 < sample.subgroupSizes.size())
                left = sample.subgroupSizes[++group];
            --left;
            csv += "," + std::to_string(group + 1);
        }
        csv += '\n';
    }
    return csv;
}

// The analysis of a source with its datasets as the pages read them and
// the HP-GL of its probability plot.
struct ReportOfSource {
    // Owns what the datasets below point into, so the two are kept together and the analysis must
    // not be changed once they are made.
    AnalysedJob analysed;
    std::vector<ReportDataset> datasets;
    std::string plotStream;
};

// Fills into from one source and returns batchDone, or returns the status of the failed analysis
// with its message already on err. A source without any capability still succeeds with an empty
// datasets, which each caller handles in its own way.
int prepareReport(Machine& machine, const PlotSource& read, const ReportRequest& request, std::ostream& err,
                  ReportOfSource& into)
{
    AnalysedJob& analysed = into.analysed;
    // A status other than 0 ends the work here, before the datasets or the plot are touched.
    if (const int status = analyseSource(machine, read, request.analysis, err, analysed))
        return status;
    for (const DatasetStatistics& s : analysed.statistics.datasets)
        if (s.capability)
            into.datasets.push_back(reportDataset(s, analysed, request));
    // The probability plot on the fitted distribution's paper, where it has one.
    PlotInput plotInput = plotInputOf(*analysed.job);
    if (const auto& name = request.analysis.capability.nonNormal.distribution;
        name && *name != DistributionName::Normal) {
        // A refusal of the paper is not an error here, unlike in runBatchPlot: the plot keeps the
        // paper, histogram and bands it came with, and the report goes on.
        const PaperChoice paper = paperChoiceOf(*name, plotInput);
        if (paper.fit) {
            plotInput.paper = paper.fit;
            plotInput.settings.histogram = false;
            plotInput.settings.normalityBands = false;
        }
    }
    PlotRecords records;
    into.plotStream =
        hpglPlot(plotInput, records, {OutputDevice::hpglPlotter, machine.clock.date(), machine.clock.time()});
    return batchDone;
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

// Reports every dataset of a source that has a capability. The file names are settled before
// standard input is touched, and nothing is delivered until all the files are complete.
int runBatchReport(Machine& machine, VectorDocuments& documents, const PlotSource& source, const ReportRequest& request,
                   std::ostream& out, std::ostream& err)
{
    const std::optional<PictureFiles> chosen = reportFiles(machine, source.name, request, err);
    if (!chosen)
        return batchRefused;
    const PictureFiles& files = *chosen;

    // Standard input is read once: its bytes are kept for the digest.
    PlotSource read = source;
    // The copy of the source points at this stream, so it has to live until the analysis is done.
    std::istringstream input;
    std::optional<std::string> bytes;
    if (source.name == "-" && source.standardInput) {
        std::ostringstream all;
        all << source.standardInput->rdbuf();
        bytes = all.str();
        input.str(*bytes);
        read.standardInput = &input;
    }
    ReportOfSource report;
    if (const int status = prepareReport(machine, read, request, err, report))
        return status;
    const AnalysedJob& analysed = report.analysed;
    if (!bytes)
        bytes = sourceBytes(machine, source.name);
    Provenance provenance = provenanceOf(machine, source, *analysed.job, request.analysis);
    // A digest that the provenance already carries is kept. The bytes fill it in only where it is
    // missing, and the size is set along with it so that both describe the same content.
    if (bytes && !provenance.sourceSha256) {
        provenance.sourceSize = static_cast<long long>(bytes->size());
        provenance.sourceSha256 = sha256Hex(*bytes);
    }
    const ReportHeader header =
        reportHeader(machine, analysed, source.name == "-" ? "standard input" : source.name, provenance);
    const std::vector<ReportDataset>& datasets = report.datasets;
    // Checked before any document is created, so a source with nothing to report leaves existing
    // files as they were.
    if (datasets.empty()) {
        err << "zyl: " << source.name << " has no dataset to report\n";
        return batchRefused;
    }
    const std::string& plotStream = report.plotStream;

    // Every file is made before any is written.
    std::vector<std::pair<std::string, std::string>> made;
    // Draws all datasets into one document and keeps its bytes. A format with a single page gets
    // one tall page with the datasets stacked: three of them make it 3 heights high, and the one
    // at index 2 starts at 2 heights. Other formats open a new page for each dataset and draw at
    // offset 0.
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
        // The HTML holds only the pictures as SVG, one document for each dataset, so the size is
        // that of the pictures and not of a whole page.
        const ReportSize size = reportSize(request.paper, ReportParts::pictures);
        for (const ReportDataset& d : datasets) {
            std::unique_ptr<VectorDocument> document = documents.create(VectorFormat::svg);
            document->page(size.width, size.height);
            drawReportPage(*document, request.paper, ReportParts::pictures, 0, header, d, plotStream);
            sections.push_back({d, document->finish()});
        }
        made.emplace_back(*request.html, reportHtml(header, request.paper, sections));
    }
    // Drawing is over by now, so a failure in it cannot leave some files of the report new and
    // others old.
    for (const auto& [file, content] : made)
        deliverPicture(machine.files, file, content, out);
    // The verdicts decide the status only after the files are delivered, so a status other than 0
    // here does not mean that the report is missing.
    return reportVerdicts(analysed.statistics, err);
}

// Reports the characteristics of one source: summary pages for all of them, then a page for each
// with enough data. The pages are drawn into all the requested documents side by side, so each
// characteristic is analysed once however many formats are written.
int runCharacteristicsReport(Machine& machine, VectorDocuments& documents, CharacteristicsRequest characteristics,
                             const ReportRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (request.html) {
        err << "zyl: --html does not go with --by: the report of characteristics is written as pages\n";
        return batchRefused;
    }
    const std::optional<PictureFiles> files = reportFiles(machine, characteristics.source, request, err);
    if (!files)
        return batchRefused;
    // Standard input is read once: its bytes are kept for the digest.
    std::istringstream input;
    std::optional<std::string> bytes;
    if (characteristics.source == "-") {
        std::ostringstream all;
        all << in.rdbuf();
        bytes = all.str();
        input.str(*bytes);
    }
    // The pages below are drawn from the values of each characteristic, which the analysis has to
    // keep for them.
    characteristics.keepValues = true;
    CharacteristicsAnalysis analysis;
    // Once standard input has been drained into bytes the analysis must read the copy, as the
    // stream itself has nothing left.
    if (const int status = analyseCharacteristics(machine, characteristics, bytes ? input : in, err, analysis))
        return status;
    if (!bytes)
        bytes = sourceBytes(machine, characteristics.source);

    // Worst first, those without a Cpk last; the pages in the same order.
    std::vector<CharacteristicResult> summary = analysis.results;
    sortCharacteristics(summary, "cpk");
    // The map points into analysis.samples and the list below into summary, so neither vector may
    // grow or be sorted again from here on.
    std::map<std::string, const CharacteristicSample*> samples;
    for (const CharacteristicSample& sample : analysis.samples)
        samples[sample.name] = &sample;
    std::vector<const CharacteristicResult*> reported;
    // A page needs a capability, a kept sample and at least two values. The others still have
    // their row in the summary.
    for (const CharacteristicResult& r : summary)
        if (r.capability && samples.contains(r.name) && samples[r.name]->values.size() >= 2)
            reported.push_back(&r);

    // Size and digest start empty and are filled in below when the bytes of the source could be
    // read.
    Provenance provenance{"zyl",
                          std::string(programVersion()),
                          std::string(buildIdentity()),
                          characteristics.source,
                          std::nullopt,
                          std::nullopt,
                          {},
                          request.analysis.arguments,
                          std::nullopt};
    if (bytes) {
        provenance.sourceSize = static_cast<long long>(bytes->size());
        provenance.sourceSha256 = sha256Hex(*bytes);
    }
    // The option --by must be set by the time this is reached, as it is dereferenced without a
    // check.
    const std::string byName = shownText(*characteristics.characteristics.by);
    ReportHeader header{"Capability of each " + byName,
                        "",
                        "",
                        "",
                        "",
                        machine.clock.date() + " " + machine.clock.time(),
                        analysis.sourceName,
                        provenance.sourceSha256,
                        provenanceProgram(provenance),
                        provenanceFooter(provenance)};

    struct Made {
        std::string file;
        std::unique_ptr<VectorDocument> document;
    };
    std::vector<Made> made;
    const ReportSize size = reportSize(request.paper, ReportParts::page);
    const std::size_t firstPages = summaryPages(request.paper, summary.size());
    // The total has to be known before the documents are created, because a format with a single
    // page takes its full height at once: 2 summary pages and 5 reported characteristics make it 7
    // heights high.
    const std::size_t pages = firstPages + reported.size();
    for (const auto& [file, format] :
         {std::pair{files->pdf, VectorFormat::pdf}, std::pair{files->svg, VectorFormat::svg},
          std::pair{files->png, VectorFormat::png}}) {
        if (!file)
            continue;
        std::unique_ptr<VectorDocument> document = documents.create(format);
        describeDocument(*document, {header.title, "", "Capability report of " + header.source}, provenance);
        if (document->onePage())
            document->page(size.width, size.height * static_cast<double>(pages));
        made.push_back({*file, std::move(document)});
    }
    // Counts the pages of the summary and of the characteristics in one run. It moves on only
    // after every document has received the page, so they all stay in step.
    std::size_t page = 0;
    // Opens a page where the format has several and returns where to draw: always 0 there, and
    // page times the height on a single tall page, so page 3 starts at 3 heights. It must be
    // called once for each page drawn, or a format with several gets an extra blank one.
    const auto nextPage = [&](VectorDocument& document) {
        if (!document.onePage())
            document.page(size.width, size.height);
        return document.onePage() ? size.height * static_cast<double>(page) : 0;
    };
    for (; page < firstPages; ++page)
        for (Made& m : made)
            drawSummaryPage(*m.document, request.paper, nextPage(*m.document), header, summary, page);

    // A characteristic at a time: its analysis is made, drawn and let go.
    for (const CharacteristicResult* r : reported) {
        // Stays null when there is no table of limits or the table has no row for this name; the
        // options are then derived without a row.
        const CharacteristicLimits* row = nullptr;
        if (analysis.limits)
            if (const auto at = analysis.limits->find(r->name); at != analysis.limits->end())
                row = &at->second;
        // The filter above has made sure that the name is in the map, so the lookup adds no null
        // entry.
        const CharacteristicSample& sample = *samples[r->name];
        std::istringstream values(characteristicCsv(sample));
        // The name "-" with a stream of its own makes the ordinary analysis read the text just
        // built, with no file in between.
        PlotSource source{"-", {}, {}, nullptr, &values};
        source.header.lsl = limitText(r->limits.lower);
        source.header.usl = limitText(r->limits.upper);
        // A fresh copy for each characteristic, so the target, limits and subgroup column of one
        // do not carry over to the next.
        ReportRequest one = request;
        one.analysis.target = r->limits.target;
        one.analysis.capability = characteristicCapabilityOptions(request.analysis.capability, row);
        one.analysis.capability.subgroupColumn =
            sample.subgroupSizes.empty() ? std::nullopt : std::optional<std::string>("subgroup");
        source.options.csv.header = true;
        ReportOfSource report;
        // Nothing has been delivered yet, so a failed analysis leaves every output file untouched.
        if (const int status = prepareReport(machine, source, one, err, report))
            return status;
        // Left without advancing page, so the next characteristic takes the place and no blank
        // page appears.
        if (report.datasets.empty())
            continue;
        ReportHeader pageHeader = header;
        pageHeader.title = byName + " " + shownText(r->name);
        const ReportDataset& drawn = report.datasets.front();
        // Limits and capability come from the result the summary was made from, so page and
        // summary agree even where limitText had to give NONE. The values belong to report, which
        // ends with this pass of the loop, so the page has to be drawn before then.
        const ReportDataset dataset{
            drawn.number,   shownText(r->name), drawn.values,          r->limits,
            *r->capability, drawn.control,      drawn.andersonDarling, one.analysis.capability.requirements,
            drawn.row};
        for (Made& m : made)
            drawReportPage(*m.document, request.paper, ReportParts::page, nextPage(*m.document), pageHeader, dataset,
                           report.plotStream);
        ++page;
    }
    std::vector<std::pair<std::string, std::string>> written;
    for (Made& m : made)
        written.emplace_back(m.file, m.document->finish());
    // Lets go of the documents before the writing, as only their finished bytes are still needed.
    made.clear();
    for (const auto& [file, content] : written)
        deliverPicture(machine.files, file, content, out);
    // The status comes from the notes on the analysis, after all files are delivered.
    return characteristicNotes(characteristics, analysis, err);
}

}  // namespace zyl
