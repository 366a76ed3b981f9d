#include "platform/terminal/TerminalFrontEnd.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Keys.h"
#include "platform/ProgramEnd.h"
#include "platform/WallClock.h"
#include "platform/terminal/TerminalKeys.h"
#include "platform/terminal/TerminalQuery.h"

namespace zyl {

namespace {

// Escape alone is told from the start of a sequence by this many ms of quiet.
constexpr int escapeDelayMs = 25;
// How long the terminal has to answer what it can show.
constexpr int answerTimeoutMs = 1000;
constexpr char kittyDeleteImages[] = "\033_Ga=d\033\\";
// The text screen's rows: the least the terminal must have, whatever is shown.
constexpr int textRows = 25;

// The screen's colour as curses numbers it (the ANSI order).
int cursesColour(int colour)
{
    static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[colour & 7] + (colour & 8);
}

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

bool utf8Characters()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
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

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<TerminalGuard> guard, GraphicsProtocol protocol, CellSize cell,
                                   std::optional<CellSize> largestImage)
    : guard_(std::move(guard)), protocol_(protocol), cell_(cell), largestImage_(largestImage)
{}

bool TerminalFrontEnd::start(std::string& whyNot)
{
    // Curses draws the box characters as UTF-8; a terminal set to the C
    // locale is almost always UTF-8 all the same, and Debian always has C.UTF-8.
    savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    if (!utf8Characters())
        std::setlocale(LC_CTYPE, "C.UTF-8");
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
    // Raw: Ctrl+C and Ctrl+Z are keys of the program, as in the window.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(escapeDelayMs);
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
    picture_ = std::make_unique<TerminalPicture>(protocol_, brightColours_ ? 16 : 8);
    std::string reset = capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    if (protocol_ == GraphicsProtocol::Kitty)
        reset = kittyDeleteImages + reset;
    guard_->setResetSequence(reset);
    shownCells_.assign(TextScreen::columns * TextScreen::maxRows, Cell{});
    return true;
}

TerminalFrontEnd::~TerminalFrontEnd()
{
    if (curses_) {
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
    KeyBuffer dropped;
    do
        dropped.clear();
    while (takeKeys(dropped));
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

void TerminalFrontEnd::pump(KeyBuffer& keys, int waitMs)
{
    // Keys curses holds already come first, without waiting for more. While
    // the buffer is full the terminal is not read: what is typed or pasted
    // meanwhile waits there instead of being lost.
    // Room for two: Escape and the key after it may both be keys.
    if (keys.hasRoom(2) && takeKeys(keys))
        waitMs = 0;
    pollfd fds[2] = {{keys.hasRoom(2) ? STDIN_FILENO : -1, POLLIN, 0}, {guard_->wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, waitMs);
    guard_->drainWake();
    if (const int sig = guard_->endRequested())
        throw ProgramEnd{128 + sig};
    if (guard_->takeResize())
        resize();
    if (ready <= 0)
        return;
    int waiting = 0;
    // Readable with nothing to read: the terminal has closed.
    if (fds[0].revents & POLLIN) {
        if (!takeKeys(keys) && (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0))
            throw ProgramEnd{128 + SIGHUP};
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        throw ProgramEnd{128 + SIGHUP};
    }
}

bool TerminalFrontEnd::takeKeys(KeyBuffer& keys)
{
    bool any = false;
    wint_t ch = 0;
    for (int kind = OK; keys.hasRoom(2) && (kind = get_wch(&ch)) != ERR;) {
        any = true;
        // KEY_RESIZE is curses' echo of the resize the guard told of.
        if (kind == KEY_CODE_YES) {
            addKey(keys, keyForCursesKey(static_cast<int>(ch)));
            continue;
        }
        if (ch != 27) {
            addKey(keys, keyForCharacter(static_cast<char32_t>(ch)));
            continue;
        }
        // Escape and a character sent with it is Alt with that character.
        wint_t next = 0;
        const int nextKind = get_wch(&next);
        const std::string alt = nextKind == OK && next < 128 ? key::altOf(static_cast<char>(next)) : "";
        if (!alt.empty()) {
            addKey(keys, alt);
            continue;
        }
        addKey(keys, key::Escape);
        if (nextKind == KEY_CODE_YES)
            addKey(keys, keyForCursesKey(static_cast<int>(next)));
        else if (nextKind == OK)
            addKey(keys, next == 27 ? key::Escape : keyForCharacter(static_cast<char32_t>(next)));
    }
    return any;
}

void TerminalFrontEnd::addKey(KeyBuffer& keys, const std::string& key)
{
    // Keys typed blind, while the terminal is too small, are not the user's intent.
    if (!tooSmall())
        keys.add(key);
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
            putCell(top + row - 1, left + col - 1, cp437ToUnicode(cell.code), cursesColour(cell.fg),
                    cursesColour(cell.bg), cell.blink);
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
    const std::string line = "Velmaris needs a terminal of " + std::to_string(TextScreen::columns) + " x " +
                             std::to_string(textRows) + "; this one is " + std::to_string(COLS) + " x " +
                             std::to_string(LINES);
    mvaddnstr(0, 0, line.c_str(), COLS);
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
    auto guard = std::make_unique<TerminalGuard>(STDIN_FILENO);
    const TerminalEnvironment environment = currentTerminalEnvironment();
    TerminalAnswers answers;
    if (asked ? *asked != GraphicsProtocol::Symbols : needsAnswers(environment))
        answers = askTerminal(STDIN_FILENO, STDOUT_FILENO, cellSizeQuery, answerTimeoutMs);
    const GraphicsProtocol protocol = asked.value_or(chooseProtocol(environment, answers));
    if (protocol == GraphicsProtocol::Sixel)
        answers.largestSixel =
            askTerminal(STDIN_FILENO, STDOUT_FILENO, largestSixelQuery, answerTimeoutMs).largestSixel;
    CellSize cell = answers.cell.value_or(CellSize{});
    if (const auto size = terminalSize())
        cell = cellOf(*size).value_or(cell);
    std::unique_ptr<TerminalFrontEnd> frontEnd(
        new TerminalFrontEnd(std::move(guard), protocol, cell, answers.largestSixel));
    if (!frontEnd->start(whyNot))
        return nullptr;
    return frontEnd;
}

}  // namespace zyl
