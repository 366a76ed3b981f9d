/*
 * Draws the parts that forms share: the empty desktop with its title, the help hint, and labels
 * with their values. The desktop must come first because it clears the screen.
 */
#include "ui/FormDesktop.h"

#include "datafile/FieldText.h"

#include "ui/Window.h"

namespace zyl {

void drawFormDesktop(TextScreen& text, int titleWidth, std::string_view title)
{
    // Colour and border are set before the clear, which fills the screen with them.
    text.setColour(0, 3);
    text.setBorder(3);
    text.clear();
    drawWindow(text, {.row = 1, .column = 25, .height = 1, .width = titleWidth});
    text.printAt(2, 27, title);
}

void drawHelpHint(TextScreen& text)
{
    text.setColour(1, 3);
    text.printAt(25, 68, "<F1> = HELP");
}

void drawFormValue(TextScreen& text, int row, int col, const std::string& value, int width)
{
    text.setColour(15, 4);
    text.printAt(row, col, fitToWidth(value, width));
    text.setColour(0, 3);
}

void drawFormFields(TextScreen& text, const Datafile& datafile, std::span<const FormField> fields,
                    std::span<const std::string> labels, int labelColumn, int valueColumn)
{
    // There must be at least as many labels as fields, as both are read with the same index.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FormField& field = fields[i];
        text.setColour(0, 3);
        text.printAt(field.row, labelColumn, labels[i]);
        drawFormValue(text, field.row, valueColumn, datafile.text(field.line), field.width);
    }
}

}  // namespace zyl
