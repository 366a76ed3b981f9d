/*
 * Takes one PCL sequence apart; the byte after ESC decides whether it is complete or goes on with
 * a group, a number and a terminator.
 */
#include "printers/PclEscape.h"

namespace zyl {

std::optional<PclCommand> readPclEscape(StreamReader& reader)
{
    PclCommand command;
    command.offset = reader.offset();
    reader.next("an escape sequence");
    const auto first = reader.next("an escape sequence");
    if (!first)
        return std::nullopt;
    // ESC E is complete here, with parameterized and group left at 0, which is how callers
    // recognise it.
    if (*first >= 0x30 && *first <= 0x7E) {
        command.terminator = static_cast<char>(*first);
        return command;
    }
    if (*first < 0x21 || *first > 0x2F) {
        reader.refuse(command.offset, "an escape sequence that PCL does not have");
        return std::nullopt;
    }
    command.parameterized = static_cast<char>(*first);
    const auto group = reader.next("an escape sequence");
    if (!group)
        return std::nullopt;
    command.group = static_cast<char>(*group);
    // A missing number counts as 0: in ESC %0A the 0 has already gone into the group, so none is
    // left.
    command.value = reader.number().value_or(0);
    const auto terminator = reader.next("an escape sequence");
    if (!terminator)
        return std::nullopt;
    if (*terminator < 0x40 || *terminator > 0x5E) {
        // Combined sequences (lower-case terminators) are not written by
        // this program's outputs.
        reader.refuse(command.offset, "an escape sequence without its terminator");
        return std::nullopt;
    }
    command.terminator = static_cast<char>(*terminator);
    return command;
}

}  // namespace zyl
