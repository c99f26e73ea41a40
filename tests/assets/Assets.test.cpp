// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The pictures, the font and the shader, loaded as the game loads them. SFML needs an X display for
// any texture.

#include "AssetTestSupport.hpp"

#include "assets/Assets.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace assetcheck
{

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

// Every file of the catalogue, by its exact name: the game asks for them by name, and a wrong case
// only shows on a case-sensitive file system.

enum class Kind
{
    Texture,
    Font,
    Shader,
};

struct CatalogueFile
{
    std::string file; // under Assets
    Kind kind;
};

std::vector<CatalogueFile> inFolder(const std::string& folder, Kind kind, std::initializer_list<const char*> names)
{
    std::vector<CatalogueFile> files;
    for (const char* name : names)
        files.push_back({folder + "/" + name, kind});
    return files;
}

bool loads(const CatalogueFile& entry)
{
    const std::string path = assetPath(entry.file);
    switch (entry.kind)
    {
    case Kind::Texture:
        return sf::Texture().loadFromFile(path);
    case Kind::Font:
    {
        sf::Font font;
        return seam::loadFont(font, path);
    }
    case Kind::Shader:
        return sf::Shader().loadFromFile(path, sf::Shader::Type::Fragment);
    }
    return false;
}

class AssetFile : public ::testing::TestWithParam<CatalogueFile>
{
};

TEST_P(AssetFile, ExistsAndLoads)
{
    const std::string path = assetPath(GetParam().file);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
    EXPECT_TRUE(loads(GetParam())) << path << " does not load";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, AssetFile,
    ::testing::ValuesIn(inFolder(
        "Texture", Kind::Texture,
        {"BriskoAnimated.png", "Cannon.png",        "CannonBall.png",  "SugarStick.png",  "Snowflake.png",
         "SantaTrace.png",     "Background.png",    "MasterGear.png",  "BriskoiGear.png", "HalfGear.png",
         "Treasure.png",       "Treasure-off.png",  "Snowman.png",     "SnowmanArm.png",  "Santa.png",
         "Segment0.png",       "Segment1.png",      "Segment2.png",    "progressgreen.png", "progressred.png",
         "bulp-on.png",        "bulp-off.png",      "black.png",       "poweruphealth.png"})),
    NameAfterFile());
INSTANTIATE_TEST_SUITE_P(Fonts, AssetFile, ::testing::ValuesIn(inFolder("Font", Kind::Font, {"Wonderland.ttf"})),
                         NameAfterFile());
INSTANTIATE_TEST_SUITE_P(Shaders, AssetFile,
                         ::testing::ValuesIn(inFolder("Shader", Kind::Shader, {"Grayscale.frag"})), NameAfterFile());

sf::Vector2u pictureSize(const std::string& file)
{
    sf::Image image;
    if (!image.loadFromFile(assetPath("Texture/" + file)))
        ADD_FAILURE() << file << " does not load";
    return image.getSize();
}

// Animations: the game cuts frames of a fixed size out of a vertical strip.

struct FrameStrip
{
    std::string file;
    unsigned int frameWidth;
    unsigned int frameHeight;
    unsigned int frames;
};

class PictureFrames : public ::testing::TestWithParam<FrameStrip>
{
};

TEST_P(PictureFrames, StackTheFramesTheGameCutsOut)
{
    const FrameStrip& strip = GetParam();
    const sf::Vector2u size = pictureSize(strip.file);
    EXPECT_EQ(size.x, strip.frameWidth);
    EXPECT_EQ(size.y, strip.frameHeight * strip.frames);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFrames,
                         ::testing::Values(FrameStrip{"BriskoAnimated.png", 326, 116, 5},
                                           FrameStrip{"Snowman.png", 200, 300, 4},
                                           FrameStrip{"Background.png", 1920, 1080, 1}),
                         NameAfterFile());

// Widths: the bars are stretched sideways from one column, and the shield segments must meet
// edge to edge on their rings (the SVG rounding may move them a pixel).

struct PictureWidthCase
{
    std::string file;
    unsigned int width;
    unsigned int tolerance;
};

class PictureWidth : public ::testing::TestWithParam<PictureWidthCase>
{
};

TEST_P(PictureWidth, FitsHowTheGameLaysItOut)
{
    const PictureWidthCase& expected = GetParam();
    EXPECT_NEAR(pictureSize(expected.file).x, expected.width, expected.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureWidth,
                         ::testing::Values(PictureWidthCase{"progressgreen.png", 1, 0},
                                           PictureWidthCase{"progressred.png", 1, 0},
                                           PictureWidthCase{"Segment0.png", 128, 1},
                                           PictureWidthCase{"Segment1.png", 147, 1},
                                           PictureWidthCase{"Segment2.png", 167, 1}),
                         NameAfterFile());

// The curtain that fades the screen covers a full-HD screen and must hide everything under it.
TEST(Picture, BlackCoversTheScreenInOpaqueBlack)
{
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(assetPath("Texture/black.png")));
    const sf::Vector2u size = image.getSize();
    EXPECT_GE(size.x, 1920u);
    EXPECT_GE(size.y, 1080u);
    for (unsigned int y = 0; y < size.y; ++y)
        for (unsigned int x = 0; x < size.x; ++x)
            if (seam::pixelAt(image, x, y) != sf::Color::Black)
                FAIL() << "pixel (" << x << ", " << y << ") is not opaque black";
}

// The treasure swaps between the two pictures in place.
TEST(Picture, TreasureOnAndOffAreTheSameSize)
{
    const sf::Vector2u on = pictureSize("Treasure.png");
    const sf::Vector2u off = pictureSize("Treasure-off.png");
    EXPECT_EQ(on.x, off.x);
    EXPECT_EQ(on.y, off.y);
}

// The arm turns about its shoulder, a fixed point in the picture.
TEST(Picture, SnowmanArmHoldsItsShoulderPivot)
{
    const sf::Vector2f pivot(75.f, 37.5f);
    const sf::Vector2u size = pictureSize("SnowmanArm.png");
    EXPECT_LT(pivot.x, static_cast<float>(size.x));
    EXPECT_LT(pivot.y, static_cast<float>(size.y));
}

} // namespace assetcheck
