#pragma once
// PDF and SVG documents written by the module zyl-cairo.so beside the binary.
#include "platform/VectorDocument.h"

namespace zyl {

// Loads the module at the first document; a missing or broken module is a
// failure (DEVICE UNAVAILABLE) that says why.
class ModuleVectorDocuments : public VectorDocuments {
public:
    std::unique_ptr<VectorDocument> create(VectorFormat format) override;
};

}  // namespace zyl
