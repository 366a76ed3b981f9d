/*
 * Runs the two forms that precede a plot as one loop: the description form first, then the scale
 * form once its last field is left downwards. Edits go straight into the lines of the loaded
 * datafile, so text already entered stays there however a form is left. Both forms share one set
 * of specification limits, which is tested on leaving the USL field; every way down to the scale
 * form passes that field.
 */
#include "ui/PlotDescriptionForm.h"

#include <array>

#include "plotmodel/PlotFields.h"
#include "plotmodel/ScaleChecks.h"
#include "ui/DatafileSummary.h"
#include "ui/FieldEditor.h"
#include "ui/FormDesktop.h"
#include "ui/Help.h"
#include "ui/PlotScaleForm.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr int helpTopic = 5;
constexpr std::size_t lastField = descriptionFields.size() - 1;
// Positions in descriptionFields, counted from 0; labels follows the same order, so a field
// inserted before these two moves both numbers.
constexpr std::size_t lslField = 5;
constexpr std::size_t uslField = 6;

const std::array<std::string, descriptionFields.size()> labels{
    "   Plot title. . . . . . . . . . . . . . ? ",
    "   Plot description  . . . . . . . . . . ? ",
    std::string(43, ' '),
    "   Scale heading . . . . . . . . . . . . ? ",
    "   User identification . . . . . . . . . ? ",
    "   Lower specification limit . . . . . . ? ",
    "   Upper specification limit . . . . . . ? ",
    "   Legend for datafile #1. . . . . . . . ? ",
    "   Legend for datafile #2. . . . . . . . ? ",
    "   Legend for datafile #3. . . . . . . . ? ",
    "   Legend for datafile #4. . . . . . . . ? ",
    "   Legend for datafile #5. . . . . . . . ? ",
};

void drawDescriptionForm(Machine& machine, const PlotSettingsTarget& target)
{
    TextScreen& text = machine.text();
    drawFormDesktop(text, 25, "   PLOT DESCRIPTION");
    drawHelpHint(text);
    drawFormFields(text, target.loaded.datafile, descriptionFields, labels, 1, descriptionColumn);
    showDatafileSummary(machine, target.loaded, target.c4Correction);
    text.setColour(15, 4);
}

// Leaving the USL field: the pair of limits is read and tested. False when
// it was refused and the form starts again.
bool leaveLimits(Machine& machine, const PlotSettingsTarget& target, SpecLimits& limits)
{
    Datafile& datafile = target.loaded.datafile;
    // The earlier limitsGiven goes into the check, and its result replaces the whole of limits for
    // the next pass.
    const LimitsCheck check = checkSpecLimits(datafile.text(line::lsl), datafile.text(line::usl), limits.limitsGiven);
    limits = check.limits;
    // Stored before the refusal is looked at, so a redrawn form shows the lines as the check
    // returned them.
    datafile.text(line::lsl) = limits.lslLine;
    datafile.text(line::usl) = limits.uslLine;
    target.settings.lslValue = limits.lsl;
    target.settings.uslValue = limits.usl;
    if (check.refusal) {
        formMessageBox(machine, check.refusal->height, check.refusal->lines);
        return false;
    }
    // Without a refusal the form is not redrawn, so cleared lines must be printed over the old
    // text here.
    if (check.cleared) {
        TextScreen& text = machine.text();
        text.printAt(descriptionFields[lslField].row, descriptionColumn, limits.lslLine);
        text.printAt(descriptionFields[uslField].row, descriptionColumn, limits.uslLine);
    }
    return true;
}

struct DescriptionResult {
    bool toScaleForm = false;
    ExitKey exitKey = ExitKey::down;
};

DescriptionResult runDescriptionForm(Machine& machine, const PlotSettingsTarget& target, SpecLimits& limits)
{
    drawDescriptionForm(machine, target);
    std::size_t current = 0;
    for (;;) {
        const FormField& field = descriptionFields[current];
        ExitKey exitKey;
        machine.text().setColour(15, 4);
        editField(machine, target.loaded.datafile.text(field.line), field.width, field.row, descriptionColumn, exitKey);
        // Tested whatever key left the field: a refusal overrides even Escape and starts again at
        // the title.
        if (current == uslField && !leaveLimits(machine, target, limits)) {
            drawDescriptionForm(machine, target);
            current = 0;
            continue;
        }
        if (exitKey == ExitKey::down) {
            if (current == lastField)
                return {true, exitKey};
            ++current;
        } else if (exitKey == ExitKey::up) {
            if (current == 0)
                return {false, exitKey};
            --current;
        } else if (exitKey == ExitKey::esc) {
            return {false, exitKey};
        } else if (exitKey == ExitKey::f1) {
            showHelp(machine, helpTopic);
            drawDescriptionForm(machine, target);
            current = 0;
        }
        // F10 edits the same line again.
    }
}

}  // namespace

ExitKey editPlotSettings(Machine& machine, const PlotSettingsTarget& target)
{
    // Declared outside the loop so that limits found in one pass are still known when the scale
    // form sends the user back.
    SpecLimits limits;
    for (;;) {
        const DescriptionResult description = runDescriptionForm(machine, target, limits);
        if (!description.toScaleForm)
            return description.exitKey;
        const ScaleFormResult scale = runScaleForm(machine, target, limits);
        if (scale.finished)
            return scale.exitKey;
    }
}

}  // namespace zyl
