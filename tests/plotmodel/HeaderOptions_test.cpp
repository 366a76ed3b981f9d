// Header options of the batch verbs: what the form's fields could hold is
// written into the lines, anything else refused with the option's name.
#include "plotmodel/HeaderOptions.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(HeaderOptions, FillTheLinesUpperCasedAsTheFormDoes)
{
    Datafile datafile;
    // The second line is filled beforehand because one given description replaces both lines: the
    // old second line must come out empty, not survive beneath the new first one.
    datafile.text(line::description2) = "OLD SECOND LINE";
    HeaderOptions options;
    options.title = "bore 12";
    options.description = {"first line"};
    options.lsl = "none";
    options.usl = "1.5e1";
    options.scale = "log";
    options.decimals = "2";
    // The result is read from the returned lines, not from the datafile whose description was
    // passed in.
    const HeaderLines header = applyHeaderOptions(options, datafile.description);
    ASSERT_FALSE(header.refusal);
    const DescriptionLines& lines = header.lines;
    EXPECT_EQ(lines[line::title], "BORE 12");
    EXPECT_EQ(lines[line::description1], "FIRST LINE");
    EXPECT_EQ(lines[line::description2], "");
    EXPECT_EQ(lines[line::lsl], "NONE");
    EXPECT_EQ(lines[line::usl], "1.5E1");
    EXPECT_EQ(lines[line::scaleType], "LOG");
    EXPECT_EQ(lines[line::scaleDecimals], "2");
}

TEST(HeaderOptions, RefusesWhatTheFieldCannotHold)
{
    struct Case {
        HeaderOptions options;
        const char* refusal;
    };
    // Builds each case from default options, so that the option set in the lambda is the one that
    // causes the refusal.
    const auto with = [](auto set) {
        HeaderOptions o;
        set(o);
        return o;
    };
    // The length is judged before the content: "12" for the decimals is refused as too long, while
    // "x" fits the single character and is refused as no digit. The limit "12345678" is a valid
    // number but has eight characters where seven fit.
    const Case cases[] = {
        {with([](HeaderOptions& o) { o.title = "A TITLE OF 17 CHR"; }), "--title takes at most 16 characters"},
        {with([](HeaderOptions& o) { o.user = "ab~"; }), "--user takes the characters"},
        {with([](HeaderOptions& o) { o.heading = "caf\xc3\xa9"; }), "--heading takes the characters"},
        {with([](HeaderOptions& o) { o.lsl = "abc"; }), "--lsl must be a number or NONE"},
        {with([](HeaderOptions& o) { o.usl = "12345678"; }), "--usl takes at most 7 characters"},
        {with([](HeaderOptions& o) { o.minimum = "1.2.3"; }), "--min must be a number"},
        {with([](HeaderOptions& o) { o.decimals = "12"; }), "--decimals takes at most 1 characters"},
        {with([](HeaderOptions& o) { o.decimals = "x"; }), "--decimals must be 0 to 9"},
        {with([](HeaderOptions& o) { o.scale = "exp"; }), "--scale must be lin, sqr or log"},
        {with([](HeaderOptions& o) {
             o.description = {"A", "B", "C"};
         }),
         "--description takes up to two lines"},
    };
    for (const Case& c : cases) {
        Datafile datafile;
        datafile.text(line::title) = "KEPT";
        const HeaderLines header = applyHeaderOptions(c.options, datafile.description);
        const auto& refusal = header.refusal;
        ASSERT_TRUE(refusal) << c.refusal;
        // rfind from position 0 matches at the start only, so the case pins the option's name and
        // the rule, while the message may go on, for instance with the permitted characters.
        EXPECT_EQ(refusal->rfind(c.refusal, 0), 0u) << *refusal;
        EXPECT_EQ(header.lines[line::title], "KEPT");  // nothing written
    }
}

}  // namespace
}  // namespace zyl
