/*
 * Writes vector documents through a loaded module that offers plain C calls. create finds the
 * module's entry point, opens a document, wraps it in a ModuleDocument and passes that to
 * drawnInOwnProcess. Each drawing method flattens the program's points, characters or colours into
 * arrays, hands them over with their counts, and leaves the drawing to the module. finish fetches
 * the bytes and turns an error result into a Failure.
 */
#include "platform/posix/ModuleVectorDocuments.h"

#include "platform/Failure.h"
#include "platform/GraphicsScreen.h"
#include "platform/VectorModule.h"
#include "platform/posix/BinaryModule.h"
#include "platform/posix/DocumentProcess.h"
#include "platform/posix/ModulePackages.h"

namespace zyl {

namespace {

// Packs the palette colour as 0xRRGGBB: red 0xAA, green 0x55 and blue 0 give 0xAA5500. The mask
// keeps the palette index within 0 to 15, whatever the high bits of ink hold.
std::uint32_t rgbOf(std::uint8_t ink)
{
    const Rgb& c = egaPalette[ink & 15];
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

int moduleFormat(VectorFormat format)
{
    switch (format) {
    case VectorFormat::pdf: return vectorModulePdf;
    case VectorFormat::svg: return vectorModuleSvg;
    case VectorFormat::png: return vectorModulePng;
    }
    return vectorModulePdf;
}

// The module's document through its table of calls.
class ModuleDocument final : public VectorDocument {
public:
    // Takes ownership of the document, which the destructor closes. The table of calls is held by
    // reference and must outlive this object.
    ModuleDocument(ZylVectorDocument* document, const ZylVectorCalls& calls, VectorFormat format)
        : document_(document), calls_(calls), format_(format)
    {}
    ~ModuleDocument() override { calls_.close(document_); }
    ModuleDocument(const ModuleDocument&) = delete;
    ModuleDocument& operator=(const ModuleDocument&) = delete;

    void page(double width, double height) override { calls_.page(document_, width, height); }
    // Only a PDF can take more than one page here; SVG and PNG hold a single one.
    bool onePage() const override { return format_ != VectorFormat::pdf; }

    void polyline(const std::vector<PagePoint>& points, const PagePen& pen) override
    {
        // The buffer is a member so that its memory is reused from call to call; each user must
        // clear it first, as appendCoordinates only adds. The count passed is of points, not
        // numbers: (1,2) and (3,4) are sent as 1, 2, 3, 4 with a count of 2.
        coordinates_.clear();
        appendCoordinates(points);
        calls_.polyline(document_, coordinates_.data(), points.size(), rgbOf(pen.ink), pen.width, pen.dash, pen.gap);
    }

    void defineCharacter(std::uint8_t code, const CharacterLines& lines) override
    {
        coordinates_.clear();
        // All runs go into one flat array and the lengths tell them apart: runs of 2 and 3 points
        // make ten numbers and the lengths 2, 3.
        std::vector<std::size_t> lengths;
        for (const auto& run : lines) {
            appendCoordinates(run);
            lengths.push_back(run.size());
        }
        calls_.defineCharacter(document_, code, coordinates_.data(), lengths.data(), lengths.size());
    }

    void characters(const std::vector<PlacedCharacter>& placed, double width, double height,
                    const PagePen& pen) override
    {
        coordinates_.clear();
        codes_.clear();
        // Both arrays grow in step: the character codes_[i] stands at coordinates_[2i] and
        // coordinates_[2i + 1].
        for (const PlacedCharacter& c : placed) {
            coordinates_.push_back(c.at.x);
            coordinates_.push_back(c.at.y);
            codes_.push_back(c.code);
        }
        calls_.characters(document_, coordinates_.data(), codes_.data(), placed.size(), width, height, rgbOf(pen.ink),
                          pen.width);
    }

    void picture(const PaletteImage& image, PagePoint topLeft, double width, double height) override
    {
        // The module gets true colours and never sees the palette, so each pixel widens from an
        // ink number to 32 bits.
        std::vector<std::uint32_t> pixels(image.pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = rgbOf(image.pixels[i]);
        calls_.picture(document_, pixels.data(), image.width, image.height, topLeft.x, topLeft.y, width, height);
    }

    void text(const std::string& utf8, PagePoint at, const PageFont& font) override
    {
        // The length goes along, so the text need not end at a null. The anchor travels as the
        // enumerator's number, so renumbering that enum changes what the module receives.
        calls_.text(document_, utf8.data(), utf8.size(), at.x, at.y, font.size, font.bold ? 1 : 0,
                    static_cast<int>(font.anchor), rgbOf(font.ink));
    }

    void fill(const std::vector<PagePoint>& outline, std::uint8_t ink) override
    {
        coordinates_.clear();
        appendCoordinates(outline);
        calls_.fill(document_, coordinates_.data(), outline.size(), rgbOf(ink));
    }

    void describe(DocumentEntry entry, const std::string& utf8) override
    {
        calls_.describe(document_, static_cast<int>(entry), utf8.data(), utf8.size());
    }

    std::string finish() override
    {
        const char* bytes = nullptr;
        std::size_t size = 0;
        // Starts as an empty string, so the message below is well formed even if the module writes
        // no reason.
        char whyNot[256] = "";
        const int result = calls_.finish(document_, &bytes, &size, whyNot, sizeof whyNot);
        if (result != 0)
            throw Failure(result == vectorModuleOutOfMemory ? FailureCode::OutOfMemory : FailureCode::DeviceIoError,
                          std::string("cannot write the document: ") + whyNot);
        // The string copies the bytes, so the result no longer depends on the document once it is
        // closed.
        return {bytes, size};
    }

private:
    void appendCoordinates(const std::vector<PagePoint>& points)
    {
        for (const PagePoint& p : points) {
            coordinates_.push_back(p.x);
            coordinates_.push_back(p.y);
        }
    }

    ZylVectorDocument* document_;
    const ZylVectorCalls& calls_;
    VectorFormat format_;
    std::vector<double> coordinates_;
    std::vector<unsigned char> codes_;
};

}  // namespace

std::unique_ptr<VectorDocument> ModuleVectorDocuments::create(VectorFormat format)
{
    std::string whyNot;
    std::vector<std::string> missing;
    auto* open = reinterpret_cast<ZylOpenVectorDocument*>(
        moduleEntryPoint(vectorModuleFile, openVectorDocumentSymbol, whyNot, missing));
    // Known missing packages give advice on what to install; otherwise the loader's reason is
    // shown.
    if (!open)
        throw Failure(FailureCode::DeviceUnavailable, missing.empty() ? "cannot write PDF or SVG: " + whyNot
                                                                      : packageAdvice("PDF and SVG need", missing));
    const ZylVectorCalls* calls = nullptr;
    char reason[256] = "";
    ZylVectorDocument* document = open(vectorModuleVersion, moduleFormat(format), &calls, reason, sizeof reason);
    if (!document)
        throw Failure(FailureCode::DeviceUnavailable, std::string("cannot write PDF or SVG: ") + reason);
    std::unique_ptr<VectorDocument> owned;
    // Until the wrapper exists nothing owns the open document, so it is closed by hand if making
    // the wrapper fails. Afterwards the wrapper's destructor does it, and closing here as well
    // would close it twice.
    try {
        owned = std::make_unique<ModuleDocument>(document, *calls, format);
    } catch (...) {
        calls->close(document);
        throw;
    }
    return drawnInOwnProcess(std::move(owned));
}

}  // namespace zyl
