/*
 * Takes the scale's minimum, maximum, decimals and type, then previews the axis labels and asks
 * whether they will do. A field's value is converted and tested before its exit key is acted on,
 * so a refusal wins over Escape or up. The question comes only after leaving the type field
 * downwards, by which time the other three fields have been read. Results collect in the shared
 * settings, while the typed text stays in the datafile.
 */
#include "ui/PlotScaleForm.h"

#include <array>
#include <optional>

#include "datafile/NumberForm.h"
#include "plotmodel/PlotFields.h"
#include "ui/DatafileSummary.h"
#include "ui/FieldEditor.h"
#include "ui/FormDesktop.h"
#include "ui/Help.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr int scaleHelpTopic = 6;
constexpr int descriptionHelpTopic = 5;
// Positions in both scaleFields and labels; moving on is a plain step of one, so their order is
// also the order of the checks.
constexpr std::size_t minimumField = 0, maximumField = 1, decimalsField = 2, typeField = 3;

const std::array<std::string, scaleFields.size()> labels{
    "Scale min . . . . . . . . . ? ",
    "Scale max . . . . . . . . . ? ",
    "# of dec. pts . . . . . . . ? ",
    "Scale type (LIN,SQR,LOG). . ? ",
};

// The limits are shown here as text only; changing them means going back to the description form.
// Ends in the colours of an input field.
void drawScaleForm(Machine& machine, const PlotSettingsTarget& target)
{
    TextScreen& text = machine.text();
    const Datafile& datafile = target.loaded.datafile;
    drawFormDesktop(text, 26, "  PLOT SCALE SELECTION");
    drawHelpHint(text);
    drawFormFields(text, datafile, scaleFields, labels, 8, scaleColumn);
    text.setColour(1, 3);
    text.printAt(16, 5, "LSL = ");
    text.setForeground(15);
    text.print(datafile.text(line::lsl));
    text.setForeground(1);
    text.printAt(16, 25, "USL = ");
    text.setForeground(15);
    text.print(datafile.text(line::usl));
    showDatafileSummary(machine, target.loaded, target.c4Correction);
    text.setColour(15, 4);
}

// Draws the labels from minimum to maximum on rows 5 to 15. The values need at least ten entries,
// as indexes 1 to 9 are read directly.
void drawPreview(TextScreen& text, const ScaleSettings& settings)
{
    const std::vector<std::string> values =
        previewLabels(settings.scaleMinimum, settings.scaleMaximum, settings.labelFormat);
    drawWindow(text, {.row = 3, .column = 58, .height = 12, .width = 18});
    text.printAt(3, 63, "[ SCALE ]");
    // Moves the texts right for short formats: with 6 characters the shift is 2, so values start
    // at column 69 and end at 74, just where an 8-character format starting at 67 ends.
    const int shift = 8 - static_cast<int>(settings.labelFormat.size());
    text.printAt(5, 63 + shift, "Min");
    text.setForeground(15);
    text.printAt(5, 67 + shift, values.front());
    for (int k = 1; k <= 9; ++k)
        text.printAt(5 + k, 67 + shift, values[static_cast<std::size_t>(k)]);
    text.setForeground(11);
    text.printAt(15, 63 + shift, "Max");
    text.setForeground(15);
    text.printAt(15, 67 + shift, values.back());
}

// Clears both windows with their frames and shadows, leaving the form's fields standing. The
// widths follow from the layouts: 38 + 2 + 2 = 42 for the question and 18 + 2 + 2 = 22 for the
// preview.
void wipePreview(TextScreen& text)
{
    text.setBackground(3);
    for (int row = 10; row <= 14; ++row)
        text.printAt(row, 10, std::string(42, ' '));
    for (int row = 3; row <= 17; ++row)
        text.printAt(row, 58, std::string(22, ' '));
}

