// Bit images of the dot-matrix printers, on a page of 8.5 inches across:
// the IBM Graphics Printer, Proprinter and Epson commands (ESC L, ESC *),
// and the Okidata 2410 graphics mode.
#include <algorithm>
#include <string>

#include "printers/StreamPicture.h"

namespace zyl {

namespace {

constexpr char esc = 0x1B;

// The print head on the page, in dots of the page picture.
struct Head {
    int x = 0, y = 0;
    int lineSpacing = 0;
};

// Why a stream that prints further down than a page image may reach is refused.
const std::string pageTooLong =
    "printing more than " + std::to_string(maximumPageSheets) + " sheets of paper down, the longest page drawn";

// The page as the head prints on it, in dots of `dotsPerInchDown` down.
// Each print says false, and prints nothing, below the longest page.
struct PrintedPage {
    PageImage image;
    int dotsPerInchDown;
    // A line feed. Past the longest page, which no printer's paper holds,
    // the stream is refused where the feed goes past, feeds alone as well
    // as a print after them. The head stops just below that page, so no
    // number of feeds can carry it round past the largest int.
    void feed(Head& head, StreamReader& reader, std::size_t at) const
    {
        const int longest = maximumPageRows(image.width(), dotsPerInchDown);
        head.y = std::min(head.y + head.lineSpacing, longest + 1);
        head.x = 0;
        if (head.y > longest)
            reader.refuse(at, pageTooLong);
    }

    // The bytes both readers take alike in text mode: line feed, carriage
    // return, form feed, space and the printable characters in cells of the
    // given size. False for any other byte.
    bool textByte(Head& head, std::uint8_t c, int cellWidth, int cellHeight, StreamReader& reader, std::size_t at,
                  bool& pageEnded)
    {
        if (c == 10)
            feed(head, reader, at);
        else if (c == 13)
            head.x = 0;
        else if (c == 12)
            pageEnded = true;
        else if (c == ' ')
            head.x += cellWidth;
        else if (c > ' ' && c < 127) {
            if (!character(head, c, cellWidth, cellHeight))
                reader.refuse(at, pageTooLong);
        } else
            return false;
        return true;
    }

    // A column of pins: bit `topBit` is the top pin, each pin `pinRows`
    // dots below the one above, one column `columnDots` wide.
    bool column(const Head& head, std::uint8_t bits, int pins, int firstBit, int bitStep, int pinRows, int columnDots)
    {
        for (int k = 0; k < pins; ++k) {
            if (!(bits & (1 << (firstBit + bitStep * k))))
                continue;
            const int top = head.y + k * pinRows;
            if (!image.extendTo(top + pinRows, dotsPerInchDown))
                return false;
            for (int y = top; y < top + pinRows; ++y)
                for (int x = head.x; x < head.x + columnDots; ++x)
                    image.dot(x, y, ink::black);
        }
        return true;
    }

