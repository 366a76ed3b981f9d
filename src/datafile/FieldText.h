#pragma once
// The texts of fields: what the user typed, as the program keeps and shows
// it. Used by the field editor, the pure checks of the forms and the plot.
#include <string>

namespace zyl {

// Leading and trailing blanks removed.
std::string trim(const std::string& s);
std::string upperCase(std::string s);
// A value as a field shows it: cut to width characters or filled with blanks.
std::string fitToWidth(const std::string& text, int width);

}  // namespace zyl
