#include "assets/Assets.hpp"

#include <gtest/gtest.h>

namespace
{

// Runs in the build folder, next to the generated Assets folder.
TEST(Assets, CompleteCatalogueLoadsEveryTextureSmoothAndUnrepeated)
{
    const Assets assets;

    for (int id = 0; id < 24; ++id)
    {
        const sf::Texture& texture = assets.textures[static_cast<TextureId>(id)];
        EXPECT_TRUE(texture.isSmooth()) << "texture " << id;
        EXPECT_FALSE(texture.isRepeated()) << "texture " << id;
        EXPECT_GT(texture.getSize().x, 0u) << "texture " << id;
    }
    EXPECT_THROW(assets.textures[static_cast<TextureId>(24)], thor::ResourceAccessException);
    EXPECT_NO_THROW(assets.fonts[FontId::Wonderland]);
    EXPECT_NO_THROW(assets.shaders[ShaderId::Grayscale]);
}

struct TextureSize
{
    TextureId id;
    unsigned int width;
    unsigned int height;
};

class AssetsTextureSize : public ::testing::TestWithParam<TextureSize>
{
};

// The game cuts frames out of these pictures and stretches the bars, so their sizes are fixed.
TEST_P(AssetsTextureSize, MatchesWhatTheGameCutsAndStretches)
{
    static const Assets assets;
    const TextureSize expected = GetParam();
    EXPECT_EQ(assets.textures[expected.id].getSize(), sf::Vector2u(expected.width, expected.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, AssetsTextureSize,
                         ::testing::Values(TextureSize{TextureId::BriskoAnimated, 326, 580},
                                           TextureSize{TextureId::Snowman, 200, 1200},
                                           TextureSize{TextureId::Background, 1920, 1080},
                                           TextureSize{TextureId::ProgressGreen, 1, 12},
                                           TextureSize{TextureId::ProgressRed, 1, 12}));

} // namespace
