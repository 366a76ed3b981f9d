/*
 * Fills a four-field form, checks the source and target files, then imports the records straight
 * into loaded.datafile and saves them under the target name. The outer loop repeats the form until
 * both files are settled: a missing source starts it afresh, while an unclear overwrite answer
 * returns to the target field with the entries kept. Nothing in loaded changes before importCsv
 * runs, so each earlier return leaves the datafile in use as it was.
 */
#include "dialogs/CsvDialogs.h"

#include "datafile/CsvFiles.h"
#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "datafile/FileChecks.h"
#include "datafile/NumberForm.h"
#include "dialogs/CreateOrEditDatafile.h"
#include "dialogs/FileChoice.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {

// The defaults for legend and datasets are also drawn as literal text by drawImportForm, so the
// two places must change together.
struct ImportForm {
    std::string source, target, legend = "N", datasets = "5";
};

void drawImportForm(TextScreen& text)
{
    drawWindow(text, {.row = 6, .column = 6, .height = 8, .width = 67});
    text.printAt(6, 34, "[ IMPORT DATA ]");
    const char* prompts[] = {"Import source file name . . . . . .? ", "ZYL target file name  . . . . . . .? ",
                             "Use first record as legend (Y/N)   ? ", "Number of datasets to import (1-5) ? "};
    const char* values[] = {"                          ", "        ", "N", "5"};
    // Each prompt is 37 characters long, so the value printed behind it starts at column 9 + 37 =
    // 46, the column where editImportForm places its fields. Rows 8 to 11 belong to fields 0 to 3.
    for (int i = 0; i < 4; ++i) {
        text.setColour(11, 1);
        text.printAt(8 + i, 9, prompts[i]);
        text.setColour(15, 4);
        text.print(values[i]);
    }
}

// The four fields in order from the first one given, Up going back one;
// false when the form was left with Escape (or Up on the first field).
bool editImportForm(Machine& machine, ImportForm& form, int field)
{
    while (field < 4) {
        if (field == 0) {
            const Answer a = askField(machine, form.source, 26, 8, 46);
            form.source = a.text;
            if (a.exitKey == ExitKey::esc || a.exitKey == ExitKey::up)
                return false;
            // The comparison adds 1 for a name and 0 for an empty one, so an empty source is asked
            // again.
            field += !form.source.empty();
        } else if (field == 1) {
            const Answer a = askField(machine, form.target, 8, 9, 46);
            // The text is stored before the exit key is looked at, so a target typed before Up is
            // still there when the field is reached again.
            form.target = a.text;
            if (a.exitKey == ExitKey::esc)
                return false;
            if (a.exitKey == ExitKey::up) {
                field = 0;
            } else if (!isDatafileName(form.target)) {
                // The datafile gets ".ZYL": a name with an extension of its
                // own, or with characters no datafile name has, cannot be one.
                machine.beep();
            } else {
                field += !form.target.empty();
            }
        } else {
            const bool legendField = field == 2;
            // A reference into the form lets fields 2 and 3 share one branch, and the answer lands
            // in the right member.
            std::string& value = legendField ? form.legend : form.datasets;
            const Answer a = askField(machine, value, 1, legendField ? 10 : 11, 46);
            value = a.text;
            if (a.exitKey == ExitKey::esc)
                return false;
            if (a.exitKey == ExitKey::up) {
                --field;
            } else if (!legendField && (doubleFromText(value) < 1 || doubleFromText(value) > 5)) {
                machine.beep();
            } else {
                ++field;
            }
        }
    }
    return true;
}

// Unlike askOverwrite, this asks on row 13 inside the form, without a window of its own.
Overwrite askImportOverwrite(Machine& machine)
{
    machine.beep();
    TextScreen& text = machine.text();
    text.setColour(15, 1);
    text.printAt(13, 23, "ZYL FILE EXISTS, OVERWRITE (Y/N)?");
    const Answer answer = askField(machine, "N", 1, 13, 57);
    text.setColour(7, 0);
    if (answer.text.empty() || answer.exitKey == ExitKey::esc)
        return Overwrite::Leave;
    if (answer.text == "Y")
        return Overwrite::Yes;
    // Only this answer leads back to the form, so the question is wiped here: 40 blanks from
    // column 23 cover both its text and the field at column 57.
    text.setBackground(1);
    text.printAt(13, 23, std::string(40, ' '));
    return Overwrite::AskAgain;
}

void blankMessageRow(TextScreen& text)
{
    text.setColour(15, 1);
    text.printAt(13, 10, std::string(55, ' '));
}

}  // namespace

void importCsvDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    TextScreen& text = machine.text();
    ImportForm form;
    // firstField is the field editing starts from; 0 also resets the entries and redraws the form,
    // while 1 keeps both.
    for (int firstField = 0;;) {
        if (firstField == 0) {
            form = ImportForm{};
            drawImportForm(text);
        }
        if (!editImportForm(machine, form, firstField))
            return;
        if (!isReadableFile(machine.files, form.source)) {
            refuseWithLine(machine, 13, 13, "Cannot find import file name - press any key to continue.");
            firstField = 0;
            continue;
        }
        if (!machine.files.fileExists(form.target + datafileExtension))
            break;
        const Overwrite overwrite = askImportOverwrite(machine);
        if (overwrite == Overwrite::Leave)
            return;
        if (overwrite == Overwrite::Yes)
            break;
        firstField = 1;
    }

    blankMessageRow(text);
    text.printAt(13, 24, "Reading import file ...");
    text.setColour(7, 0);
    CsvImport imported;
    {
        const auto file = machine.files.openForReading(form.source);
        ItemStream items(*file, ByteOrderMark::skipped);
        // The form has already limited the count to 1 to 5, so the cast to int stays in range. Any
        // legend answer but "N", even an empty one, uses the first record as legend.
        imported = importCsv(items, static_cast<int>(doubleFromText(form.datasets)), form.legend != "N",
                             loaded.datafile, [&text](int record) {
                                 text.setColour(15, 4);
                                 text.printAt(13, 49, std::to_string(record));
                             });
    }
    // The name must be set before writeDatafile, which is given no other target than the one in
    // loaded.
    loaded.datafileLoaded = true;
    loaded.currentDatafileName = form.target;
    // This only informs the user: after the key the records that were kept are saved as usual.
    if (imported.recordsLeftOut > 0) {
        blankMessageRow(text);
        text.printAt(13, 13, importCutMessage(imported));
        text.printAt(14, 25, "Press any key to continue.");
        waitForKeyAfterBeep(machine);
    }
    // The trailing blanks cover the record counter left at column 49 by the import.
    showWorking(text, 13, 24, " Saving imported data ....          ");
    writeDatafile(machine.files, loaded);
    rebuildDatafileList(machine.files, datafileList);
}

}  // namespace zyl
