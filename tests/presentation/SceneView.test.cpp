// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "presentation/Scene.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

namespace
{

// Checks that the view built for a window size is centred on the origin, unrotated, fills the
// window and keeps 1920 by 1080 units visible. Each row pairs a window size in pixels with the
// expected view size in units.
struct ViewCase
{
    unsigned int width;
    unsigned int height;
    float expectedWidth;
    float expectedHeight;
};

class SceneDesignView : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(SceneDesignView, IsCentredOnTheOriginAndShowsTheWholeDesignArea)
{
    const ViewCase size = GetParam();
    const sf::View view = Scene::designView({size.width, size.height});

    EXPECT_EQ(view.getCenter(), sf::Vector2f(0.f, 0.f));
    // The size depends on a scale factor that may round, so it is compared within a few ULPs,
    // unlike the exact checks around it.
    EXPECT_FLOAT_EQ(view.getSize().x, size.expectedWidth);
    EXPECT_FLOAT_EQ(view.getSize().y, size.expectedHeight);
    EXPECT_EQ(seam::asDegrees(view.getRotation()), 0.f);
    EXPECT_EQ(view.getViewport(), sf::FloatRect({0.f, 0.f}, {1.f, 1.f}));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SceneDesignView,
                         ::testing::Values(ViewCase{1920, 1080, 1920.f, 1080.f},
                                           ViewCase{1280, 720, 1920.f, 1080.f},   // factor 1.5
                                           ViewCase{1366, 768, 1920.9375f, 1080.f}, // a laptop: the height decides
                                           ViewCase{2560, 1440, 1920.f, 1080.f},
                                           ViewCase{1920, 1200, 1920.f, 1200.f},  // taller: bands above and below
                                           ViewCase{2560, 1080, 2560.f, 1080.f})); // wider: bands left and right

TEST(SceneDesignView, TopLeftCornerOfAFullHdScreenIsTheDesignCorner)
{
    const sf::View view = Scene::designView({1920, 1080});
    // Half the size back from the centre: 0 - 1920/2 = -960 and 0 - 1080/2 = -540.
    const sf::Vector2f topLeft = view.getCenter() - view.getSize() / 2.f;
    EXPECT_EQ(topLeft, sf::Vector2f(-960.f, -540.f));
}

} // namespace
