#include "platform/terminal/TerminalFrontEnd.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/ProgramEnd.h"
#include "platform/WallClock.h"
#include "platform/terminal/TerminalCharacters.h"
#include "platform/terminal/TerminalQuery.h"

namespace zyl {

namespace {

// How long the terminal has to answer what it can show.
constexpr int answerTimeoutMs = 1000;
constexpr char kittyDeleteImages[] = "\033_Ga=d\033\\";
// Pasted text comes marked, so that it arrives as typed characters.
constexpr char bracketedPasteOn[] = "\033[?2004h";
constexpr char bracketedPasteOff[] = "\033[?2004l";
// The text screen's rows: the least the terminal must have, whatever is shown.
constexpr int textRows = 25;
// Keys that are the front-end's own.
constexpr char redrawKey[] = "\x0c";   // Ctrl+L
constexpr char suspendKey[] = "\x1a";  // Ctrl+Z
// At most what flush() drops from the terminal in one go.
constexpr int mostReadsDropped = 64;

void writeAll(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) {
            if (wrote < 0 && errno == EINTR)
                continue;
            return;  // the terminal is gone; its hang-up ends the program
        }
        done += static_cast<std::size_t>(wrote);
    }
}

// A terminfo string capability, or "" where the terminal has none.
std::string capability(const char* name)
{
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

TerminalCharset localeCharset()
{
    const char* codeset = nl_langinfo(CODESET);
    const std::string_view name = codeset ? codeset : "";
    if (name == "UTF-8" || name == "utf8")
        return TerminalCharset::Utf8;
    if (name == "ISO-8859-1" || name == "ISO-8859-15")
        return TerminalCharset::Latin1;
    return TerminalCharset::Ascii;
}

std::optional<winsize> terminalSize()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return std::nullopt;
    return size;
}

std::optional<CellSize> cellOf(const winsize& size)
{
    if (size.ws_xpixel == 0 || size.ws_ypixel == 0)
        return std::nullopt;
    return CellSize{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
}

// The words of the "too small" notice, as many of them as the width allows
// on as many lines as there are.
std::vector<std::string> tooSmallLines(int columns, int rows)
{
    const std::string size = std::to_string(TextScreen::columns) + " x " + std::to_string(textRows);
    const std::string texts[] = {
        "Velmaris needs a terminal of " + size + "; this one is " + std::to_string(columns) + " x " +
            std::to_string(rows),
        "Velmaris needs " + size,
        "needs " + size,
        std::to_string(TextScreen::columns) + "x" + std::to_string(textRows),
    };
    for (const std::string& text : texts) {
        std::vector<std::string> lines;
        std::string line;
        bool fits = true;
        for (std::size_t at = 0; at < text.size() && fits;) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string word = text.substr(at, end - at);
            at = end + 1;
            if (static_cast<int>(word.size()) > columns)
                fits = false;
            else if (line.empty())
                line = word;
            else if (static_cast<int>(line.size() + 1 + word.size()) <= columns)
                line += " " + word;
            else {
                lines.push_back(line);
                line = word;
            }
        }
        if (!line.empty())
            lines.push_back(line);
        if (fits && static_cast<int>(lines.size()) <= rows)
            return lines;
    }
    return {texts[3].substr(0, static_cast<std::size_t>(std::max(columns, 0)))};
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<TerminalGuard> guard) : guard_(std::move(guard)) {}

