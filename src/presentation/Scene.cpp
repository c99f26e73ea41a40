#include "presentation/Scene.hpp"

#include "app/Application.hpp"
#include "entities/EntitySled.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Geometry.hpp"

#include <thor/AnimationAffector.hpp>
#include <thor/ColorAnimation.hpp>
#include <thor/ColorGradient.hpp>
#include <thor/Distributions.hpp>
#include <thor/FadeAnimation.hpp>
#include <thor/ScaleAffector.hpp>
#include <thor/UniversalEmitter.hpp>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

namespace
{

/// The world area the view is meant to show, in pixels.
const sf::Vector2f DesignSize(1920.f, 1080.f);

/// The fullscreen mode asked for; the display may give another one.
const sf::VideoMode RequestedMode(1920, 1080, 32);

/// Snowfall: flakes per second, their life, fall speed (px/s) and wobble either side (degrees).
constexpr float SnowRate = 30.f;
constexpr float SnowLifetime = 12.f;
constexpr float SnowFallSpeed = 100.f;
constexpr float SnowDrift = 10.f;
/// Flakes are born in a band this high just above the screen, px.
constexpr float SnowBandHalfHeight = 100.f;
/// So that the first frame already shows snow, the snowfall runs this many updates ahead of it.
constexpr int SnowPresimulationUpdates = 20;
constexpr float SnowPresimulationStep = 0.3f;

/// The sled's trail: sparks per second, their life at the sled's top speed (px per step), how far
/// behind the sled they start and how far they scatter (px), their spin (degrees per second), size and growth.
constexpr float TrailRate = 50.f;
constexpr float TrailLifetimeAtTopSpeed = 3.f;
constexpr float SledTopSpeed = 7.5f;
constexpr float TrailDistanceBehind = 40.f;
constexpr float TrailScatter = 20.f;
constexpr float TrailSpin = 250.f;
constexpr float TrailScale = 0.2f;
constexpr float TrailGrowthPerSecond = 0.3f;

} // namespace

Scene::Scene(sf::RenderWindow& gameWindow, Application& app)
: window(gameWindow)
, application(app)
, grayscaleShader(&app.assets.shaders[ShaderId::Grayscale])
{
    createWindow();
    setUpSnow();
    grayscaleShader->setUniform("tex", sf::Shader::CurrentTexture);
}

void Scene::setUpSnow()
{
    snow.setTexture(application.assets.textures[TextureId::Snowflake]);

    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(SnowRate);
    emitter.setParticleLifetime(sf::seconds(SnowLifetime));
    emitter.setParticleVelocity(thor::Distributions::deflect({0.f, SnowFallSpeed}, SnowDrift));
    emitter.setParticlePosition(thor::Distributions::rect({0.f, -DesignSize.y * 0.5f - SnowBandHalfHeight},
                                                          {DesignSize.x * 0.5f, SnowBandHalfHeight}));
    snow.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.1f, 0.8f)));
    snow.addEmitter(emitter);

    for (int update = 0; update < SnowPresimulationUpdates; ++update)
        snow.update(sf::seconds(SnowPresimulationStep));
}

void Scene::attachSledTrail(const EntitySled& sled)
{
    trail.setTexture(application.assets.textures[TextureId::SantaTrace]);

    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(TrailRate);
    // Both rules read the sled at the moment of each emission.
    emitter.setParticlePosition([&sled, scatter = thor::Distributions::circle({0.f, 0.f}, TrailScatter)] {
        const float heading = sled.getRotation() * RadiansPerDegree;
        return sled.getPosition() + scatter() - TrailDistanceBehind * sf::Vector2f(cosine(heading), sine(heading));
    });
    // A sled at rest leaves sparks that die at once.
    emitter.setParticleLifetime([&sled] { return length(sled.velocity) / SledTopSpeed * sf::seconds(TrailLifetimeAtTopSpeed); });
    emitter.setParticleScale(sf::Vector2f(TrailScale, TrailScale));
    emitter.setParticleRotationSpeed(thor::Distributions::uniform(-TrailSpin, TrailSpin));

    thor::ColorGradient gradient;
    gradient[0.f] = sf::Color(255, 255, 0);
    gradient[0.2f] = sf::Color(255, 125, 0);
    gradient[1.f] = sf::Color(100, 100, 100);
    // The gradient sets the whole colour, so the fade must come after it.
    trail.addAffector(thor::AnimationAffector(thor::ColorAnimation(gradient)));
    trail.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.f, 0.7f)));
    trail.addAffector(thor::ScaleAffector({TrailGrowthPerSecond, TrailGrowthPerSecond}));
    trail.addEmitter(emitter);
}

sf::View Scene::designView(sf::Vector2u windowSize)
{
    const sf::Vector2f size(static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
    // Scaled by the window's real size, not the requested mode: on a display that cannot give
    // 1920 × 1080 the whole design area still shows, with bands where the aspect ratio differs.
    const float factor = std::max(DesignSize.y / size.y, DesignSize.x / size.x);
    sf::View view(sf::FloatRect(0.f, 0.f, size.x, size.y));
    view.setCenter(0.f, 0.f);
    view.setSize(size * factor);
    return view;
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
    states.transform *= entity.getTransform();
    window.draw(drawable, states);
}

void Scene::drawBackground(const sf::Texture& texture)
{
    sf::Sprite sprite(texture);
    setFlooredCentreOrigin(sprite);
    window.draw(sprite, renderStates());
}

void Scene::createWindow()
{
    const sf::ContextSettings settings(0, 0, 4, 1, 1);
    window.create(RequestedMode, "Vintrel", sf::Style::Fullscreen | sf::Style::Close, settings);
    window.setView(designView(window.getSize()));
}
