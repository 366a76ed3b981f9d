/*
 * Runs the command processor's output through libvterm's terminal emulator and shows the resulting
 * grid on the program's text screen. Output enters through write(), which changes only libvterm's
 * grid; the callbacks note damage and the cursor, and update() copies the grid to the text screen
 * if anything was noted. Keys go the other way: press() hands them to libvterm, whose encoded
 * bytes leave through send_. Callers therefore call update() after writing, or the text screen
 * stays as it was.
 */
#include "platform/posix/TerminalScreen.h"

#include <vterm.h>

#include <array>
#include <climits>

#include "platform/Cp437.h"
#include "platform/GraphicsScreen.h"
#include "platform/Keys.h"

namespace zyl {

namespace {
// ANSI colour numbers (black, red, green, yellow, blue, magenta, cyan,
// white) and the PC's (black, blue, green, cyan, red, magenta, brown,
// light grey) name the same eight colours in another order.
constexpr std::array<int, 8> pcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
// The reordering swaps the red and blue bits (1 and 4, 3 and 6), so it is its own inverse and both
// tables hold the same values.
constexpr std::array<int, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Takes the smallest squared RGB distance among the first count palette entries; on a tie the
// lower number wins.
int nearestPcColour(const VTermColor& c, int count)
{
    int best = 0;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < count; ++i) {
        const Rgb& p = egaPalette[static_cast<std::size_t>(i)];
        const long dr = c.rgb.red - p.r, dg = c.rgb.green - p.g, db = c.rgb.blue - p.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// A terminal colour as a PC colour: 16 for the foreground, 8 for the background.
int pcColour(VTermScreen* screen, VTermColor c, int fallback, int count)
{
    if ((VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)))
        return fallback;
    if (VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx < 16) {
        const int idx = c.indexed.idx;
        // The low three bits are reordered and bit 8 is kept as brightness. ANSI 9 gives 4 + 8 =
        // 12 as a foreground; as a background 12 % 8 = 4, so the brightness is lost.
        return (pcOfAnsi[static_cast<std::size_t>(idx & 7)] + (idx & 8)) % count;
    }
    // Indexes from 16 up and direct RGB colours get here. The conversion overwrites c, which is
    // this function's own copy.
    vterm_screen_convert_color_to_rgb(screen, &c);
    return nearestPcColour(c, count);
}

// The leading 0 resets all attributes, so blink does not carry over from the cell before.
// Foreground 12 on background 1 gives 91 and 44.
std::string sgr(int fg, int bg, bool blink)
{
    const int f = ansiOfPc[static_cast<std::size_t>(fg & 7)] + (fg & 8 ? 90 : 30);
    const int b = ansiOfPc[static_cast<std::size_t>(bg & 7)] + 40;
    return "\x1b[0;" + std::to_string(f) + ";" + std::to_string(b) + (blink ? ";5m" : "m");
}

VTermKey extendedKey(int scanCode)
{
    switch (scanCode) {
    case 71: return VTERM_KEY_HOME;
    case 72: return VTERM_KEY_UP;
    case 73: return VTERM_KEY_PAGEUP;
    case 75: return VTERM_KEY_LEFT;
    case 77: return VTERM_KEY_RIGHT;
    case 79: return VTERM_KEY_END;
    case 80: return VTERM_KEY_DOWN;
    case 81: return VTERM_KEY_PAGEDOWN;
    case 82: return VTERM_KEY_INS;
    case 83: return VTERM_KEY_DEL;
    default:
        // Scan codes 59 to 68 are F1 to F10: 59 - 58 = 1.
        if (scanCode >= 59 && scanCode <= 68)
            return static_cast<VTermKey>(VTERM_KEY_FUNCTION(scanCode - 58));
        return VTERM_KEY_NONE;
    }
}
}  // namespace

struct TerminalCallbacks {
    static int damage(VTermRect, void* user)
    {
        // The rectangle is ignored because update() copies the whole grid anyway.
        static_cast<TerminalScreen*>(user)->damaged_ = true;
        return 1;
    }
    static int moveCursor(VTermPos pos, VTermPos, int visible, void* user)
    {
        auto* t = static_cast<TerminalScreen*>(user);
        t->cursorRow_ = pos.row;
        t->cursorColumn_ = pos.col;
        t->cursorVisible_ = visible != 0;
        t->damaged_ = true;
        return 1;
    }
    static int setTermProp(VTermProp prop, VTermValue* value, void* user)
    {
        auto* t = static_cast<TerminalScreen*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) {
            t->cursorVisible_ = value->boolean != 0;
            t->damaged_ = true;
        }
        return 1;
    }
    // Carries encoded keys and also libvterm's own replies to queries, such as a cursor position
    // report.
    static void output(const char* bytes, std::size_t length, void* user)
    {
        static_cast<TerminalScreen*>(user)->send_(std::string_view(bytes, length));
    }
};

