/*
 * Settles source, target and formula before any data is changed, then transforms a separate copy
 * of the source and moves the result through loaded to disk. Choice carries the formula number and
 * its parameters from the questions to the calculation. Until the source has parsed, each way out
 * leaves loaded as it was. After that loaded.datafile is replaced, so the dialog either saves and
 * reloads the target or clears the loaded flag.
 */
#include "dialogs/TransformDatafileDialog.h"

#include <memory>

#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "datafile/FileChecks.h"
#include "datafile/NumberForm.h"
#include "datafile/Transform.h"
#include "dialogs/CreateOrEditDatafile.h"
#include "dialogs/FileChoice.h"
#include "dialogs/LoadDialog.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr std::uint8_t shadowLower = 220;

void drawTransformPrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 10, .height = 4, .width = 58});
    text.printAt(15, 32, "[ TRANSFORM FILE ]");
    text.printAt(17, 12, "Source file name?");
}

// The target datafile, or empty when the question was left with Escape.
// It must be a datafile (NAME.ZYL): a name with another extension, or with
// characters no datafile name has, beeps and is asked again.
std::string askTarget(Machine& machine)
{
    for (;;) {
        TextScreen& text = machine.text();
        text.setColour(11, 1);
        text.printAt(17, 42, "Target file name?");
        const Answer answer = askField(machine, "", 8, 17, 60);
        if (answer.exitKey == ExitKey::esc)
            return {};
        if (answer.text.empty())
            continue;
        // datafileTargetFile gives no value for a name that cannot be a datafile, which leads to
        // the beep; otherwise its result is the complete file name with extension.
        if (const auto target = datafileTargetFile(answer.text))
            return *target;
        machine.beep();
    }
}

// A default Choice has transformation 0, so returning {} from any question tells the dialog to
// end.
struct Choice {
    int transformation = 0;  // 0: the dialog ends
    double m = 0, b = 0;
    // False when m or b lies beyond what the arithmetic holds: the
    // transformation is then aborted, as one whose result cannot be stored.
    bool parametersHeld = true;
    // One value out of range is enough to clear parametersHeld: if m fails, a valid b after it
    // leaves the flag false. The 0 stored for a failed value is only a filler, as the dialog does
    // not calculate once the flag is false.
    void take(double& parameter, const std::string& text)
    {
        const std::optional<double> value = doubleInRange(text);
        parametersHeld = parametersHeld && value.has_value();
        parameter = value.value_or(0);
    }
};

void drawFormulas(TextScreen& text)
{
    drawWindow(text, {.row = 6, .column = 7, .height = 6, .width = 64});
    text.setColour(0, 1);
    text.printAt(6, 73, std::string(2, static_cast<char>(shadowLower)));
    // The formulas are numbered from 1, and the same number serves as the table index, the digit
    // the user types and the row offset: formula 1 stands on row 7.
    for (int i = 1; i <= transformationCount; ++i) {
        text.setColour(11, 1);
        text.printAt(6 + i, 50, std::to_string(i) + ". ");
        text.setForeground(3);
        text.print(transformationFormulas[static_cast<std::size_t>(i)]);
    }
}

// A parameter field at (row, 21); nothing when left with Escape, the answer
// with its exit key when left with Up. An empty text is asked again.
std::optional<Answer> askParameter(Machine& machine, int row, int labelForeground)
{
    // The row also picks the label, 11 for m and any other for b. An answer left with Up may have
    // an empty text, so callers must look at the exit key before using it.
    for (;;) {
        TextScreen& text = machine.text();
        text.setColour(labelForeground, 1);
        text.printAt(row, 10, "Enter " + std::string(row == 11 ? "m" : "b") + " =>");
        const Answer answer = askField(machine, "", 8, row, 21);
        if (answer.exitKey == ExitKey::esc)
            return std::nullopt;
        if (answer.exitKey == ExitKey::up || !answer.text.empty())
            return answer;
    }
}