bool TerminalFrontEnd::start(std::optional<GraphicsProtocol> asked, std::string& whyNot)
{
    // The locale's characters, as mc and vim take them: UTF-8, Latin-1 or ASCII.
    savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    charset_ = localeCharset();
    input_ = TerminalInput(charset_);

    // Refused before anything is sent to it.
    const char* term = std::getenv("TERM");
    const std::string termName = std::string("\"") + (term ? term : "") + "\" (TERM)";
    curses_ = newterm(nullptr, stdout, stdin);
    if (!curses_) {
        whyNot = "terminfo does not know the terminal " + termName;
        return false;
    }
    set_term(curses_);
    // A program of screens needs the cursor placed anywhere.
    if (capability("cup").empty()) {
        whyNot = "the terminal " + termName + " cannot place its cursor";
        endwin();
        delscreen(curses_);
        curses_ = nullptr;
        return false;
    }

    // A terminal in another character set is sent nothing it answers: its
    // answers are no use where its images are not.
    const TerminalEnvironment environment = currentTerminalEnvironment();
    TerminalAnswers answers;
    const bool utf8 = charset_ == TerminalCharset::Utf8;
    if (utf8 && (asked ? *asked != GraphicsProtocol::Symbols : needsAnswers(environment)))
        answers = askTerminal(STDIN_FILENO, STDOUT_FILENO, cellSizeQuery, answerTimeoutMs);
    protocol_ = asked.value_or(chooseProtocol(environment, answers));
    if (protocol_ == GraphicsProtocol::Sixel && !answers.sixel) {
        protocol_ = GraphicsProtocol::Symbols;
        notice_ = "Velmaris: the terminal did not say it draws sixel images; graphics are shown as symbols";
    }
    if (protocol_ == GraphicsProtocol::Sixel) {
        const TerminalAnswers sixel = askTerminal(STDIN_FILENO, STDOUT_FILENO, largestSixelQuery, answerTimeoutMs);
        answers.largestSixel = sixel.largestSixel;
        answers.received += sixel.received;
    }
    // Keys typed while the terminal was asked come first; its answers are dropped there.
    input_.feed(answers.received);
    lastInputMs_ = milliseconds();
    cell_ = answers.cell.value_or(CellSize{});
    if (const auto size = terminalSize())
        cell_ = cellOf(*size).value_or(cell_);
    largestImage_ = answers.largestSixel;

    // Raw: Ctrl+C and Ctrl+Z are keys of the program, as in the window.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    curs_set(0);
    colours_ = has_colors();
    if (colours_) {
        start_color();
        brightColours_ = COLORS >= 16 && COLOR_PAIRS >= 256;
        // Pair 0 is black on black, the blank around the screen.
        assume_default_colors(COLOR_BLACK, COLOR_BLACK);
        const int colours = brightColours_ ? 16 : 8;
        for (int fg = 0; fg < colours; ++fg)
            for (int bg = 0; bg < colours; ++bg)
                if (fg != 0 || bg != 0)
                    init_pair(static_cast<short>(fg * colours + bg), static_cast<short>(fg), static_cast<short>(bg));
    }
    picture_ = std::make_unique<TerminalPicture>(protocol_, brightColours_ ? 16 : 8, !utf8);
    std::string reset =
        bracketedPasteOff + capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    if (protocol_ == GraphicsProtocol::Kitty)
        reset = kittyDeleteImages + reset;
    guard_->setResetSequence(reset);
    startSequence_ = capability("smcup") + capability("smkx") + bracketedPasteOn;
    writeAll(bracketedPasteOn);
    shownCells_.assign(TextScreen::columns * TextScreen::maxRows, Cell{});
    return true;
}

TerminalFrontEnd::~TerminalFrontEnd()
{
    if (curses_) {
        writeAll(bracketedPasteOff);
        if (protocol_ == GraphicsProtocol::Kitty)
            writeAll(kittyDeleteImages);
        curs_set(1);
        endwin();
        delscreen(curses_);
    }
    guard_.reset();
    std::setlocale(LC_CTYPE, savedLocale_.c_str());
}

void TerminalFrontEnd::dropTypedAhead()
{
    // What was typed ahead, in the decoder and in the terminal alike.
    for (int reads = 0;; ++reads) {
        while (!input_.next().empty()) {
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (reads == mostReadsDropped || ::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN) || !readInput())
            return;
    }
}

void TerminalFrontEnd::startTone(int, double)
{
    const double now = milliseconds();
    if (now - lastBell_ >= 1000) {
        ::beep();
        lastBell_ = now;
    }
}

double TerminalFrontEnd::milliseconds() { return steadySeconds() * 1000; }

bool TerminalFrontEnd::readInput()
{
    char bytes[4096];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got > 0) {
            input_.feed(std::string_view(bytes, static_cast<std::size_t>(got)));
            lastInputMs_ = milliseconds();
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN;
    }
}

