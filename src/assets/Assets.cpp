// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "assets/Assets.hpp"

#include <thor/Resources.hpp>

#include <array>
#include <utility>

namespace
{

// File names in the order of the TextureId values.
const std::array<const char*, 24> TextureFiles = {
    "BriskoAnimated.png", "Cannon.png",       "CannonBall.png",   "SugarStick.png", "Snowflake.png",
    "SantaTrace.png",     "Background.png",   "MasterGear.png",   "BriskoiGear.png", "HalfGear.png",
    "Treasure.png",       "Treasure-off.png", "Snowman.png",      "SnowmanArm.png", "Santa.png",
    "Segment0.png",       "Segment1.png",     "Segment2.png",     "progressgreen.png", "progressred.png",
    "bulp-on.png",        "bulp-off.png",     "black.png",        "poweruphealth.png",
};

} // namespace

Assets::Assets()
{
    for (std::size_t index = 0; index < TextureFiles.size(); ++index)
        loadTexture(static_cast<TextureId>(index), TextureFiles[index]);
    loadFont(FontId::Wonderland, "Wonderland.ttf");
    loadShader(ShaderId::Grayscale, "Grayscale.frag");
}

void Assets::loadTexture(TextureId id, const std::string& fileName)
{
    sf::Texture& texture = textures.acquire(id, thor::Resources::fromFile<sf::Texture>("Assets/Texture/" + fileName));
    texture.setSmooth(true);
}

void Assets::loadFont(FontId id, const std::string& fileName)
{
    fonts.acquire(id, thor::Resources::fromFile<sf::Font>("Assets/Font/" + fileName));
}

void Assets::loadShader(ShaderId id, const std::string& fileName)
{
    // A shader that fails to load is not reported here: the scene asks for it before opening the
    // window, and that request reports it.
    try
    {
        shaders.acquire(id, thor::Resources::fromFile<sf::Shader>("Assets/Shader/" + fileName, sf::Shader::Type::Fragment));
    }
    catch (const thor::ResourceLoadingException&)
    {
    }
}
