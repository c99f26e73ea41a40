// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "assets/ResourceIdentifiers.hpp"

#include <thor/ResourceHolder.hpp>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

/// Every picture, the font and the shader, loaded once from the Assets folder of the working directory.
class Assets
{
public:
    /// Loads the whole catalogue. Throws thor::ResourceLoadingException for the first texture or font
    /// that cannot be loaded. A shader that cannot be loaded is left out; asking for it throws later.
    Assets();

    thor::ResourceHolder<sf::Texture, TextureId> textures;
    thor::ResourceHolder<sf::Font, FontId> fonts;
    thor::ResourceHolder<sf::Shader, ShaderId> shaders;

private:
    void loadTexture(TextureId id, const std::string& fileName);
    void loadFont(FontId id, const std::string& fileName);
    void loadShader(ShaderId id, const std::string& fileName);
};