// The preview and the question. Nothing when the user answers "N" and goes
// back to the scale minimum.
std::optional<ScaleFormResult> askSatisfactory(Machine& machine, ScaleSettings& settings, int decimals)
{
    TextScreen& text = machine.text();
    settings.decimals = decimals;
    // The format must be built before drawPreview, which reads it. These settings stay changed
    // even when the answer is "N".
    settings.labelFormat = buildLabelFormat(decimals, labelExponent(settings.scaleMinimum, settings.scaleMaximum));
    settings.scaleRange = scaleRangeOf(settings.scaleMinimum, settings.scaleMaximum);
    drawPreview(text, settings);

    drawWindow(text, {.row = 11, .column = 10, .height = 1, .width = 38});
    text.printAt(12, 12, "Is this scale satisfactory (Y/N)?");
    std::string answer = "N";
    ExitKey exitKey;
    text.setColour(15, 4);
    editField(machine, answer, 1, 12, 46, exitKey);
    // Escape is exempt, so it ends the form with Escape whatever the answer says.
    if (answer == "N" && exitKey != ExitKey::esc) {
        wipePreview(text);
        return std::nullopt;
    }
    if (exitKey == ExitKey::f1) {
        showHelp(machine, descriptionHelpTopic);
        return ScaleFormResult{false, {}};
    }
    return ScaleFormResult{true, exitKey};
}

}  // namespace

ScaleFormResult runScaleForm(Machine& machine, const PlotSettingsTarget& target, const SpecLimits& limits)
{
    Datafile& datafile = target.loaded.datafile;
    ScaleSettings& settings = target.settings;
    const ScaleFormResult backToDescription{false, {}};
    int decimals = 0;

    drawScaleForm(machine, target);
    std::size_t current = minimumField;
    // A refusal in a message box: this form starts again at the minimum.
    const auto refuse = [&](const Refusal& refusal) {
        formMessageBox(machine, refusal.height, refusal.lines);
        drawScaleForm(machine, target);
        current = minimumField;
    };

    for (;;) {
        const FormField& field = scaleFields[current];
        // A reference into the datafile: the editor and the reset to "LIN" below both change the
        // stored line itself.
        std::string& value = datafile.text(field.line);
        ExitKey exitKey;
        machine.text().setColour(15, 4);
        editField(machine, value, field.width, field.row, scaleColumn, exitKey);

        if (current == minimumField) {
            settings.scaleMinimum = singleFromText(value);
        } else if (current == maximumField) {
            settings.scaleMaximum = singleFromText(value);
            // The minimum is tested only here, paired with the maximum; a changed minimum cannot
            // escape this, since the way down leads through this field.
            if (const auto refused = maximumRefusal(settings.scaleMinimum, settings.scaleMaximum)) {
                refuse(*refused);
                continue;
            }
        } else if (current == decimalsField) {
            decimals = decimalPlaces(value);
            if (const auto refused = decimalsRefusal(decimals, settings.scaleMinimum, settings.scaleMaximum)) {
                refuse(*refused);
                continue;
            }
        } else if (current == typeField) {
            // An unreadable type only beeps and keeps the user in this field, whichever key was
            // pressed.
            const ScaleType type = scaleTypeOf(value);
            if (type == ScaleType::unknown) {
                machine.beep();
                continue;
            }
            if (const auto refused = scaleTypeRefusal(type, settings.scaleMinimum, limits, datasetMinima(datafile))) {
                // Reset before any redraw, so the form shows "LIN" and the refused type does not
                // remain in the datafile.
                value = "LIN";
                // Some refusals leave this form altogether after their box; the others start it
                // again at the minimum.
                if (refused->backToDescription) {
                    formMessageBox(machine, refused->box.height, refused->box.lines);
                    return backToDescription;
                }
                refuse(refused->box);
                continue;
            }
        }

        if (exitKey == ExitKey::down) {
            if (current != typeField) {
                ++current;
                continue;
            }
            if (const auto answered = askSatisfactory(machine, settings, decimals))
                return *answered;
            // Reached after an "N": the preview has been wiped, so editing resumes without drawing
            // the form again.
            current = minimumField;
        } else if (exitKey == ExitKey::up) {
            if (current == minimumField)
                return backToDescription;
            --current;
        } else if (exitKey == ExitKey::esc) {
            return backToDescription;
        } else if (exitKey == ExitKey::f1) {
            showHelp(machine, scaleHelpTopic);
            drawScaleForm(machine, target);
            current = minimumField;
        }
        // F10 edits the same field again.
    }
}

}  // namespace zyl
