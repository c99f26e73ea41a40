// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Checks how the shield ring round the wheel turns points into cells, and how its segments are
// built and damaged. The helper makes a point from a distance and an angle about the origin;
// hitTest turns it into a cell, or into nothing outside the ring, and build, damage and health
// work on such cells. Sectors are counted from the wheel's rotation, so turning the wheel changes
// which cell lies under a fixed point.
sf::Vector2f pointAt(float distance, float degrees)
{
    const float radians = degrees * RadiansPerDegree;
    return {distance * cosine(radians), distance * sine(radians)};
}

struct HitCase
{
    const char* name;
    float distance;
    float angle;
    bool hits;
    // Not looked at when hits is false.
    int ring;
};

class SegmentRingHitTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(SegmentRingHitTest, FindsTheRingByDistance)
{
    GameStage stage;
    const HitCase hit = GetParam();
    const auto cell = stage.world.segmentRing.hitTest(pointAt(hit.distance, hit.angle));
    ASSERT_EQ(cell.has_value(), hit.hits);
    if (cell)
    {
        EXPECT_EQ(cell->ring, hit.ring);
    }
}

// Three rings of 50 px each span 300 to 450 px, the inner edge included and the outer one not:
// 349.99 is still ring 0, 350 is ring 1, and 450 is outside.
INSTANTIATE_TEST_SUITE_P(Distances, SegmentRingHitTest,
                         ::testing::Values(HitCase{"InsideTheWheel", 299.99f, 0.f, false, 0},
                                           HitCase{"OnTheRim", 300.f, 0.f, true, 0},
                                           HitCase{"InnerRingEdge", 349.99f, 10.f, true, 0},
                                           HitCase{"MiddleRing", 350.f, 0.f, true, 1},
                                           HitCase{"OuterRing", 449.99f, 0.f, true, 2},
                                           HitCase{"BeyondTheShield", 450.f, 0.f, false, 0},
                                           HitCase{"AtTheCentre", 0.f, 0.f, false, 0}),
                         CaseName());

TEST(SegmentRing, SectorsCountFromTheWheelAngle)
{
    GameStage stage;
    SegmentRing& ring = stage.world.segmentRing;
    for (const float wheelAngle : {0.f, 100.f, 350.f})
    {
        stage.world.wheel.setRotation(seam::degrees(wheelAngle));
        EXPECT_EQ(ring.hitTest(pointAt(400.f, wheelAngle + 1.f))->sector, 0) << "wheel at " << wheelAngle;
        // Sixteen sectors cover 22.5 degrees each, so 1 degree before the wheel's angle wraps to
        // sector 15, and 23 degrees after it is just inside sector 1.
        EXPECT_EQ(ring.hitTest(pointAt(400.f, wheelAngle - 1.f))->sector, 15) << "wheel at " << wheelAngle;
        EXPECT_EQ(ring.hitTest(pointAt(400.f, wheelAngle + 23.f))->sector, 1) << "wheel at " << wheelAngle;
    }
}

TEST(SegmentRing, BuiltSegmentTurnsWithTheWheel)
{
    GameStage stage;
    SegmentRing& ring = stage.world.segmentRing;
    const SegmentCell built = *ring.hitTest(pointAt(330.f, 45.f));
    ring.build(built);

    stage.world.wheel.setRotation(seam::degrees(90.f));
    const auto underOldSpot = ring.hitTest(pointAt(330.f, 45.f));
    // After a turn of 90 degrees the point at 135 is again 45 degrees from the wheel's angle, so
    // it finds the cell that was built.
    const auto underTurnedSpot = ring.hitTest(pointAt(330.f, 135.f));
    EXPECT_EQ(ring.health(*underOldSpot), 0);
    EXPECT_EQ(ring.health(*underTurnedSpot), 1);
}

TEST(SegmentRing, DamageRemovesABuiltSegmentOnceAndIgnoresCellsOutsideTheRing)
{
    GameStage stage;
    SegmentRing& ring = stage.world.segmentRing;
    const SegmentCell cell{3, 2};
    EXPECT_EQ(ring.health(cell), 0) << "a fresh ring has no segments";

    ring.build(cell);
    // Building twice does not stack: health stays 1, and a single hit clears the cell.
    ring.build(cell);
    EXPECT_EQ(ring.health(cell), 1);
    ring.damage(cell);
    EXPECT_EQ(ring.health(cell), 0);
    ring.damage(cell);
    EXPECT_EQ(ring.health(cell), 0);

    // Each of these cells has at least one index outside the 16 sectors and 3 rings. There is no
    // result to compare; the calls only have to return.
    ring.damage({16, 0});
    ring.damage({0, -1});
    ring.damage({-1, 3});
}

} // namespace
