/*
 * Checks that scaleTransform and scaleInverse undo each other on the linear, square-root and
 * logarithm scales. Text that scaleTypeOf does not recognise hands back the third argument, while
 * a value outside a scale's domain throws Failure.
 */
#include "stats/ScaleTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Failure.h"

namespace zyl {
namespace {

TEST(ScaleTransform, TheThreeScalesAndTheirInverses)
{
    EXPECT_EQ(scaleTransform(9, ScaleType::linear, 0), 9);
    EXPECT_EQ(scaleInverse(9, ScaleType::linear, 0), 9);
    EXPECT_EQ(scaleTransform(9, ScaleType::squareRoot, 0), 3);
    EXPECT_EQ(scaleInverse(3, ScaleType::squareRoot, 0), 9);
    EXPECT_DOUBLE_EQ(scaleTransform(std::exp(1.0), ScaleType::logarithm, 0), 1);
    EXPECT_DOUBLE_EQ(scaleInverse(1, ScaleType::logarithm, 0), std::exp(1.0));
    EXPECT_EQ(scaleTransform(0, ScaleType::squareRoot, 7), 0);
}

TEST(ScaleTransform, AnUnknownTypeLeavesTheCallersValue)
{
    // Names match exactly: lower case and a trailing blank both count as unknown.
    EXPECT_EQ(scaleTransform(9, scaleTypeOf("log"), 42), 42);
    EXPECT_EQ(scaleInverse(9, scaleTypeOf(""), -1), -1);
    EXPECT_EQ(scaleTransform(9, scaleTypeOf("LIN "), 5), 5);
}

TEST(ScaleTransform, OutsideTheDomainIsAFailure)
{
    EXPECT_THROW(scaleTransform(-1, ScaleType::squareRoot, 0), Failure);
    EXPECT_THROW(scaleTransform(0, ScaleType::logarithm, 0), Failure);
    // e to the 1000 exceeds the largest double, about 1.8e308.
    EXPECT_THROW(scaleInverse(1000, ScaleType::logarithm, 0), Failure);
}

}  // namespace
}  // namespace zyl
