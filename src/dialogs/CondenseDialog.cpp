/*
 * Runs the condensing of an import file from the form to the written target. The form is asked
 * until the source is readable and the target is free or may be overwritten. The source is then
 * read twice: the first pass finds the range from which the classes are made, the second counts
 * the numbers into them. The target is replaced only after both passes, so leaving the form or a
 * refused size does not touch it.
 */
#include "dialogs/CondenseDialog.h"

#include "datafile/Condense.h"
#include "datafile/DatafileList.h"
#include "datafile/FileChecks.h"
#include "dialogs/FileChoice.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {

struct CondenseForm {
    std::string source, target = defaultCondenseTarget, legend = "N";
};

void drawCondenseForm(TextScreen& text)
{
    drawWindow(text, {.row = 6, .column = 6, .height = 8, .width = 67});
    text.printAt(6, 33, "[ CONDENSE DATA ]");
    const char* prompts[] = {"Import source file name . . . . . .? ", "Target file name. . . . . . . . . .? ",
                             "Use first record as legend (Y/N)   ? "};
    // Drawn without looking at the form, so these texts must match the defaults of CondenseForm.
    const std::string values[] = {std::string(26, ' '), defaultCondenseTarget, "N"};
    for (int i = 0; i < 3; ++i) {
        text.setColour(11, 1);
        text.printAt(8 + i, 9, prompts[i]);
        text.setColour(15, 4);
        text.print(values[i]);
    }
}

// The fields from the first one given, Up going back one; false when the
// form was left with Escape (or Up on the source).
bool editCondenseForm(Machine& machine, CondenseForm& form, int field)
{
    // Pointers into the caller's form: what was typed stays there when the form is opened again at
    // a later field.
    std::string* values[] = {&form.source, &form.target, &form.legend};
    const int widths[] = {26, 8, 1};
    while (field < 3) {
        const Answer a = askField(machine, *values[field], widths[field], 8 + field, 46);
        *values[field] = a.text;
        if (a.exitKey == ExitKey::esc || (a.exitKey == ExitKey::up && field == 0))
            return false;
        // Up steps back even from an empty field. Otherwise an empty source or target keeps the
        // cursor where it is, while the legend field may be left empty.
        if (a.exitKey == ExitKey::up)
            --field;
        else if (field == 2 || !a.text.empty())
            ++field;
    }
    return true;
}

enum class TargetAnswer { Go, Leave, AskAgain };

// Only "Y" overwrites; Escape or an empty answer leaves the dialog. Another answer, the preset "N"
// included, wipes the question and sends the user back to the target name.
TargetAnswer askTargetOverwrite(Machine& machine)
{
    machine.beep();
    TextScreen& text = machine.text();
    text.setColour(15, 1);
    text.printAt(13, 20, "TARGET FILE EXISTS, OVERWRITE (Y/N)?");
    const Answer answer = askField(machine, "N", 1, 13, 57);
    text.setColour(7, 0);
    if (answer.text.empty() || answer.exitKey == ExitKey::esc)
        return TargetAnswer::Leave;
    if (answer.text == "Y")
        return TargetAnswer::Go;
    text.setBackground(1);
    // 43 blanks cover columns 20 to 62, the question as well as the answer field at 57.
    text.printAt(13, 20, std::string(43, ' '));
    return TargetAnswer::AskAgain;
}

// Row 13 blanked and the step's text on it, in 15 on 1.
void showStep(TextScreen& text, const char* step, int col = 24)
{
    text.setColour(15, 1);
    // Also wipes the count of the step before, whose digits would otherwise remain at column 49.
    text.printAt(13, 10, std::string(55, ' '));
    text.printAt(13, col, step);
}

}  // namespace

void condenseImportData(Machine& machine, std::vector<std::string>& datafileList)
{
    TextScreen& text = machine.text();
    CondenseForm form;
    // firstField 0 starts over with a fresh form and a redrawn window; 1 keeps the source and
    // legend and goes straight to the target name.
    for (int firstField = 0;;) {
        if (firstField == 0) {
            form = CondenseForm{};
            drawCondenseForm(text);
        }
        if (!editCondenseForm(machine, form, firstField))
            return;
        if (!isReadableFile(machine.files, form.source)) {
            refuseWithLine(machine, 13, 13, "Cannot find import file name - press any key to continue.");
            firstField = 0;
            continue;
        }
        if (!machine.files.fileExists(form.target))
            break;
        const TargetAnswer answer = askTargetOverwrite(machine);
        if (answer == TargetAnswer::Leave)
            return;
        if (answer == TargetAnswer::Go)
            break;
        firstField = 1;
    }
    // Anything but "N" counts as yes, an empty answer too.
    const bool legend = form.legend != "N";
    const auto showCount = [&text](int n) {
        text.setColour(15, 1);
        text.printAt(13, 49, std::to_string(n));
    };

    showStep(text, "Scaling import file ...");
    CondenseRange range;
    {
        // The block ends the use of the file with the pass. The target may be the source itself
        // once overwriting was confirmed, so no reader should be left when it is replaced.
        const auto file = machine.files.openForReading(form.source);
        ItemStream items(*file, ByteOrderMark::skipped);
        range = condenseRange(items, legend, showCount);
    }
    // Must come before the classes are made, so that they are built only from a range whose number
    // of items was accepted.
    if (const char* refusal = condenseSizeRefusal(range.items)) {
        showStep(text, refusal, range.items < minCondenseItems ? 15 : 13);
        text.printAt(14, 25, "Press any key to return.");
        waitForKeyAfterBeep(machine);
        return;
    }
    CondenseClasses classes = condenseClasses(range);

    showStep(text, "Finding frequencies...");
    {
        const auto file = machine.files.openForReading(form.source);
        // Opened with the same byte order mark and legend handling as the first pass, so both
        // passes see the same numbers.
        ItemStream items(*file, ByteOrderMark::skipped);
        countClasses(items, legend, classes, showCount);
    }

    showStep(text, "Saving frequencies...");
    // The whole text is formatted before replaceFile is called; a null legend stands for a file
    // without one.
    machine.files.replaceFile(form.target, formatCondensed(classes, legend ? &range.legend : nullptr, showCount));
    rebuildDatafileList(machine.files, datafileList);
}

}  // namespace zyl
