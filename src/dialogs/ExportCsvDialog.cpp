/*
 * Walks through source name, export name and overwrite question, then hands both names to
 * exportDatafile, which parses the source and writes the formatted rows. The loaded flag is
 * cleared before the first question, so even leaving at once with Escape unloads the datafile. A
 * source that cannot be read brings back the first question; every later refusal ends the dialog.
 */
#include "dialogs/CsvDialogs.h"

#include "datafile/CsvFiles.h"
#include "datafile/DatafileFormat.h"
#include "datafile/DatafileList.h"
#include "datafile/FileChecks.h"
#include "dialogs/FileChoice.h"
#include "dialogs/LoadDialog.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {

void drawExportPrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 10, .height = 6, .width = 56});
    text.printAt(15, 34, "[ EXPORT DATA ]");
    text.printAt(17, 14, "Source ZYL file name?");
}

// The export file name, or empty when the question was left with Escape.
std::string askExportFile(Machine& machine)
{
    // An empty answer left with another key than Escape asks again, so an empty result can only
    // mean Escape.
    for (;;) {
        TextScreen& text = machine.text();
        text.setColour(11, 1);
        text.printAt(18, 14, "Export file name?");
        const Answer answer = askField(machine, "", 26, 18, 37);
        if (answer.exitKey == ExitKey::esc)
            return {};
        if (!answer.text.empty())
            return answer.text;
    }
}

// The export itself, once both names are known.
void exportDatafile(Machine& machine, LoadedDatafile& loaded, const std::string& source, const std::string& output)
{
    TextScreen& text = machine.text();
    const std::string contents = machine.files.readFile(source);
    // The header is tested first because parseDatafile fills loaded.datafile directly; a file
    // without it is refused before that model is touched.
    if (!hasDatafileHeader(contents)) {
        showFormatRefusal(machine);
        return;
    }
    showWorking(text, 20, 29, "Reading data file...");
    text.setColour(7, 0);
    if (!parseDatafile(contents, loaded.datafile)) {
        showFormatRefusal(machine);
        return;
    }
    text.setColour(15, 1);
    text.printAt(20, 25, "Exporting datafile .... ");
    // The row counter goes to column 49, just behind the 24 characters printed from column 25.
    const std::string rows =
        formatCsvExport(loaded.datafile, [&text](int row) { text.printAt(20, 49, std::to_string(row)); });
    machine.files.replaceFile(output, rows);
}

}  // namespace

void exportCsvDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    // The datafile in use is where the export reads the source.
    loaded.datafileLoaded = false;
    for (;;) {
        const std::string name = chooseFile(machine, datafileList, drawExportPrompt, 17, 37);
        if (name.empty())
            return;
        const std::string source = fileNameOf(name);
        if (!isReadableFile(machine.files, source)) {
            refuseWithLine(machine, 20, 14, "ZYL data file not found - press any key to continue.");
            continue;
        }
        const std::string output = askExportFile(machine);
        if (output.empty())
            return;
        // AskAgain ends the dialog here just as Leave does; only "Y" goes on to replace the file.
        if (machine.files.fileExists(output) && askOverwrite(machine) != Overwrite::Yes)
            return;
        exportDatafile(machine, loaded, source, output);
        rebuildDatafileList(machine.files, datafileList);
        return;
    }
}

}  // namespace zyl
