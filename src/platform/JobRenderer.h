#pragma once
// Turns a whole printer job into the bytes of a PDF, SVG or PNG file, for
// the printer ports whose target is such a file.
#include <string>
#include <string_view>

#include "platform/VectorDocument.h"

namespace zyl {

class JobRenderer {
public:
    virtual ~JobRenderer() = default;
    // A job that cannot be drawn is a failure (DEVICE FAULT) saying why.
    virtual std::string render(std::string_view job, VectorFormat format) = 0;
    // The page the job prints as a PNG picture at the printer's resolution.
    virtual std::string renderPicture(std::string_view job) = 0;
};

}  // namespace zyl
