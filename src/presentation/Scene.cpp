// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "presentation/Scene.hpp"

#include "app/Application.hpp"
#include "entities/EntitySled.hpp"
#include "presentation/DesignArea.hpp"
#include "presentation/ParticleEffects.hpp"
#include "presentation/SpriteOrigin.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

namespace
{

/// The fullscreen mode asked for; the display may give another one.
const sf::VideoMode RequestedMode = seam::videoMode({1920, 1080});

} // namespace

// Looking up the shader in the initialiser list is what lets a failed load throw before
// createWindow() runs.
Scene::Scene(sf::RenderWindow& gameWindow, Application& app)
: window(gameWindow)
, application(app)
, frameTarget(&gameWindow)
, grayscaleShader(&app.assets.shaders[ShaderId::Grayscale])
{
    createWindow();
    setUpSnow();
    // Binds "tex" to the texture of whatever is being drawn, so setting it once serves every
    // sprite.
    grayscaleShader->setUniform("tex", sf::Shader::CurrentTexture);
}

void Scene::setUpSnow()
{
    snow.setTexture(application.assets.textures[TextureId::Snowflake]);
    // Runs 20 updates of 0.3 s on the spot: at 30 flakes per second about 180 exist afterwards,
    // and with a life of 12 s none has died yet.
    setUpSnowfall(snow);
}

thor::Connection Scene::attachSledTrail(const EntitySled& sled)
{
    trail.setTexture(application.assets.textures[TextureId::SantaTrace]);
    // The velocity goes in by reference, so each spark's lifetime follows the sled's speed at its
    // emission, not the speed now.
    return setUpSledTrail(trail, sled, sled.velocity);
}

sf::View Scene::designView(sf::Vector2u windowSize)
{
    const sf::Vector2f size(static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
    // Scaled by the window's real size, not the requested mode: on a display that cannot give
    // 1920 × 1080 the whole design area still shows, with bands where the aspect ratio differs.
    const float factor = std::max(DesignHeight / size.y, DesignWidth / size.x);
    sf::View view(sf::FloatRect({0.f, 0.f}, size));
    view.setCenter({0.f, 0.f});
    // A window of 1280 × 1024 gives a factor of 1.5, the larger of 1.05 and 1.5, and so a view of
    // 1920 × 1536: the full design width, with 228 px more above and below.
    view.setSize(size * factor);
    return view;
}

void Scene::drawInto(sf::RenderTarget& target)
{
    target.setView(designView(target.getSize()));
    frameTarget = &target;
}

sf::RenderStates Scene::renderStates() const
{
    sf::RenderStates states = sf::RenderStates::Default;
    if (grayscale)
        states.shader = grayscaleShader;
    return states;
}

void Scene::drawAttached(const sf::Drawable& drawable, const Entity& entity)
{
    sf::RenderStates states = renderStates();
    // The drawable's own transform applies inside the entity's, so a snowman's arm keeps its
    // offset from the centre wherever the snowman walks.
    states.transform *= entity.getTransform();
    frameTarget->draw(drawable, states);
}

void Scene::drawBackground(const sf::Texture& texture)
{
    sf::Sprite sprite(texture);
    setFlooredCentreOrigin(sprite);
    frameTarget->draw(sprite, renderStates());
}

void Scene::createWindow()
{
    seam::openFullscreen(window, RequestedMode, "Vintrel", 4);
    // Comes after the opening because the view depends on the size the window really got.
    window.setView(designView(window.getSize()));
}