namespace {
// The entries are positional and must follow the member order of libvterm's struct. Without a move
// callback, libvterm reports moved areas as damage.
const VTermScreenCallbacks screenCallbacks = {&TerminalCallbacks::damage,
                                              nullptr,
                                              &TerminalCallbacks::moveCursor,
                                              &TerminalCallbacks::setTermProp,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr};
}  // namespace

TerminalScreen::TerminalScreen(TextScreen& text, std::function<void(std::string_view)> send)
    : text_(text), send_(std::move(send)), vterm_(vterm_new(rows, columns)), cursorWasVisible_(text.cursorVisible())
{
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_set_callbacks(screen_, &screenCallbacks, this);
    // The reset clears the grid, so it has to come before the seeding.
    vterm_screen_reset(screen_, 1);
    seedFromText();
    // Set only after the seeding, so that nothing is sent to the shell while the old screen is
    // replayed.
    vterm_output_set_callback(vterm_, &TerminalCallbacks::output, this);
}

TerminalScreen::~TerminalScreen()
{
    vterm_free(vterm_);
    text_.setCursorVisible(cursorWasVisible_);
}

// The terminal starts with what the text screen shows, so that the screen
// drawn before the command processor starts scrolls away under its output.
void TerminalScreen::seedFromText()
{
    std::string bytes;
    for (int row = 1; row <= rows; ++row) {
        // Each row is addressed explicitly, so filling the last column needs no line wrap and the
        // bottom row does not scroll the screen.
        bytes += "\x1b[" + std::to_string(row) + ";1H";
        for (int col = 1; col <= columns; ++col) {
            const Cell& c = text_.cell(row, col);
            bytes += sgr(c.fg, c.bg, c.blink);
            bytes += utf8(cp437ToUnicode(c.code));
        }
    }
    bytes += "\x1b[0m\x1b[" + std::to_string(text_.cursorRow()) + ";" + std::to_string(text_.cursorColumn()) + "H";
    write(bytes);
}

void TerminalScreen::write(std::string_view bytes)
{
    if (!bytes.empty())
        vterm_input_write(vterm_, bytes.data(), bytes.size());
}

void TerminalScreen::press(const std::string& key)
{
    // Extended keys are a zero byte and a scan code: 0 then 72 is cursor up. Those without a
    // libvterm key are dropped.
    if (key.size() == 2 && key[0] == '\0') {
        const VTermKey k = extendedKey(static_cast<unsigned char>(key[1]));
        if (k != VTERM_KEY_NONE)
            vterm_keyboard_key(vterm_, k, VTERM_MOD_NONE);
        return;
    }
    if (key.size() != 1)
        return;
    const auto code = static_cast<unsigned char>(key[0]);
    if (key == key::Enter)
        vterm_keyboard_key(vterm_, VTERM_KEY_ENTER, VTERM_MOD_NONE);
    else if (key == key::Backspace)
        vterm_keyboard_key(vterm_, VTERM_KEY_BACKSPACE, VTERM_MOD_NONE);
    else if (key == key::Tab)
        vterm_keyboard_key(vterm_, VTERM_KEY_TAB, VTERM_MOD_NONE);
    else if (key == key::Escape)
        vterm_keyboard_key(vterm_, VTERM_KEY_ESCAPE, VTERM_MOD_NONE);
    else if (code < 32 || code == 127)
        send_(key);  // control characters as they are
    else
        vterm_keyboard_unichar(vterm_, static_cast<uint32_t>(cp437ToUnicode(code)), VTERM_MOD_NONE);
}

void TerminalScreen::update()
{
    if (!damaged_)
        return;
    damaged_ = false;
    copyToText();
}

void TerminalScreen::copyToText()
{
    // The copy below draws with setColour and locate, so the program's current colours are kept
    // here and put back afterwards.
    const int fg = text_.foreground(), bg = text_.background();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
            int f = pcColour(screen_, cell.fg, 7, 16);
            int b = pcColour(screen_, cell.bg, 0, 8);
            if (cell.attrs.reverse) {
                // A background has only 8 colours, so the foreground loses its brightness in the
                // swap: 15 on 1 becomes 1 on 7. Bold is applied after it and brightens the colour
                // now in front, here to 9.
                const int swapped = f & 7;
                f = b;
                b = swapped;
            }
            if (cell.attrs.bold && f < 8)
                f += 8;
            // An empty cell holds 0 and is drawn as a space. Only the first code point is used, so
            // combining marks are dropped.
            const char32_t ch = cell.chars[0] ? static_cast<char32_t>(cell.chars[0]) : U' ';
            text_.setColour(f + (cell.attrs.blink ? 16 : 0), b);
            text_.locate(row + 1, col + 1);
            text_.putCode(unicodeToCp437(ch).value_or(static_cast<std::uint8_t>('?')));
        }
    text_.setColour(fg, bg);
    // libvterm counts rows and columns from 0, the text screen from 1. This comes after the loop,
    // which moves the text cursor through every cell.
    text_.locate(cursorRow_ + 1, cursorColumn_ + 1);
    text_.setCursorVisible(cursorVisible_);
}

}  // namespace zyl
