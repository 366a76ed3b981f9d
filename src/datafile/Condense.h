#pragma once
// Condensing a large comma-separated file of numbers into class mid-points
// and frequencies, the layout of a frequency dataset. Three passes: the
// range of the numbers, the count of every class, the target text. All the
// arithmetic is single precision, as the classes depend on its rounding.
#include <functional>
#include <string>
#include <vector>

#include "datafile/ItemStream.h"

namespace zyl {

inline constexpr int minCondenseItems = 50;
inline constexpr int maxCondenseItems = 999999;
inline constexpr int maxCondenseClasses = 50;
inline constexpr const char* defaultCondenseTarget = "CONDENSE";

// Pass 1: the number of items and the smallest and largest number. Each
// item's number is the number its text begins with, 0 when it begins with
// none. With a legend the first item is its text and no number.
struct CondenseRange {
    int items = 0;
    float minimum = 1e35f;  // the starting values stay when no number passes them
    float maximum = -1e35f;
    std::string legend;
};

// Reads the items to the end, or until there are more than the largest
// number of items condense takes, which is then all that is known.
// progress is told the number of items read after every 50th.
CondenseRange condenseRange(ItemStream& items, bool legend, const std::function<void(int items)>& progress = {});

// The refusal of a source with fewer than 50 or more than 999,999 items;
// nullptr when the count is one condense takes.
const char* condenseSizeRefusal(int items);

// The classes: k = the whole part of the root of the item count, at most
// 50, and the width w = (max - min) / k. The class starts are min, min + w,
// min + 2w, ... accumulated at single precision while they do not pass max,
// so there are k + 1 of them when rounding leaves the last one at or below
// max (that class then holds the numbers equal to max). Each class holds
// the numbers from its start up to, not including, the next start; the
// last one holds everything up to max, max itself included. When adding w
// no longer moves a start (all numbers equal, or a width below the
// precision of the starts), that start begins the last class.
struct CondenseClasses {
    float width = 0;
    double perWidth = 0;  // 1 / width, 0 for a width of 0
    std::vector<float> starts;
    std::vector<int> counts;

    // The class (0-based) of a number between min and max: the last class
    // whose start is not above it.
    std::size_t classOf(float v) const;
};

CondenseClasses condenseClasses(const CondenseRange& range);

// Pass 2: the count of every class. With a legend the first item is
// skipped. progress is told the number of items read after every 25th.
void countClasses(ItemStream& items, bool legend, CondenseClasses& classes,
                  const std::function<void(int items)>& progress = {});

// Pass 3: the target text, with a legend the legend line first, then one
// line per class: its mid-point (start + start + w) / 2, a comma and its
// count, in the number form, lines ended by CR LF. progress is told the
// class number after every 5th class.
std::string formatCondensed(const CondenseClasses& classes, const std::string* legend,
                            const std::function<void(int classNumber)>& progress = {});

}  // namespace zyl
