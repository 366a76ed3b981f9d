/*
 * Condenses a long list of numbers to a histogram, one line for each class with its midpoint and
 * count. The items are read twice, so they need not be held in memory: condenseRange finds the
 * extremes and the number of items, condenseClasses lays out the classes from them, and
 * countClasses fills the counts from a stream that starts at the beginning again. Both passes need
 * the same legend flag, or the legend would be counted as a number.
 */
#include "datafile/Condense.h"

#include <algorithm>
#include <cmath>

#include "datafile/NumberForm.h"

namespace zyl {

CondenseRange condenseRange(ItemStream& items, bool legend, const std::function<void(int items)>& progress)
{
    CondenseRange range;
    if (legend && !items.atEnd())
        range.legend = std::string(items.next());
    // Reading stops one item past the maximum, which is enough for condenseSizeRefusal to see that
    // there are too many.
    while (!items.atEnd() && range.items <= maxCondenseItems) {
        const float v = singleFromText(items.next());
        ++range.items;
        if (v < range.minimum)
            range.minimum = v;
        if (v > range.maximum)
            range.maximum = v;
        if (progress && range.items % 50 == 0)
            progress(range.items);
    }
    return range;
}

const char* condenseSizeRefusal(int items)
{
    if (items < minCondenseItems)
        return "Sample size must be greater than 50 to condense.";
    if (items > maxCondenseItems)
        return "Sample size must be less than 999,999 to condense.";
    return nullptr;
}

CondenseClasses condenseClasses(const CondenseRange& range)
{
    // The square root is rounded down: 100 items from 0 to 10 give k = 10 and width 1, if the cap
    // allows. The starts then run 0, 1, up to 10, eleven classes, because the maximum itself still
    // opens one.
    const int k = std::min(static_cast<int>(std::sqrt(static_cast<double>(range.items))), maxCondenseClasses);
    CondenseClasses classes;
    const float min = range.minimum, max = range.maximum;
    classes.width = (max - min) / static_cast<float>(k);
    classes.perWidth = classes.width > 0 ? 1.0 / classes.width : 0;
    for (float b = min; b <= max;) {
        classes.starts.push_back(b);
        const float next = b + classes.width;
        // A width of zero, or one too small to change b in single precision, would otherwise
        // repeat the same start forever.
        if (next == b)
            break;
        b = next;
    }
    classes.counts.assign(classes.starts.size(), 0);
    return classes;
}

// Needs at least one start. Numbers below the first start go to the first class, those above the
// last start to the last.
std::size_t CondenseClasses::classOf(float v) const
{
    const std::size_t last = starts.size() - 1;
    // The width puts the number within a class or two of its own; the
    // class starts, with their rounding, decide.
    std::size_t i = 0;
    if (last > 0) {
        const double guess = (static_cast<double>(v) - starts[0]) * perWidth;
        // The guess is clamped before the cast, as a double outside the integer's range must not
        // be converted.
        i = guess <= 0 ? 0 : guess >= static_cast<double>(last) ? last : static_cast<std::size_t>(guess);
    }
    while (i < last && starts[i + 1] <= v)
        ++i;
    while (i > 0 && starts[i] > v)
        --i;
    return i;
}

void countClasses(ItemStream& items, bool legend, CondenseClasses& classes,
                  const std::function<void(int items)>& progress)
{
    if (legend && !items.atEnd())
        items.next();
    int n = 0;
    while (!items.atEnd()) {
        ++classes.counts[classes.classOf(singleFromText(items.next()))];
        ++n;
        if (progress && n % 25 == 0)
            progress(n);
    }
}

std::string formatCondensed(const CondenseClasses& classes, const std::string* legend,
                            const std::function<void(int classNumber)>& progress)
{
    std::string out;
    if (legend)
        out += *legend + "\r\n";
    // Classes with a count of 0 are written too.
    for (std::size_t i = 0; i < classes.starts.size(); ++i) {
        const float b = classes.starts[i];
        const float hi = b + classes.width;
        const float mid = (hi + b) / 2;
        out += numberFormSingle(mid) + "," + numberFormInteger(classes.counts[i]) + "\r\n";
        if (progress && (i + 1) % 5 == 0)
            progress(static_cast<int>(i + 1));
    }
    return out;
}

}  // namespace zyl
