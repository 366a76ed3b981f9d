// The eight tests for special causes (Nelson 1984): each is a run or a
// window that ends at the point being tested, counted in one walk.
#include "stats/ControlRules.h"

#include <array>
#include <cmath>
#include <optional>

namespace zyl {

namespace {

// A point's distance from the centre in its sigmas, where it has any.
std::optional<double> zoneOf(double point, double centre, double sigma)
{
    if (!(sigma > 0) || !std::isfinite(point))
        return std::nullopt;
    return (point - centre) / sigma;
}

int sideOf(double point, double centre) { return point > centre ? 1 : point < centre ? -1 : 0; }

// The zones of the last five points, the longest window a test looks back
// over, each worked out once as the walk reaches it: a chart of millions of
// values keeps no zone for every point.
class RecentZones {
public:
    static constexpr std::size_t window = 5;
    // Point i's zone, pushed after point i - 1's.
    void push(std::size_t i, std::optional<double> zone) { zones_[i % window] = zone; }
    // The zone of point i, one of the last `window` pushed.
    std::optional<double> operator[](std::size_t i) const { return zones_[i % window]; }

private:
    std::array<std::optional<double>, window> zones_{};
};

// At least `need` of the `window` points ending at i lie beyond `sigmas`
// on the side of point i, which is beyond itself.
bool windowBeyond(const RecentZones& zones, std::optional<double> zone, std::size_t i, std::size_t window,
                  std::size_t need, double sigmas)
{
    if (i + 1 < window || !zone || std::abs(*zone) <= sigmas)
        return false;
    const double side = *zone > 0 ? 1 : -1;
    std::size_t beyond = 0;
    for (std::size_t k = i + 1 - window; k <= i; ++k)
        if (const std::optional<double> z = zones[k]; z && side * *z > sigmas)
            ++beyond;
    return beyond >= need;
}

}  // namespace

std::vector<RuleViolation> controlRuleViolations(std::span<const double> points, double centre,
                                                 std::span<const double> sigmas, std::span<const int> rules)
{
    const std::size_t n = points.size();
    RecentZones zones;

    // Runs ending at the point: same side, rising or falling, alternating,
    // within 1 sigma, beyond 1 sigma.
    std::vector<std::vector<std::size_t>> broken(9);
    std::size_t sameSide = 0, rising = 0, falling = 0, alternating = 0, within = 0, outside = 0;
    int lastSide = 0, lastStep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<double> zone = zoneOf(points[i], centre,
                                                  sigmas.size() == 1  ? sigmas[0]
                                                  : i < sigmas.size() ? sigmas[i]
                                                                      : 0);
        zones.push(i, zone);
        const int side = sideOf(points[i], centre);
        sameSide = side != 0 && side == lastSide ? sameSide + 1 : side != 0 ? 1 : 0;
        lastSide = side;

        const int step = i == 0 ? 0 : sideOf(points[i], points[i - 1]);
        rising = step > 0 ? rising + 1 : 0;
        falling = step < 0 ? falling + 1 : 0;
        alternating = step != 0 && step == -lastStep ? alternating + 1 : step != 0 ? 1 : 0;
        lastStep = step;

        within = zone && std::abs(*zone) < 1 ? within + 1 : 0;
        outside = zone && std::abs(*zone) > 1 ? outside + 1 : 0;

        if (zone && std::abs(*zone) > 3)
            broken[1].push_back(i);
        if (sameSide >= 9)
            broken[2].push_back(i);
        if (rising >= 5 || falling >= 5)  // six points, five steps
            broken[3].push_back(i);
        if (alternating >= 13)  // fourteen points, thirteen steps
            broken[4].push_back(i);
        if (windowBeyond(zones, zone, i, 3, 2, 2))
            broken[5].push_back(i);
        if (windowBeyond(zones, zone, i, 5, 4, 1))
            broken[6].push_back(i);
        if (within >= 15)
            broken[7].push_back(i);
        if (outside >= 8)
            broken[8].push_back(i);
    }

    std::vector<RuleViolation> violations;
    for (int rule = 1; rule <= 8; ++rule) {
        bool asked = false;
        for (const int r : rules)
            asked = asked || r == rule;
        if (asked && !broken[rule].empty())
            violations.push_back({rule, broken[rule]});
    }
    return violations;
}

}  // namespace zyl