void TerminalFrontEnd::pump(KeyBuffer& keys, int waitMs)
{
    // Keys decoded already come first, without waiting for more. While the
    // buffer is full the terminal is not read: what is typed or pasted
    // meanwhile waits there instead of being lost.
    if (takeKeys(keys))
        waitMs = 0;
    // Bytes that wait for more are taken as they stand after a quiet moment.
    if (const double quiet = input_.quietNeededMs(); quiet >= 0) {
        const int left = std::max(0, static_cast<int>(std::ceil(lastInputMs_ + quiet - milliseconds())));
        waitMs = waitMs < 0 ? left : std::min(waitMs, left);
    }
    pollfd fds[2] = {{keys.hasRoom() ? STDIN_FILENO : -1, POLLIN, 0}, {guard_->wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, waitMs);
    guard_->drainWake();
    if (const int sig = guard_->endRequested())
        throw ProgramEnd{128 + sig};
    if (guard_->takeContinued())
        resume();
    if (guard_->takeResize())
        resize();
    if (ready > 0 && (fds[0].revents & POLLIN)) {
        // Readable with nothing to read: the terminal has closed.
        if (!readInput())
            throw ProgramEnd{128 + SIGHUP};
    } else if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
        throw ProgramEnd{128 + SIGHUP};
    }
    input_.quiet(milliseconds() - lastInputMs_);
    takeKeys(keys);
}

bool TerminalFrontEnd::takeKeys(KeyBuffer& keys)
{
    bool any = false;
    while (keys.hasRoom()) {
        const std::string key = input_.next();
        if (key.empty())
            break;
        any = true;
        if (key == redrawKey)
            invalidate();
        else if (key == suspendKey)
            suspend();
        else
            addKey(keys, key);
    }
    return any;
}

void TerminalFrontEnd::addKey(KeyBuffer& keys, const std::string& key)
{
    // Keys typed blind, while the terminal is too small, are not the user's intent.
    if (!tooSmall())
        keys.add(key);
}

void TerminalFrontEnd::suspend()
{
    if (protocol_ == GraphicsProtocol::Kitty && shown_ == Shown::Graphics)
        writeAll(kittyDeleteImages);
    guard_->suspend();
}

void TerminalFrontEnd::resume()
{
    // The shell had the terminal meanwhile: the program's modes, its screen
    // and its keypad back, and all of the screen drawn again.
    reset_prog_mode();
    writeAll(startSequence_);
    resize();
}

void TerminalFrontEnd::resize()
{
    if (const auto size = terminalSize()) {
        resizeterm(size->ws_row, size->ws_col);
        if (const auto cell = cellOf(*size))
            cell_ = *cell;
    }
    invalidate();
}

bool TerminalFrontEnd::tooSmall() const { return COLS < TextScreen::columns || LINES < textRows; }

void TerminalFrontEnd::invalidate()
{
    if (protocol_ == GraphicsProtocol::Kitty && shown_ == Shown::Graphics)
        writeAll(kittyDeleteImages);
    shown_ = Shown::Nothing;
    erase();
    clearok(curscr, TRUE);
}

bool TerminalFrontEnd::takeLostPicture() { return shown_ == Shown::Nothing; }

void TerminalFrontEnd::show(const Screen& screen, bool)
{
    // The terminal blinks the characters and the cursor itself.
    if (tooSmall())
        showTooSmall();
    else if (screen.inGraphics())
        presentGraphics(screen.graphics);
    else
        presentText(screen.text);
}