    // A printable character in text mode: the console glyph in a cell of
    // 1/10 inch, as high as a line of 1/6 inch.
    bool character(Head& head, std::uint8_t code, int cellWidth, int cellHeight)
    {
        if (!image.extendTo(head.y + cellHeight, dotsPerInchDown))
            return false;
        image.character(head.x, head.y + cellHeight * 0.8, cellWidth * 0.8, cellHeight * 0.6, code, ink::black);
        head.x += cellWidth;
        return true;
    }
};

// The page the bit images printed, or the refusal that stopped the reader.
StreamPicture bandPicture(const StreamReader& reader, const char* kind, int images, std::size_t columns,
                          PrintedPage& page, int across, int down)
{
    StreamPicture picture;
    picture.refusal = reader.refusal();
    if (!picture.refusal) {
        picture.summary = std::string(kind) + ": " + std::to_string(images) + " bit images, " +
                          std::to_string(columns) + " columns in all";
        picture.image = std::move(page.image);
        picture.dotsPerInchAcross = across;
        picture.dotsPerInchDown = down;
    }
    return picture;
}

}  // namespace

// Dots of 1/240 inch across and 1/216 inch down: the 120 and 80 dots per
// inch of the graphics commands and the line spacings in 1/72 and 1/216
// inch all fall on them.
StreamPicture renderBitImages(std::string_view bytes)
{
    constexpr int across = 240, down = 216;
    PrintedPage page{PageImage(across * 17 / 2, down), down};
    StreamReader reader(bytes);
    Head head;
    head.lineSpacing = down / 6;
    int spacingA = -1;  // ESC A n, which ESC 2 puts in force on the IBM printers
    int images = 0;
    std::size_t columns = 0;
    bool pageEnded = false;
    while (!reader.atEnd() && !pageEnded) {
        const std::size_t at = reader.offset();
        const std::uint8_t c = *reader.next("");
        if (page.textByte(head, c, across / 10, down / 6, reader, at, pageEnded) || c == 0) {
            // drawn, or a NUL, which prints nothing
        } else if (c == esc) {
            const auto command = reader.next("an ESC/P command");
            if (!command)
                break;
            if (*command == 'A') {
                const auto n = reader.next("ESC A");
                if (!n)
                    break;
                spacingA = *n * down / 72;
                head.lineSpacing = spacingA;
            } else if (*command == '2') {
                head.lineSpacing = spacingA >= 0 ? spacingA : down / 6;
            } else if (*command == '3') {
                const auto n = reader.next("ESC 3");
                if (!n)
                    break;
                head.lineSpacing = *n * down / 216;
            } else if (*command == '@') {
                head.lineSpacing = down / 6;
                spacingA = -1;
            } else if (*command == 'L' || *command == '*') {
                int columnDots = across / 120;
                if (*command == '*') {
                    const auto mode = reader.next("ESC *");
                    if (!mode)
                        break;
                    constexpr int dotsPerInch[] = {60, 120, 120, 240, 80, 72, 90};
                    if (*mode > 6) {
                        reader.refuse(at, "an ESC * graphics mode the printers do not have");
                        break;
                    }
                    columnDots = across / dotsPerInch[*mode];
                }
                const auto count = reader.take(2, "the column count of a bit image");
                if (!count)
                    break;
                const std::size_t n =
                    static_cast<std::uint8_t>((*count)[0]) + 256u * static_cast<std::uint8_t>((*count)[1]);
                const auto data = reader.take(n, "a bit image");
                if (!data)
                    break;
                for (char column : *data) {
                    if (!page.column(head, static_cast<std::uint8_t>(column), 8, 7, -1, down / 72, columnDots)) {
                        reader.refuse(at, pageTooLong);
                        break;
                    }
                    head.x += columnDots;
                }
                ++images;
                columns += n;
            } else {
                reader.refuse(at, "an ESC/P command the screen copies do not write");
            }
        } else {
            reader.refuse(at, "a control byte the screen copies do not write");
        }
    }
    return bandPicture(reader, "ESC/P", images, columns, page, across, down);
}

// Dots of 1/144 inch both ways: the graphics columns of 1/72 inch, the
// pins 1/72 inch apart and the line spacing of ESC % 9 n in 1/144 inch.
StreamPicture renderOkidata(std::string_view bytes)
{
    constexpr int dots = 144;
    PrintedPage page{PageImage(dots * 17 / 2, dots), dots};
    StreamReader reader(bytes);
    Head head;
    head.lineSpacing = dots / 6;
    bool graphics = false, pageEnded = false;
    int images = 0;
    std::size_t columns = 0;
    while (!reader.atEnd() && !pageEnded) {
        const std::size_t at = reader.offset();
        const std::uint8_t c = *reader.next("");
        if (graphics) {
            if (c != 3) {
                // Bit 1 is the top pin, bit 7 the bottom one.
                if (!page.column(head, c, 7, 1, 1, dots / 72, dots / 72))
                    reader.refuse(at, pageTooLong);
                head.x += dots / 72;
                ++columns;
                continue;
            }
            const auto code = reader.next("a graphics command");
            if (!code)
                break;
            if (*code == 2) {
                graphics = false;
            } else if (*code == 10) {
                page.feed(head, reader, at);
                ++images;
            } else if (*code == 3) {
                if (!page.column(head, 3, 7, 1, 1, dots / 72, dots / 72))
                    reader.refuse(at, pageTooLong);
                head.x += dots / 72;
            } else {
                reader.refuse(at, "a graphics command the Okidata copy does not write");
            }
            continue;
        }
        if (c == 3) {
            graphics = true;
        } else if (page.textByte(head, c, dots / 10, dots / 6, reader, at, pageEnded)) {
            // drawn
        } else if (c == esc) {
            const auto command = reader.next("an Okidata command");
            if (!command)
                break;
            if (*command == '6') {
                head.lineSpacing = dots / 6;
            } else if (*command == '%') {
                const auto nine = reader.next("ESC % 9");
                const auto n = reader.next("ESC % 9");
                if (!n)
                    break;
                if (*nine != '9') {
                    reader.refuse(at, "an ESC % command the Okidata copy does not write");
                    break;
                }
                head.lineSpacing = *n == 0 ? dots / 6 : *n;
            } else {
                reader.refuse(at, "an Okidata command the screen copy does not write");
            }
        } else {
            reader.refuse(at, "a control byte the Okidata copy does not write");
        }
    }
    return bandPicture(reader, "Okidata", images, columns, page, dots, dots);
}

}  // namespace zyl
