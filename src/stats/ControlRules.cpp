// The eight tests for special causes (Nelson 1984): each is a run or a
// window that ends at the point being tested, counted in one walk.
#include "stats/ControlRules.h"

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

// At least `need` of the `window` points ending at i lie beyond `sigmas`
// on the side of point i, which is beyond itself.
bool windowBeyond(const std::vector<std::optional<double>>& zones, std::size_t i, std::size_t window, std::size_t need,
                  double sigmas)
{
    if (i + 1 < window || !zones[i] || std::abs(*zones[i]) <= sigmas)
        return false;
    const double side = *zones[i] > 0 ? 1 : -1;
    std::size_t beyond = 0;
    for (std::size_t k = i + 1 - window; k <= i; ++k)
        if (zones[k] && side * *zones[k] > sigmas)
            ++beyond;
    return beyond >= need;
}

}  // namespace

std::vector<RuleViolation> controlRuleViolations(std::span<const double> points, double centre,
                                                 std::span<const double> sigmas, std::span<const int> rules)
{
    const std::size_t n = points.size();
    std::vector<std::optional<double>> zones(n);
    for (std::size_t i = 0; i < n; ++i)
        zones[i] = zoneOf(points[i], centre, i < sigmas.size() ? sigmas[i] : 0);

    // Runs ending at the point: same side, rising or falling, alternating,
    // within 1 sigma, beyond 1 sigma.
    std::vector<std::vector<std::size_t>> broken(9);
    std::size_t sameSide = 0, rising = 0, falling = 0, alternating = 0, within = 0, outside = 0;
    int lastSide = 0, lastStep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int side = sideOf(points[i], centre);
        sameSide = side != 0 && side == lastSide ? sameSide + 1 : side != 0 ? 1 : 0;
        lastSide = side;

        const int step = i == 0 ? 0 : sideOf(points[i], points[i - 1]);
        rising = step > 0 ? rising + 1 : 0;
        falling = step < 0 ? falling + 1 : 0;
        alternating = step != 0 && step == -lastStep ? alternating + 1 : step != 0 ? 1 : 0;
        lastStep = step;

        within = zones[i] && std::abs(*zones[i]) < 1 ? within + 1 : 0;
        outside = zones[i] && std::abs(*zones[i]) > 1 ? outside + 1 : 0;

        if (zones[i] && std::abs(*zones[i]) > 3)
            broken[1].push_back(i);
        if (sameSide >= 9)
            broken[2].push_back(i);
        if (rising >= 5 || falling >= 5)  // six points, five steps
            broken[3].push_back(i);
        if (alternating >= 13)  // fourteen points, thirteen steps
            broken[4].push_back(i);
        if (windowBeyond(zones, i, 3, 2, 2))
            broken[5].push_back(i);
        if (windowBeyond(zones, i, 5, 4, 1))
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