// Formula 1 needs m and b, formula 2 only m, and the others no parameter. Up steps back from b to
// m and from m to the formula number; Escape at any question gives up the whole choice.
Choice askTransformation(Machine& machine)
{
    TextScreen& text = machine.text();
    drawFormulas(text);
    for (;;) {
        text.setColour(11, 1);
        text.printAt(9, 10, "Which transformation (1-5)?");
        const Answer which = askField(machine, "", 1, 9, 38);
        if (which.text.empty() || which.exitKey == ExitKey::esc)
            return {};
        const double number = doubleFromText(which.text);
        // With "0" or "7" the hint appears on row 11 and stays there until a valid number is
        // entered.
        if (number < 1 || number > transformationCount) {
            machine.beep();
            text.setColour(15, 1);
            text.printAt(11, 10, "Press 1 thru 5 or the [ESC] key.");
            continue;
        }
        // Row 11 is shared by the hint and the m field, so 33 blanks clear it before m is asked.
        text.setColour(11, 1);
        text.printAt(11, 10, std::string(33, ' '));
        // A new Choice for each number drops the parameters entered before the user went back to
        // this question.
        Choice choice{static_cast<int>(number)};
        if (choice.transformation > 2)
            return choice;
        // m in 15 on 1 with b after it; for the power, in the colours the
        // question left.
        const int mForeground = choice.transformation == 1 ? 15 : 11;
        // askM tells whether the next pass starts at m or goes straight to b. Leaving this loop
        // with break returns to the formula number.
        for (bool askM = true;;) {
            if (askM) {
                const auto m = askParameter(machine, 11, mForeground);
                if (!m)
                    return {};
                if (m->exitKey == ExitKey::up)
                    break;
                choice.take(choice.m, m->text);
                if (choice.transformation == 2)
                    return choice;
            }
            const auto b = askParameter(machine, 12, 15);
            if (!b)
                return {};
            // Up at b turns askM on again, and the text typed for b is then ignored.
            askM = b->exitKey == ExitKey::up;
            if (!askM) {
                choice.take(choice.b, b->text);
                return choice;
            }
        }
    }
}

// The 34 blanks erase the "Transforming data" line, padding included, before the error window is
// drawn.
void reportAbort(Machine& machine)
{
    TextScreen& text = machine.text();
    text.setBackground(1);
    text.printAt(19, 29, std::string(34, ' '));
    machine.tones.tone(1000, 4);
    machine.tones.tone(500, 4);
    machine.beep();
    drawWindow(
        text,
        {.row = 9, .column = 23, .height = 4, .width = 35, .foreground = colour::white, .background = colour::red});
    text.printAt(11, 26, "ERROR!: Transformation aborted.");
    text.printAt(12, 30, "Press any key to return.");
    machine.keyboard.wait();
}

}  // namespace

void transformDatafileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    std::string source, target;
    // Every failed check starts again at the source name. That includes an overwrite answer that
    // is neither "Y" nor a refusal, so the target is asked anew as well.
    for (;;) {
        const std::string name = chooseFile(machine, datafileList, drawTransformPrompt, 17, 30);
        if (name.empty())
            return;
        source = fileNameOf(name);
        if (!isReadableFile(machine.files, source)) {
            refuseWithLine(machine, 19, 16, fileDoesNotExist);
            continue;
        }
        // Looking at the header now refuses a wrong file before the other questions are asked; the
        // full parse below can still fail.
        if (!hasDatafileHeader(machine.files.readFile(source))) {
            showFormatRefusal(machine);
            continue;
        }
        target = askTarget(machine);
        if (target.empty())
            return;
        if (!machine.files.fileExists(target))
            break;
        const Overwrite overwrite = askOverwrite(machine);
        if (overwrite == Overwrite::Leave)
            return;
        if (overwrite == Overwrite::Yes)
            break;
    }
    const Choice choice = askTransformation(machine);
    if (choice.transformation == 0)
        return;

    TextScreen& text = machine.text();
    showWorking(text, 19, 29, "Reading source data file...");
    text.setColour(7, 0);
    // Read into a fresh model: a source that turns out to be damaged leaves
    // the datafile in use as it was.
    auto model = std::make_unique<Datafile>();
    if (!parseDatafile(machine.files.readFile(source), *model)) {
        showFormatRefusal(machine);
        return;
    }
    showWorking(text, 19, 29, "Transforming data ...             ");
    // The && skips transformDatafile when a parameter was out of range, so the filler 0 never
    // enters the arithmetic.
    const bool transformed =
        choice.parametersHeld && transformDatafile(*model, choice.transformation, choice.m, choice.b);
    // The model is copied even when the transformation failed, which is why the failure branch
    // must clear the loaded flag.
    loaded.datafile = *model;
    if (!transformed) {
        reportAbort(machine);
        loaded.datafileLoaded = false;
        return;
    }
    // Cuts the extension off the end: "DATA.ZYL" has 8 characters, less 4 leaves "DATA". This
    // relies on askTarget returning names that end in the extension.
    loaded.currentDatafileName = target.substr(0, target.size() - std::string_view(datafileExtension).size());
    writeDatafile(machine.files, loaded);
    rebuildDatafileList(machine.files, datafileList);
    // Reading the target back makes it the loaded datafile; no other step here sets that flag.
    readDatafile(machine, loaded, loaded.currentDatafileName, true);
}

}  // namespace zyl
