/*
 * Turns HP-GL text into calls on a target. The run loop looks at one byte and hands over to the
 * escape or command reader, which consumes its own bytes from the shared reader. Pen, scale, line
 * type and character size stay in members between commands, so a stroke depends on the commands
 * before it. Errors are recorded in the reader and come back as the refusal, while strokes already
 * sent to the target stay there.
 */
#include "printers/HpglInterpreter.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "printers/PclEscape.h"

namespace zyl {

namespace {

constexpr double unitsPerCm = 400;
constexpr char labelTerminator = 3;

// A comma separates parameters only; between commands run() refuses it, which is why isBlank
// leaves it out.
bool isSeparator(std::uint8_t c) { return c == ',' || c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
bool isBlank(std::uint8_t c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

class Interpreter {
public:
    Interpreter(std::string_view stream, PlotterTarget& target, Paper paper)
        : reader_(stream), target_(target), pageLong_(paper.height * plotterUnitsPerMillimetre),
          pageShort_(paper.width * plotterUnitsPerMillimetre)
    {}

    std::optional<StreamRefusal> run()
    {
        initialize(0);
        // The loop tests no refusal itself and leaves only through atEnd(), so it counts on the
        // reader to report its end once it has refused.
        while (!reader_.atEnd()) {
            const std::uint8_t c = reader_.peek();
            if (isBlank(c) || c == ';' || c == '\f') {
                reader_.next("");
            } else if (c == 0x1B) {
                escape();
            } else if (std::isalpha(c)) {
                command();
            } else {
                reader_.refuse(reader_.offset(), "a byte that begins no HP-GL command");
            }
        }
        return reader_.refusal();
    }

private:
    // The PCL around HP-GL: reset, the switches between PCL and HP-GL/2,
    // the page orientation. They draw nothing.
    void escape()
    {
        const std::size_t at = reader_.offset();
        const auto command = readPclEscape(reader_);
        if (!command)
            return;
        // The byte after % lands in the group, '-' in ESC %-1B and '0' in ESC %0A, so the % line
        // does not compare it.
        const bool known =
            (command->parameterized == 0 && command->terminator == 'E') ||
            (command->parameterized == '%' && (command->terminator == 'A' || command->terminator == 'B')) ||
            (command->parameterized == '&' && command->group == 'l' && command->terminator == 'O');
        if (!known)
            reader_.refuse(at, "a PCL sequence that has no place in an HP-GL stream");
    }

    // The numbers of a command up to its terminator or the next command.
    std::vector<double> parameters()
    {
        std::vector<double> values;
        for (;;) {
            while (!reader_.atEnd() && isSeparator(reader_.peek()))
                reader_.next("");
            // The byte that ends the list stays unread: run() skips a ';' and takes a letter or
            // ESC as the start of what follows.
            if (reader_.atEnd() || reader_.peek() == ';' || std::isalpha(reader_.peek()) || reader_.peek() == 0x1B)
                return values;
            const std::size_t at = reader_.offset();
            std::string text;
            while (!reader_.atEnd() && (std::isdigit(reader_.peek()) || reader_.peek() == '.' ||
                                        reader_.peek() == '-' || reader_.peek() == '+'))
                text += static_cast<char>(*reader_.next(""));
            char* end = nullptr;
            const double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
            // strtod must use up the whole run of digits, points and signs. PA100-200 collects
            // "100-200", strtod stops after 100, and the parameter is refused; an empty run means
            // a byte that cannot begin a number.
            if (text.empty() || end != text.c_str() + text.size()) {
                reader_.refuse(at, "a parameter that is no number");
                return values;
            }
            // HP-GL/2 parameters lie within -2^30 to 2^30; outside that (or
            // an overflow to infinity) the number means nothing to a plotter.
            if (!(std::abs(value) <= 1073741824.0)) {
                reader_.refuse(at, "a parameter outside -2^30 to 2^30");
                return values;
            }
            values.push_back(value);
        }
    }

    void command()
    {
        const std::size_t at = reader_.offset();
        std::string name;
        name += static_cast<char>(std::toupper(*reader_.next("")));
        const auto second = reader_.next("a command name");
        if (!second)
            return;
        name += static_cast<char>(std::toupper(*second));
        // LB and SM go first because their bytes are text: parameters() would skip spaces and
        // commas and read digits as numbers.
        if (name == "LB")
            return label();
        if (name == "SM")
            return symbolMode();
        const std::vector<double> p = parameters();
        // On a refusal the list holds just the numbers read before it, so the command must not be
        // carried out.
        if (reader_.refusal())
            return;
        const auto count = p.size();
        if (name == "IN" || name == "DF") {
            // DF keeps the rotation, IN goes back to 0.
            initialize(name == "IN" ? 0 : rotation_);
        } else if (name == "PS" || name == "VS" || name == "IW") {
            // Paper size, pen speed and clipping window change nothing drawn
            // here: the paper is given and the plot stays within it.
        } else if (name == "RO") {
            initialize(count > 0 ? static_cast<int>(p[0]) : 0);
        } else if (name == "IP") {
            if (count == 4) {
                p1_ = {p[0], p[1]};
                p2_ = {p[2], p[3]};
            } else {
                p1_ = {0, 0};
                p2_ = {pageWidth_, pageHeight_};
            }
        } else if (name == "SC") {
            scaled_ = count >= 4;
            // toPlotter divides by both ranges, so equal ends would divide by zero.
            if (scaled_ && (p[0] == p[1] || p[2] == p[3]))
                return reader_.refuse(at, "SC with an empty range");
            if (scaled_)
                scale_ = {p[0], p[1], p[2], p[3]};
        } else if (name == "SP") {
            // No plotter has more than 255 pens; a wilder number is no pen (and no int).
            if (count > 0 && !(p[0] >= 0 && p[0] <= 255)) {
                reader_.refuse(at, "SP with a pen outside 0 to 255");
                return;
            }
            pen_ = count > 0 ? static_cast<int>(p[0]) : 0;
        } else if (name == "PU" || name == "PD" || name == "PA") {
            // PA leaves the pen up or down as it was. PD without coordinates lowers it and draws
            // nothing yet.
            if (name != "PA")
                penDown_ = name == "PD";
            if (count % 2 != 0)
                return reader_.refuse(at, name + " with an odd number of coordinates");
            for (std::size_t i = 0; i < count; i += 2)
                moveTo(toPlotter(p[i], p[i + 1]));
        } else if (name == "SI") {
            if (count >= 2) {
                charWidth_ = p[0] * unitsPerCm;
                charHeight_ = p[1] * unitsPerCm;
            } else {
                setDefaultCharacterSize();
            }
        } else if (name == "CP") {
            if (count >= 2) {
                position_.x += p[0] * 1.5 * charWidth_;
                position_.y += p[1] * 2 * charHeight_;
            } else {
                position_ = {labelStart_, position_.y - 2 * charHeight_};
            }
        } else if (name == "LT") {
            // HP-GL/2 has line types -8 to 8; a wilder number is no line type
            // (and no int).
            if (count > 0 && !(p[0] >= -8 && p[0] <= 8)) {
                reader_.refuse(at, "LT with a line type outside -8 to 8");
                return;
            }
            // -1 stands for a solid line; 0 makes moveTo draw dots.
            lineType_ = count == 0 ? -1 : static_cast<int>(p[0]);
            patternPercent_ = count > 1 ? p[1] : 4;
        } else {
            reader_.refuse(at, "unknown HP-GL command " + name);
        }
    }

    // Back to the defaults for a page turned by the given angle, with the target told each time,
    // even if the size is the same. A4 is 11880 by 8400 units at 0 and 8400 by 11880 at 90.
    void initialize(int rotation)
    {
        rotation_ = rotation;
        const bool upright = rotation == 90 || rotation == 270;
        pageWidth_ = upright ? pageShort_ : pageLong_;
        pageHeight_ = upright ? pageLong_ : pageShort_;
        target_.page(pageWidth_, pageHeight_);
        p1_ = {0, 0};
        p2_ = {pageWidth_, pageHeight_};
        scaled_ = false;
        penDown_ = false;
        position_ = {0, 0};
        lineType_ = -1;
        symbol_ = 0;
        setDefaultCharacterSize();
    }

    void setDefaultCharacterSize()
    {
        charWidth_ = 0.19 * unitsPerCm;
        charHeight_ = 0.27 * unitsPerCm;
    }

    PlotterPoint toPlotter(double x, double y) const
    {
        if (!scaled_)
            return {x, y};
        // Maps the SC range linearly onto the rectangle from P1 to P2: with SC 0,100,0,100 on a
        // lying A4 page, x 50 becomes 50 * 11880 / 100 = 5940.
        return {p1_.x + (x - scale_[0]) * (p2_.x - p1_.x) / (scale_[1] - scale_[0]),
                p1_.y + (y - scale_[2]) * (p2_.y - p1_.y) / (scale_[3] - scale_[2])};
    }

    void moveTo(PlotterPoint to)
    {
        if (pen_ > 0) {
            if (penDown_ && lineType_ == 0)
                target_.dot(to, pen_);
            else if (penDown_)
                target_.line(position_, to, pen_, currentLineType());
            // The mark does not ask for a lowered pen, only for a selected one.
            if (symbol_)
                target_.symbol({to.x - charWidth_ / 2, to.y - charHeight_ / 2}, charWidth_, charHeight_, symbol_, pen_);
        }
        // Set last, because the line above starts from the old position.
        position_ = to;
        labelStart_ = to.x;
    }

    PlotterLineType currentLineType() const
    {
        if (lineType_ < 0)
            return {};
        // The pattern's length is a percentage of the diagonal from P1 to P2.
        const double length = std::hypot(p2_.x - p1_.x, p2_.y - p1_.y) * patternPercent_ / 100;
        // On a lying A4 page the diagonal is about 14550 units; at the default 4 percent a pattern
        // is 582 long, and type 2 splits it into a dash and a gap of 291 each.
        const double dash = lineType_ == 1 ? 0.02 : lineType_ == 2 ? 0.5 : 0.7;
        return {length * dash, length * (1 - dash)};
    }

    void label()
    {
        // A carriage return comes back to where this label began, while CP without parameters
        // returns to labelStart_, the x of the last move.
        const double start = position_.x;
        for (;;) {
            const auto c = reader_.next("a label without its terminator");
            if (!c || *c == labelTerminator)
                return;
            if (*c == '\r') {
                position_.x = start;
            } else if (*c == '\n') {
                position_.y -= 2 * charHeight_;
            } else {
                if (pen_ > 0)
                    target_.character(position_, charWidth_, charHeight_, *c, pen_);
                position_.x += 1.5 * charWidth_;
            }
        }
    }

    // SM and the character up to ";": every point is then marked with it.
    void symbolMode()
    {
        symbol_ = 0;
        if (!reader_.atEnd() && reader_.peek() != ';')
            symbol_ = *reader_.next("");
        if (!reader_.atEnd() && reader_.peek() == ';')
            reader_.next("");
    }

    StreamReader reader_;
    PlotterTarget& target_;
    int rotation_ = 0;
    double pageLong_, pageShort_;
    double pageWidth_ = 0, pageHeight_ = 0;
    PlotterPoint p1_, p2_;
    bool scaled_ = false;
    // The user x at P1 and at P2, then the user y at P1 and at P2, in the order SC gives them.
    std::array<double, 4> scale_ = {0, 1, 0, 1};
    int pen_ = 0;
    bool penDown_ = false;
    PlotterPoint position_;
    double labelStart_ = 0;
    int lineType_ = -1;
    double patternPercent_ = 4;
    std::uint8_t symbol_ = 0;
    double charWidth_ = 0, charHeight_ = 0;
};

}  // namespace

std::optional<StreamRefusal> interpretHpgl(std::string_view stream, PlotterTarget& target, Paper paper)
{
    return Interpreter(stream, target, paper).run();
}

}  // namespace zyl
