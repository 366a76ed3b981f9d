#pragma once
// A document whose pages are drawn into a box of another's page: what a
// writer of whole pages (the plotter's plot) draws comes out scaled to fit
// the box, centred in it, its lines and characters in proportion.
#include "platform/VectorDocument.h"

namespace zyl {

struct PageBox {
    double x = 0, y = 0, width = 0, height = 0;  // points from the top left
};

class PlacedDocument final : public VectorDocument {
public:
    PlacedDocument(VectorDocument& target, PageBox box) : target_(target), box_(box) {}
    // Every page begun goes into the same box.
    void page(double width, double height) override;
    void polyline(const std::vector<PagePoint>& points, const PagePen& pen) override;
    void defineCharacter(std::uint8_t code, const CharacterLines& lines) override;
    void characters(const std::vector<PlacedCharacter>& placed, double width, double height,
                    const PagePen& pen) override;
    void picture(const PaletteImage& image, PagePoint topLeft, double width, double height) override;
    void text(const std::string& utf8, PagePoint at, const PageFont& font) override;
    void fill(const std::vector<PagePoint>& outline, std::uint8_t ink) override;
    // The target is finished by its owner.
    std::string finish() override { return {}; }

private:
    PagePoint placed(PagePoint p) const { return {box_.x + dx_ + p.x * scale_, box_.y + dy_ + p.y * scale_}; }
    std::vector<PagePoint> placed(const std::vector<PagePoint>& points) const;
    PagePen scaled(PagePen pen) const;

    VectorDocument& target_;
    PageBox box_;
    double scale_ = 1, dx_ = 0, dy_ = 0;
};

}  // namespace zyl
