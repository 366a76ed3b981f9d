/*
 * Goes by the last four characters alone, with only A to Z folded to lower case, so "plot.PDF"
 * gives pdf and a three-character name nothing.
 */
#include "platform/VectorDocument.h"

namespace zyl {

std::optional<VectorFormat> vectorFormatOfFile(std::string_view fileName)
{
    if (fileName.size() < 4)
        return std::nullopt;
    std::string extension(fileName.substr(fileName.size() - 4));
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == ".pdf")
        return VectorFormat::pdf;
    if (extension == ".svg")
        return VectorFormat::svg;
    return std::nullopt;
}

}  // namespace zyl
