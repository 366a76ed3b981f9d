// d2(n) and d3(n), the mean and standard deviation of the range of n
// standard normal values, for subgroups of 2 to 50: the integrals
// d2 = int(1 - Phi(x)^n - (1 - Phi(x))^n dx) and E(W^2) = int(2 w (1 - F(w)) dw)
// evaluated to ten digits (tests/stats/reference/capability.R computes them
// again); the AIAG SPC manual and ASTM E2587 print the same to three or four.
// c4(n) from its gamma functions, by Boost.Math's ratio of gamma functions,
// which stays exact where each gamma alone would overflow.
#include <array>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

#include "stats/WithinSigma.h"

namespace zyl {

namespace {

constexpr std::array<double, maxRangeSubgroup - 1> d2Table = {
    1.1283791671, 1.6925687506, 2.0587507460, 2.3259289473, 2.5344127212, 2.7043567512, 2.8472006121,
    2.9700263244, 3.0775054617, 3.1728727038, 3.2584552797, 3.3359803541, 3.4067631082, 3.4718268899,
    3.5319827861, 3.5878839618, 3.6400637579, 3.6889630232, 3.7349501196, 3.7783358298, 3.8193846434,
    3.8583234233, 3.8953481485, 3.9306292195, 3.9643156795, 3.9965386040, 4.0274138482, 4.0570442921,
    4.0855216883, 4.1129281953, 4.1393376559, 4.1648166719, 4.1894255115, 4.2132188792, 4.2362465735,
    4.2585540507, 4.2801829105, 4.3011713155, 4.3215543564, 4.3413643695, 4.3606312150, 4.3793825208,
    4.3976438975, 4.4154391280, 4.4327903360, 4.4497181351, 4.4662417617, 4.4823791942, 4.4981472588};

constexpr std::array<double, maxRangeSubgroup - 1> d3Table = {
    0.8525024664, 0.8883680041, 0.8798082028, 0.8640819412, 0.8480396862, 0.8332053356, 0.8198314889,
    0.8078342719, 0.7970506686, 0.7873146143, 0.7784783368, 0.7704162050, 0.7630231127, 0.7562114678,
    0.7499081531, 0.7440518741, 0.7385909657, 0.7334816205, 0.7286864691, 0.7241734443, 0.7199148720,
    0.7158867383, 0.7120680977, 0.7084405912, 0.7049880525, 0.7016961840, 0.6985522882, 0.6955450451,
    0.6926643256, 0.6899010348, 0.6872469796, 0.6846947565, 0.6822376560, 0.6798695807, 0.6775849748,
    0.6753787639, 0.6732463017, 0.6711833252, 0.6691859140, 0.6672504560, 0.6653736166, 0.6635523116,
    0.6617836837, 0.6600650809, 0.6583940381, 0.6567682605, 0.6551856084, 0.6536440838, 0.6521418190};

double tabled(const std::array<double, maxRangeSubgroup - 1>& table, int n)
{
    if (n < 2 || n > maxRangeSubgroup)
        return 0;
    return table[static_cast<std::size_t>(n - 2)];
}

}  // namespace

double d2Constant(int n) { return tabled(d2Table, n); }

double d3Constant(int n) { return tabled(d3Table, n); }

double c4Constant(double n)
{
    if (!(n >= 2))
        return 0;
    // Gamma(n / 2) / Gamma((n - 1) / 2) = 1 / tgamma_delta_ratio((n - 1) / 2, 1 / 2).
    return std::sqrt(2 / (n - 1)) / boost::math::tgamma_delta_ratio((n - 1) / 2, 0.5);
}

}  // namespace zyl
