/*
 * Shows one help topic page by page and waits for a key after each. The drawing takes everything,
 * positions included, from the topic; the loop only keeps the page number.
 */
#include "ui/Help.h"

#include "platform/Keys.h"
#include "ui/HelpTexts.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr int helpForeground = 14, headingForeground = 15, helpBackground = 6;

// Each page gets a window of its own over whatever the previous page left.
void drawHelpPage(TextScreen& text, const HelpTopic& topic, std::size_t page)
{
    const HelpPage& shown = topic.pages[page];
    drawWindow(text, {.row = topic.top,
                      .column = topic.left,
                      .height = topic.innerRows,
                      .width = topic.width,
                      .foreground = helpForeground,
                      .background = helpBackground});
    // The title goes onto the top edge of the frame, so it must follow the window.
    text.printAt(topic.top, topic.titleColumn, shown.title);
    for (const HelpBlock& block : shown.blocks) {
        text.setColour(block.style == HelpStyle::Heading ? headingForeground : helpForeground, helpBackground);
        int row = block.row;
        for (std::string_view line : block.lines)
            text.printAt(row++, block.col, line);
    }
    // The last block may have been a heading, so the text colour is set again for the line that
    // announces another page.
    text.setColour(helpForeground, helpBackground);
    if (page + 1 < topic.pages.size())
        text.printAt(topic.moreRow, helpMoreColumn, helpMoreText);
}

}  // namespace

void showHelp(Machine& machine, int number)
{
    // An unknown number shows nothing and waits for no key.
    const HelpTopic* topic = findHelpTopic(number);
    if (topic == nullptr)
        return;
    const std::size_t pages = topic->pages.size();
    std::size_t page = 0;
    for (;;) {
        drawHelpPage(machine.text(), *topic, page);
        const std::string k = machine.keyboard.wait();
        // A topic of one page (every configuration field) ends on any key.
        if (pages == 1)
            return;
        if (k == key::PgDn) {
            // Paging past the last page leaves the help: on the fourth page of four, page becomes
            // 4 and the loop ends.
            if (++page == pages)
                return;
        } else if (k == key::PgUp) {
            // On the first page PgUp just draws the same page again.
            if (page > 0)
                --page;
        } else {
            return;
        }
    }
}

}  // namespace zyl
