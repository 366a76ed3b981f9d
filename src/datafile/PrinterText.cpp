/*
 * Works on its own copy and swaps byte for byte, so the text keeps its length.
 */
#include "datafile/PrinterText.h"

namespace zyl {

std::string printerText(std::string_view text)
{
    std::string printed(text);
    for (char& c : printed) {
        // Unsigned first: as a negative char, a code page byte from 128 up would count as below
        // 32.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127)
            c = ' ';
    }
    return printed;
}

}  // namespace zyl
