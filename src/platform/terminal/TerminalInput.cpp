#include "platform/terminal/TerminalInput.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Keys.h"
#include "platform/terminal/TerminalKeys.h"

namespace zyl {

namespace {

constexpr char esc = '\x1b';
// The longest sequence held whole; a longer one is dropped as it comes.
constexpr std::size_t longestHeld = 4096;
constexpr std::string_view pasteEnd = "\x1b[201~";

unsigned char byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

bool isFinal(unsigned char c) { return c >= 0x40 && c <= 0x7e; }

// The key of a named key's VT220 number (CSI n ~), or of its xterm letter.
std::string keyOfVt(int number)
{
    // rxvt's Home and End.
    if (number == 7)
        return key::Home;
    if (number == 8)
        return key::End;
    for (const key::NamedKey& k : key::namedKeys)
        if (k.vt != 0 && k.vt == number)
            return k.key();
    return {};
}

std::string keyOfLetter(char letter)
{
    for (const key::NamedKey& k : key::namedKeys)
        if (k.final != 0 && k.final == letter)
            return k.key();
    return {};
}

// The first number of a parameter string "a;b:c", if it has one.
std::optional<int> firstNumber(std::string_view parameters)
{
    int value = 0;
    bool digits = false;
    for (const char c : parameters) {
        if (c < '0' || c > '9')
            break;
        if (value < 100000)
            value = value * 10 + (c - '0');
        digits = true;
    }
    return digits ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

void TerminalInput::feed(std::string_view bytes) { bytes_.append(bytes); }

void TerminalInput::consume(std::size_t length)
{
    at_ += length;
    if (at_ >= bytes_.size()) {
        bytes_.clear();
        at_ = 0;
    } else if (at_ > longestHeld) {
        bytes_.erase(0, at_);
        at_ = 0;
    }
}

std::string TerminalInput::next()
{
    if (!ready_.empty()) {
        std::string key = std::move(ready_.front());
        ready_.pop_front();
        return key;
    }
    for (;;) {
        if (skipping_ != Skipping::None && !skipLong())
            return {};
        const std::string_view b = head();
        if (b.empty())
            return {};
        Decoded d = pasting_ ? decodePasted(b) : decode(b);
        if (d.unit == Unit::Incomplete) {
            if (b.size() <= longestHeld)
                return {};
            // A sequence longer than any key: dropped as the rest comes, from
            // where its reading stands.
            const unsigned char last = byteAt(b, b.size() - 1);
            if (b[1] == ']')
                skipping_ = Skipping::String;
            else if (b[1] == 'O')
                skipping_ = Skipping::Ss3;
            else
                skipping_ = last >= 0x20 && last <= 0x2f ? Skipping::CsiIntermediates : Skipping::CsiParameters;
            consume(last == esc ? b.size() - 1 : b.size());
            continue;
        }
        consume(d.length);
        if (d.unit == Unit::Key && !d.key.empty())
            return d.key;
    }
}

bool TerminalInput::skipLong()
{
    // As the decoders would read it whole: a byte that cannot belong to the
    // sequence ends it and is taken again.
    const std::string_view b = head();
    for (std::size_t i = 0; i < b.size(); ++i) {
        const unsigned char c = byteAt(b, i);
        bool ends = false, belongs = true;
        switch (skipping_) {
        case Skipping::CsiParameters:
            if (c >= 0x30 && c <= 0x3f)
                break;
            skipping_ = Skipping::CsiIntermediates;
            [[fallthrough]];
        case Skipping::CsiIntermediates:
            ends = true;
            if (c >= 0x20 && c <= 0x2f)
                ends = false;
            else
                belongs = isFinal(c);
            break;
        case Skipping::Ss3:
            if (c >= '0' && c <= '9')
                break;
            ends = true;
            belongs = isFinal(c);
            break;
        case Skipping::String:
            if (c == esc) {
                if (i + 1 >= b.size()) {  // ST or another sequence: the next byte tells
                    consume(i);
                    return false;
                }
                ends = true;
                belongs = b[i + 1] == '\\';
                i += belongs ? 1 : 0;
            } else {
                ends = c == 0x07 || c == 0x18 || c == 0x1a;
            }
            break;
        case Skipping::None: return true;
        }
        if (ends) {
            skipping_ = Skipping::None;
            consume(belongs ? i + 1 : i);
            return true;
        }
    }
    consume(b.size());
    return false;
}

double TerminalInput::quietNeededMs() const
{
    if (!ready_.empty())
        return 0;
    if (skipping_ != Skipping::None || pasting_)
        return sequenceDelayMs;
    const std::string_view b = head();
    if (b.empty())
        return -1;
    return b[0] != esc || b.size() <= 2 ? escapeDelayMs : sequenceDelayMs;
}

void TerminalInput::quiet(double quietMs)
{
    if (quietMs >= sequenceDelayMs) {
        // A paste or a long sequence whose end never came.
        skipping_ = Skipping::None;
        pasting_ = false;
    }
    const std::string_view b = head();
    if (b.empty() || quietMs < escapeDelayMs || !ready_.empty())
        return;
    if (b[0] != esc) {
        // A character cut short.
        if (decodeCharacter(b).unit == Unit::Incomplete)
            consume(b.size());
        return;
    }
    if (b.size() == 1) {
        ready_.push_back(key::Escape);
        consume(1);
    } else if (b.size() == 2) {
        // ESC O (SS3's start) is Alt+O as well; ESC [ or ESC ] Escape.
        std::string alt = key::altOf(b[1]);
        ready_.push_back(alt.empty() ? key::Escape : std::move(alt));
        consume(2);
    } else if (quietMs >= sequenceDelayMs) {
        consume(b.size());
    }
}

TerminalInput::Decoded TerminalInput::decode(std::string_view b)
{
    const unsigned char c = byteAt(b, 0);
    if (c == esc)
        return b.size() >= 2 && b[1] == '[' ? decodeCsi(b) : decodeEscape(b);
    return decodeCharacter(b);
}

TerminalInput::Decoded TerminalInput::decodeCharacter(std::string_view b) const
{
    const unsigned char c = byteAt(b, 0);
    if (c < 0x80)
        return {Unit::Key, 1, keyForCharacter(c)};
    if (charset_ == TerminalCharset::Ascii)
        return {Unit::Dropped, 1};
    if (charset_ == TerminalCharset::Latin1)
        return c < 0xa0 ? Decoded{Unit::Dropped, 1} : Decoded{Unit::Key, 1, keyForCharacter(c)};
    // UTF-8: a lead byte, its continuations, no overlong form, no surrogate.
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
        code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        code = c & 0x0f;
        low = c == 0xe0 ? 0xa0 : 0x80;
        high = c == 0xed ? 0x9f : 0xbf;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        code = c & 0x07;
        low = c == 0xf0 ? 0x90 : 0x80;
        high = c == 0xf4 ? 0x8f : 0xbf;
    } else {
        return {Unit::Dropped, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= b.size())
            return {Unit::Incomplete};
        const unsigned char next = byteAt(b, i);
        if (next < low || next > high)
            return {Unit::Dropped, i};  // the byte that broke it is taken again
        low = 0x80;
        high = 0xbf;
        code = (code << 6) | (next & 0x3f);
    }
    return {Unit::Key, length, keyForCharacter(code)};
}

TerminalInput::Decoded TerminalInput::decodeEscape(std::string_view b) const
{
    if (b.size() < 2)
        return {Unit::Incomplete};
    const unsigned char c = byteAt(b, 1);
    if (c == 'O')
        return decodeSs3(b);
    if (c == ']')
        return decodeString(b);
    if (c > 0x20 && c < 0x7f) {
        std::string alt = key::altOf(static_cast<char>(c));
        if (!alt.empty())
            return {Unit::Key, 2, std::move(alt)};
    }
    // Escape, and what follows taken on its own.
    return {Unit::Key, 1, key::Escape};
}

TerminalInput::Decoded TerminalInput::decodeCsi(std::string_view b)
{
    if (b.size() < 3)
        return {Unit::Incomplete};
    // The Linux console's F1 to F5: CSI [ A to CSI [ E.
    if (b[2] == '[') {
        if (b.size() < 4)
            return {Unit::Incomplete};
        const unsigned char c = byteAt(b, 3);
        if (c >= 'A' && c <= 'E')
            return {Unit::Key, 4, key::function(c - 'A' + 1)};
        return isFinal(c) ? Decoded{Unit::Dropped, 4} : Decoded{Unit::Dropped, 3};
    }
    std::size_t i = 2;
    while (i < b.size() && byteAt(b, i) >= 0x30 && byteAt(b, i) <= 0x3f)
        ++i;
    const std::size_t parametersEnd = i;
    while (i < b.size() && byteAt(b, i) >= 0x20 && byteAt(b, i) <= 0x2f)
        ++i;
    if (i >= b.size())
        return {Unit::Incomplete};
    const unsigned char final = byteAt(b, i);
    // Not a byte of a sequence: what came before is dropped, the byte taken again.
    if (!isFinal(final))
        return {Unit::Dropped, i};
    const Decoded dropped{Unit::Dropped, i + 1};
    const std::string_view parameters = b.substr(2, parametersEnd - 2);
    // Answers (private markers), mouse reports and the like: no keys.
    if (parametersEnd != i || (!parameters.empty() && parameters[0] >= 0x3c))
        return dropped;
    const std::optional<int> number = firstNumber(parameters);
    // rxvt gives Shift, Ctrl and both as ~ $ ^ @ after the number.
    if (final == '~' || final == '^' || final == '@') {
        if (number == 200)
            pasting_ = true;
        if (!number)
            return dropped;
        return {Unit::Key, i + 1, keyOfVt(*number)};
    }
    if (final == 'Z')  // Shift+Tab: the window gives Tab for it as well
        return {Unit::Key, i + 1, key::Tab};
    // F1 to F4 with modifiers are CSI 1 ; m P to S; a cursor report is CSI row ; column R.
    if (number && *number != 1)
        return final >= 'A' && final <= 'D' ? Decoded{Unit::Key, i + 1, keyOfLetter(static_cast<char>(final))}
                                            : dropped;
    return {Unit::Key, i + 1, keyOfLetter(static_cast<char>(final))};
}

TerminalInput::Decoded TerminalInput::decodeSs3(std::string_view b) const
{
    // Old xterms put the modifier between: SS3 2 P.
    std::size_t i = 2;
    while (i < b.size() && b[i] >= '0' && b[i] <= '9')
        ++i;
    if (i >= b.size())
        return {Unit::Incomplete};
    const unsigned char c = byteAt(b, i);
    if (!isFinal(c))
        return {Unit::Dropped, i};
    static constexpr std::string_view keypad = "*+,-./0123456789";
    if (c == 'M')
        return {Unit::Key, i + 1, key::Enter};
    if (c >= 'j' && c <= 'y')
        return {Unit::Key, i + 1, std::string(1, keypad[c - 'j'])};
    if (c == 'X')
        return {Unit::Key, i + 1, "="};
    return {Unit::Key, i + 1, keyOfLetter(static_cast<char>(c))};
}

TerminalInput::Decoded TerminalInput::decodeString(std::string_view b) const
{
    for (std::size_t i = 2; i < b.size(); ++i) {
        const unsigned char c = byteAt(b, i);
        if (c == 0x07)
            return {Unit::Dropped, i + 1};
        if (c == esc) {
            if (i + 1 >= b.size())
                return {Unit::Incomplete};
            // ST ends it; any other escape ends it too, and is taken again.
            return b[i + 1] == '\\' ? Decoded{Unit::Dropped, i + 2} : Decoded{Unit::Dropped, i};
        }
        if (c == 0x18 || c == 0x1a)  // CAN and SUB cancel it
            return {Unit::Dropped, i + 1};
    }
    return {Unit::Incomplete};
}

TerminalInput::Decoded TerminalInput::decodePasted(std::string_view b)
{
    const unsigned char c = byteAt(b, 0);
    const bool afterReturn = std::exchange(afterPastedReturn_, c == '\r');
    if (c == esc) {
        const std::size_t n = std::min(b.size(), pasteEnd.size());
        if (b.substr(0, n) != pasteEnd.substr(0, n))
            return {Unit::Dropped, 1};  // an Escape is not typed
        if (n < pasteEnd.size())
            return {Unit::Incomplete};
        pasting_ = false;
        return {Unit::Dropped, pasteEnd.size()};
    }
    if (c == '\r' || c == '\t')
        return {Unit::Key, 1, keyForCharacter(c)};
    if (c == '\n')
        return afterReturn ? Decoded{Unit::Dropped, 1} : Decoded{Unit::Key, 1, key::Enter};
    if (c < 0x20 || c == 0x7f)
        return {Unit::Dropped, 1};
    return decodeCharacter(b);
}

}  // namespace zyl