void TerminalFrontEnd::putCell(int y, int x, char32_t symbol, int fg, int bg, bool blink)
{
    attr_t attributes = blink ? A_BLINK : A_NORMAL;
    if (fg >= 8 && !brightColours_)
        attributes |= A_BOLD;
    // Without colours a cell on a background is shown reversed, so that
    // bars and fields stand out of the blank around them.
    if (!colours_ && bg != 0)
        attributes |= A_REVERSE;
    const int pair = !colours_ ? 0 : brightColours_ ? fg * 16 + bg : (fg & 7) * 8 + (bg & 7);
    if (charset_ != TerminalCharset::Utf8) {
        const NarrowCharacter c = narrowCharacter(symbol, charset_ == TerminalCharset::Latin1);
        const chtype ch = c.lineDrawing ? NCURSES_ACS(c.character) : static_cast<unsigned char>(c.character);
        mvaddch(y, x, ch | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
        return;
    }
    const wchar_t text[2] = {static_cast<wchar_t>(symbol), 0};
    cchar_t c{};
    setcchar(&c, text, attributes, static_cast<short>(pair), nullptr);
    mvadd_wch(y, x, &c);
}

void TerminalFrontEnd::presentText(const TextScreen& text)
{
    if (shown_ != Shown::Text)
        invalidate();
    else if (text.revision() == shownRevision_)
        return;
    const bool all = shown_ != Shown::Text;
    const int top = (LINES - text.rows()) / 2, left = (COLS - TextScreen::columns) / 2;
    for (int row = 1; row <= text.rows(); ++row)
        for (int col = 1; col <= TextScreen::columns; ++col) {
            const Cell& cell = text.cell(row, col);
            Cell& shown = shownCells_[static_cast<std::size_t>((row - 1) * TextScreen::columns + col - 1)];
            if (!all && shown == cell)
                continue;
            shown = cell;
            putCell(top + row - 1, left + col - 1, cp437ToUnicode(cell.code), ansiColour(cell.fg), ansiColour(cell.bg),
                    cell.blink);
        }
    if (text.cursorVisible()) {
        move(top + text.cursorRow() - 1, left + text.cursorColumn() - 1);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
    shown_ = Shown::Text;
    shownRevision_ = text.revision();
}

void TerminalFrontEnd::presentGraphics(const GraphicsScreen& graphics)
{
    if (shown_ == Shown::Graphics && graphics.revision() == shownRevision_)
        return;
    if (shown_ != Shown::Graphics) {
        invalidate();
        curs_set(0);
    }
    if (protocol_ == GraphicsProtocol::Symbols) {
        const Placement at = fitPicture(COLS, LINES, cell_);
        const std::vector<SymbolCell> cells = picture_->symbols(graphics, at);
        for (int y = 0; y < at.rows; ++y)
            for (int x = 0; x < at.columns; ++x) {
                const SymbolCell& c = cells[static_cast<std::size_t>(y * at.columns + x)];
                putCell(at.row + y, at.column + x, c.symbol, c.fg, c.bg, false);
            }
        if (!notice_.empty()) {
            mvaddnstr(LINES - 1, 0, notice_.c_str(), COLS);
            clrtoeol();
            notice_.clear();
        }
        refresh();
    } else {
        refresh();
        // A row to spare below: an image reaching the last row would
        // scroll the terminal. Within the largest image the terminal
        // draws, centred all the same.
        const int rows = std::max(LINES - 1, 1);
        int columnsUsed = COLS, rowsUsed = rows;
        if (largestImage_) {
            columnsUsed = std::clamp(largestImage_->width / cell_.width, 1, COLS);
            rowsUsed = std::clamp(largestImage_->height / cell_.height, 1, rows);
        }
        Placement at = fitPicture(columnsUsed, rowsUsed, cell_);
        at.column += (COLS - columnsUsed) / 2;
        at.row += (rows - rowsUsed) / 2;
        std::string bytes = "\033[" + std::to_string(at.row + 1) + ";" + std::to_string(at.column + 1) + "H";
        if (protocol_ == GraphicsProtocol::Kitty && shown_ == Shown::Graphics)
            bytes += kittyDeleteImages;
        writeAll(bytes + picture_->image(graphics, at, cell_));
    }
    shown_ = Shown::Graphics;
    shownRevision_ = graphics.revision();
}

void TerminalFrontEnd::showTooSmall()
{
    if (shown_ == Shown::TooSmall)
        return;
    invalidate();
    const std::vector<std::string> lines = tooSmallLines(COLS, LINES);
    for (std::size_t i = 0; i < lines.size(); ++i)
        mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), COLS);
    curs_set(0);
    refresh();
    shown_ = Shown::TooSmall;
}

std::unique_ptr<TerminalFrontEnd> openTerminalFrontEnd(const std::string& graphics, std::string& whyNot)
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        whyNot = "its standard input and output are not a terminal";
        return nullptr;
    }
    std::optional<GraphicsProtocol> asked;
    if (!graphics.empty() && !(asked = protocolNamed(graphics))) {
        whyNot = "no such graphics \"" + graphics + "\" (sixel, kitty, iterm or symbols)";
        return nullptr;
    }
    std::unique_ptr<TerminalFrontEnd> frontEnd(new TerminalFrontEnd(std::make_unique<TerminalGuard>(STDIN_FILENO)));
    if (!frontEnd->start(asked, whyNot))
        return nullptr;
    return frontEnd;
}

}  // namespace zyl
