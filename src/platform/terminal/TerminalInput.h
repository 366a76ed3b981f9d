#pragma once
// The bytes a terminal sends, as the key strings of the keyboard (see
// platform/Keys.h), decoded here rather than through terminfo: terminals
// send the keys in more ways than their descriptions list, and what reaches
// the program must be keys or nothing. Pure of any terminal.
//
// - Characters in the locale's character set (UTF-8, Latin-1, else ASCII);
//   a byte that is not a character of it is dropped.
// - Home, End, Insert, Delete, PgUp, PgDn, the arrows and F1-F10 in the
//   forms of xterm, the VT220, rxvt, PuTTY and the Linux console (CSI and
//   SS3, with modifiers, which are ignored); the keypad's SS3 forms; Escape
//   and a character is Alt with it.
// - Every other complete escape sequence (CSI ... final byte, SS3 x, OSC ...
//   BEL or ST) is dropped whole, whatever its length: the terminal's answers
//   to queries among them, whenever they come.
// - A bracketed paste arrives as typed characters (line ends as Enter,
//   other control characters dropped), its markers dropped.
//
// A lone Escape, or a sequence or character cut short, waits for the bytes
// after it; once the terminal has been quiet long enough (quiet()), it is
// taken as it stands: Escape alone is the Escape key, ESC and a letter Alt
// with it, anything else cut short is dropped.
#include <deque>
#include <string>
#include <string_view>

namespace zyl {

enum class TerminalCharset { Utf8, Latin1, Ascii };

class TerminalInput {
public:
    // The quiet after which Escape alone is a key, and after which anything
    // else cut short is dropped.
    static constexpr double escapeDelayMs = 25;
    static constexpr double sequenceDelayMs = 500;

    explicit TerminalInput(TerminalCharset charset) : charset_(charset) {}

    void feed(std::string_view bytes);
    // The next key of what was fed; "" when no key is complete.
    std::string next();
    // How long the terminal must be quiet before quiet() changes anything;
    // negative when nothing waits.
    double quietNeededMs() const;
    // The terminal has sent nothing for quietMs since its last bytes.
    void quiet(double quietMs);

private:
    enum class Unit { Key, Dropped, Incomplete };
    struct Decoded {
        Unit unit;
        std::size_t length = 0;
        std::string key = {};
    };
    std::string_view head() const { return std::string_view(bytes_).substr(at_); }
    Decoded decode(std::string_view b);
    Decoded decodePasted(std::string_view b);
    Decoded decodeCharacter(std::string_view b) const;
    Decoded decodeEscape(std::string_view b) const;
    Decoded decodeCsi(std::string_view b);
    Decoded decodeSs3(std::string_view b) const;
    Decoded decodeString(std::string_view b) const;
    // Drops a sequence too long to hold as its bytes come; whether it ended.
    bool skipLong();
    void consume(std::size_t length);

    TerminalCharset charset_;
    std::string bytes_;
    std::size_t at_ = 0;
    std::deque<std::string> ready_;  // keys that quiet() settled
    bool pasting_ = false;
    bool afterPastedReturn_ = false;
    enum class Skipping { None, CsiParameters, CsiIntermediates, Ss3, String } skipping_ = Skipping::None;
};

}  // namespace zyl
