// The datafile reader on any bytes. A text it reads without refusal writes
// back to a datafile that reads again to the same model: the description
// and counts exactly, the numbers as the number form writes them, and from
// then on the file and the model stay as they are.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "datafile/DatafileFormat.h"
#include "platform/Failure.h"

namespace {

bool sameModel(const zyl::Datafile& a, const zyl::Datafile& b, bool exact)
{
    if (a.description != b.description)
        return false;
    for (int k = 1; k <= zyl::datasetCount; ++k) {
        const zyl::Dataset& x = a.dataset(k);
        const zyl::Dataset& y = b.dataset(k);
        if (x.count != y.count)
            return false;
        for (int i = 1; i <= x.count; ++i) {
            const double u = x.value(i), v = y.value(i);
            // Seven significant digits: within half a unit of the seventh.
            if (exact ? u != v : std::fabs(u - v) > 5e-7 * std::fabs(u) + 1e-38)
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = std::make_unique<zyl::Datafile>();
    try {
        if (!zyl::parseDatafile(text, *read))
            return 0;
    } catch (const zyl::Failure&) {
        return 0;  // a refusal the error box reports
    }
    const std::string written = zyl::formatDatafile(*read);
    auto again = std::make_unique<zyl::Datafile>();
    if (!zyl::parseDatafile(written, *again) || !sameModel(*read, *again, false))
        std::abort();
    auto third = std::make_unique<zyl::Datafile>();
    if (!zyl::parseDatafile(zyl::formatDatafile(*again), *third) || !sameModel(*again, *third, true) ||
        zyl::formatDatafile(*third) != zyl::formatDatafile(*again))
        std::abort();
    return 0;
}
