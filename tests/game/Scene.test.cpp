#include "GameStage.hpp"

#include "entities/EntitySled.hpp"
#include "presentation/SpriteOrigin.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

namespace
{

TEST(Scene, WindowShowsTheDesignAreaCentredOnTheOrigin)
{
    GameStage stage;
    EXPECT_TRUE(stage.window.isOpen());
    EXPECT_EQ(stage.window.getView().getCenter(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(stage.window.getView().getSize(), sf::Vector2f(1920.f, 1080.f)) << "on a 1920 x 1080 screen";
    EXPECT_EQ(stage.window.mapPixelToCoords({0, 0}), sf::Vector2f(-960.f, -540.f));
}

TEST(Scene, SnowIsAlreadyFallingWhenTheFirstFrameIsDrawn)
{
    GameStage stage;
    // Six seconds run ahead at 30 flakes a second, none of them old enough to melt.
    EXPECT_EQ(stage.scene.snow.particleCount(), 180u);
}

TEST(Scene, SledAtRestLeavesNoTrailAndAMovingOneDoes)
{
    GameStage stage;
    stage.world.gameOver = true; // no snowmen needed
    stage.step(120);
    EXPECT_EQ(stage.scene.trail.particleCount(), 0u);

    EntitySled& sled = stage.sled();
    sled.setPosition(-740.f, -400.f);
    sled.heading = 0.f;
    sled.isKeyPressed = [](sf::Keyboard::Key key) { return key == sf::Keyboard::W; };
    stage.step(170);
    // Fifty sparks a second, living up to three seconds as the sled speeds up.
    EXPECT_GT(stage.scene.trail.particleCount(), 60u);
    EXPECT_LE(stage.scene.trail.particleCount(), 150u);
}

TEST(SpriteOrigin, OddSizedPicturesAreCentredOnWholePixels)
{
    sf::Texture texture;
    ASSERT_TRUE(texture.create(1921, 1081));
    sf::Sprite sprite(texture);
    setFlooredCentreOrigin(sprite);
    EXPECT_EQ(sprite.getOrigin(), sf::Vector2f(960.f, 540.f));
}

} // namespace
