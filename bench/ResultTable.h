#pragma once
// The table that ends make bench: for each piece of work measured beside a
// peer, the ratio of the program's cost to the peer's (the median of the
// alternating pairs' ratios, with their least and greatest), the goal and
// whether the median meets it.
#include <string>
#include <vector>

namespace zyl::bench {

struct PeerResult {
    std::string work, peer;
    std::vector<double> ratios;  // program / peer, one per pair
    double goal = 0;             // the most the median may be
    std::string skipped;         // why there is no figure
};

double median(std::vector<double> values);
void recordResult(PeerResult result);
void printResultTable();

}  // namespace zyl::bench
