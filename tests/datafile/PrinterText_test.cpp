// Texts of a datafile as they go into printer streams: the control bytes
// become blanks, every other byte stays as it is.
#include "datafile/PrinterText.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(PrinterText, ControlBytesPrintAsBlanksAndEveryOtherByteStays)
{
    std::string every, expected;
    for (int b = 0; b < 256; ++b) {
        every += static_cast<char>(b);
        expected += b < 32 || b == 127 ? ' ' : static_cast<char>(b);
    }
    EXPECT_EQ(printerText(every), expected);
    EXPECT_EQ(printerText(""), "");
}

}  // namespace
}  // namespace zyl
