// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>
#include <thor/ParticleSystem.hpp>

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf
{
class RenderTarget;
class RenderWindow;
class Shader;
class Texture;
} // namespace sf

class Application;
class Entity;
class EntitySled;

/// Opens the game window and gives it the view in which all game coordinates live: the design area of
/// 1920 × 1080 centred on (0, 0). Owns the snowfall and the sled's trail, and holds the grayscale switch
/// for drawing once the game is over.
class Scene
{
public:
    /// Opens the window and starts the snowfall. Throws thor::ResourceAccessException, before the window
    /// opens, when the grayscale shader could not be loaded.
    Scene(sf::RenderWindow& window, Application& application);

    /// Makes the trail follow the sled. The sled must outlive every later update of the trail, or
    /// disconnect the returned emission before it goes.
    [[nodiscard]] thor::Connection attachSledTrail(const EntitySled& sled);

    /// The view for a window of the given size: centred on (0, 0) and showing at least the whole design
    /// area, with the window's aspect ratio.
    static sf::View designView(sf::Vector2u windowSize);

    /// Where the frames are drawn: the window, or the picture given to drawInto.
    sf::RenderTarget& canvas() const { return *frameTarget; }

    /// Draws every later frame into the target, an off-screen picture, with the design view of its
    /// size, instead of into the window. The target must outlive those frames.
    void drawInto(sf::RenderTarget& target);

    /// Default render states, with the grayscale shader once the game is over.
    sf::RenderStates renderStates() const;

    /// Draws the drawable with the entity's transform (and grayscale once the game is over).
    void drawAttached(const sf::Drawable& drawable, const Entity& entity);

    /// Draws the texture centred on the origin.
    void drawBackground(const sf::Texture& texture);

    /// The application's window; everything is drawn into it. Outlives the scene.
    sf::RenderWindow& window;

    /// Flakes falling over the whole screen.
    thor::ParticleSystem snow;
    /// Sparks the sled leaves behind it.
    thor::ParticleSystem trail;

    /// When set, game objects are drawn in shades of gray. Set once the game is over, never cleared.
    bool grayscale = false;

private:
    void createWindow();
    void setUpSnow();

    /// Owns the textures; outlives the scene.
    Application& application;

    /// The window, unless drawInto gave another target.
    sf::RenderTarget* frameTarget;
    /// Held by the application's shader holder.
    sf::Shader* grayscaleShader;
};
