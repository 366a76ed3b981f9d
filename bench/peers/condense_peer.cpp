// The peer of `zyl condense` in the benchmarks: a plain C++ reader that
// parses the file of one number a line twice with std::from_chars, the
// first time for the range and the second for the counts of 50 classes, and
// writes each class's mid-point and count. No checks beyond what the
// numbers need: it is the floor a condense can come near.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

template <typename Each>
void eachNumber(const std::string& text, Each&& each)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        while (p < end && (*p == '\r' || *p == '\n' || *p == ' '))
            ++p;
        float value = 0;
        const auto r = std::from_chars(p, end, value);
        if (r.ptr == p)
            break;
        each(value);
        p = r.ptr;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in)
        return 1;
    std::string text;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, n);
    std::fclose(in);
    float lowest = 0, highest = 0;
    bool first = true;
    eachNumber(text, [&](float v) {
        lowest = first ? v : std::min(lowest, v);
        highest = first ? v : std::max(highest, v);
        first = false;
    });
    constexpr int classes = 50;
    const float width = (highest - lowest) / classes;
    std::vector<long> counts(classes);
    eachNumber(text, [&](float v) {
        const int i = width > 0 ? static_cast<int>((v - lowest) / width) : 0;
        ++counts[static_cast<std::size_t>(std::clamp(i, 0, classes - 1))];
    });
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out)
        return 1;
    for (int i = 0; i < classes; ++i)
        std::fprintf(out, "%g,%ld\r\n", static_cast<double>(lowest + (static_cast<float>(i) + 0.5f) * width),
                     counts[static_cast<std::size_t>(i)]);
    return std::fclose(out) == 0 ? 0 : 1;
}
