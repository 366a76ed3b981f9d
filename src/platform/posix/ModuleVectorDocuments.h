#pragma once
// PDF and SVG documents written by the module zyl-cairo.so beside the binary.
#include <future>
#include <optional>
#include <string>

#include "platform/VectorDocument.h"
#include "platform/VectorModule.h"

namespace zyl {

// Loads the module at the first document; a missing or broken module is a
// failure (DEVICE UNAVAILABLE) that says why.
class ModuleVectorDocuments : public VectorDocuments {
public:
    // Loads the module on a thread of its own: loading the drawing library
    // and its dependencies takes about as long as the plot itself.
    void prepare() override;
    std::unique_ptr<VectorDocument> create(VectorFormat format) override;

private:
    struct Module {
        ZylOpenVectorDocument* open = nullptr;
        std::string whyNot;
    };
    static Module load();

    std::future<Module> loading_;
    std::optional<Module> module_;
};

}  // namespace zyl
