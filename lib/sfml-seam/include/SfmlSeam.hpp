// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The one place that knows SFML has two generations: SFML 2 (Debian 12 and 13, the Windows build) and
// SFML 3 (Debian testing and unstable). Where their interfaces differ, the game and our thor library
// call the spelling here, which reads the same on both; everything else they call on SFML directly.

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Config.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#if SFML_VERSION_MAJOR >= 3
#include <SFML/System/Angle.hpp>
#include <SFML/Window/WindowEnums.hpp>
#include <vector>
#endif

namespace seam
{

#if SFML_VERSION_MAJOR >= 3

/// The kinds of window event the game tells apart (SFML 3 gives each event a type of its own).
enum class EventType
{
    Closed,
    LostFocus,
    GainedFocus,
    KeyPressed,
    KeyReleased,
    Other,
};

inline EventType typeOf(const sf::Event& event)
{
    if (event.is<sf::Event::Closed>())
        return EventType::Closed;
    if (event.is<sf::Event::FocusLost>())
        return EventType::LostFocus;
    if (event.is<sf::Event::FocusGained>())
        return EventType::GainedFocus;
    if (event.is<sf::Event::KeyPressed>())
        return EventType::KeyPressed;
    if (event.is<sf::Event::KeyReleased>())
        return EventType::KeyReleased;
    return EventType::Other;
}

/// The key of a key event; Unknown for any other event.
inline sf::Keyboard::Key keyOf(const sf::Event& event)
{
    if (const auto* pressed = event.getIf<sf::Event::KeyPressed>())
        return pressed->code;
    if (const auto* released = event.getIf<sf::Event::KeyReleased>())
        return released->code;
    return sf::Keyboard::Key::Unknown;
}

/// The next event waiting in the window, if any.
inline std::optional<sf::Event> pollEvent(sf::Window& window) { return window.pollEvent(); }

/// A key event of the type (KeyPressed or KeyReleased) for the key, as the window would deliver it.
inline sf::Event keyEvent(EventType type, sf::Keyboard::Key key)
{
    if (type == EventType::KeyReleased)
    {
        sf::Event::KeyReleased released{};
        released.code = key;
        return released;
    }
    sf::Event::KeyPressed pressed{};
    pressed.code = key;
    return pressed;
}

/// An event without data: Closed, LostFocus or GainedFocus.
inline sf::Event plainEvent(EventType type)
{
    if (type == EventType::LostFocus)
        return sf::Event::FocusLost{};
    if (type == EventType::GainedFocus)
        return sf::Event::FocusGained{};
    return sf::Event::Closed{};
}

/// An angle as the transformables take it.
using Angle = sf::Angle;
inline Angle degrees(float value) { return sf::degrees(value); }
inline float asDegrees(Angle angle) { return angle.asDegrees(); }

template <typename T>
sf::Vector2<T> rectPosition(const sf::Rect<T>& rect)
{
    return rect.position;
}

template <typename T>
sf::Vector2<T> rectSize(const sf::Rect<T>& rect)
{
    return rect.size;
}

template <typename T>
bool intersects(const sf::Rect<T>& a, const sf::Rect<T>& b)
{
    return a.findIntersection(b).has_value();
}

/// A text in the font; SFML 3 has no text without one.
inline sf::Text makeText(const sf::Font& font, const sf::String& string = "", unsigned int characterSize = 30)
{
    return sf::Text(font, string, characterSize);
}

[[nodiscard]] inline bool loadFont(sf::Font& font, const std::filesystem::path& path) { return font.openFromFile(path); }

inline void setLooping(sf::Music& music, bool looping) { music.setLooping(looping); }

/// Sizes an empty texture, image (filled with the colour) or render texture; false if it cannot.
[[nodiscard]] inline bool resize(sf::Texture& texture, sf::Vector2u size) { return texture.resize(size); }
inline void resize(sf::Image& image, sf::Vector2u size, sf::Color color) { image.resize(size, color); }
[[nodiscard]] inline bool resize(sf::RenderTexture& texture, sf::Vector2u size) { return texture.resize(size); }

inline sf::Color pixelAt(const sf::Image& image, unsigned int x, unsigned int y) { return image.getPixel({x, y}); }

/// Interleaved 16-bit samples, one channel (mono) or two (left, right).
[[nodiscard]] inline bool loadFromSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::uint64_t count,
                                          unsigned int channels, unsigned int sampleRate)
{
    const std::vector<sf::SoundChannel> map =
        channels == 1 ? std::vector<sf::SoundChannel>{sf::SoundChannel::Mono}
                      : std::vector<sf::SoundChannel>{sf::SoundChannel::FrontLeft, sf::SoundChannel::FrontRight};
    return buffer.loadFromSamples(samples, count, channels, sampleRate, map);
}

inline sf::VideoMode videoMode(sf::Vector2u size) { return sf::VideoMode(size); }

/// Opens the window full screen on the mode, with a close button wherever it is not.
inline void openFullscreen(sf::Window& window, sf::VideoMode mode, const sf::String& title, unsigned int antialiasing)
{
    sf::ContextSettings settings;
    settings.antiAliasingLevel = antialiasing;
    window.create(mode, title, sf::Style::Close, sf::State::Fullscreen, settings);
}

/// Particle quads are drawn as two triangles each (SFML 3 has no quads): the corners of a quad, in the
/// order its vertices are drawn.
constexpr sf::PrimitiveType quadPrimitive = sf::PrimitiveType::Triangles;
constexpr std::size_t quadCorners[] = {0, 1, 2, 0, 2, 3};

#else

using EventType = sf::Event::EventType;

inline EventType typeOf(const sf::Event& event) { return event.type; }

/// The key of a key event; Unknown for any other event.
inline sf::Keyboard::Key keyOf(const sf::Event& event)
{
    const bool keyEvent = event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased;
    return keyEvent ? event.key.code : sf::Keyboard::Key::Unknown;
}

/// The next event waiting in the window, if any.
inline std::optional<sf::Event> pollEvent(sf::Window& window)
{
    sf::Event event{};
    if (!window.pollEvent(event))
        return std::nullopt;
    return event;
}

/// A key event of the type (KeyPressed or KeyReleased) for the key, as the window would deliver it.
inline sf::Event keyEvent(EventType type, sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = type;
    event.key.code = key;
    return event;
}

/// An event without data: Closed, LostFocus or GainedFocus.
inline sf::Event plainEvent(EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

/// An angle as the transformables take it.
using Angle = float;
inline Angle degrees(float value) { return value; }
inline float asDegrees(Angle angle) { return angle; }

template <typename T>
sf::Vector2<T> rectPosition(const sf::Rect<T>& rect)
{
    return {rect.left, rect.top};
}

template <typename T>
sf::Vector2<T> rectSize(const sf::Rect<T>& rect)
{
    return {rect.width, rect.height};
}

template <typename T>
bool intersects(const sf::Rect<T>& a, const sf::Rect<T>& b)
{
    return a.intersects(b);
}

/// A text in the font; SFML 3 has no text without one.
inline sf::Text makeText(const sf::Font& font, const sf::String& string = "", unsigned int characterSize = 30)
{
    return sf::Text(string, font, characterSize);
}

[[nodiscard]] inline bool loadFont(sf::Font& font, const std::filesystem::path& path)
{
    return font.loadFromFile(path.string());
}

inline void setLooping(sf::Music& music, bool looping) { music.setLoop(looping); }

/// Sizes an empty texture, image (filled with the colour) or render texture; false if it cannot.
[[nodiscard]] inline bool resize(sf::Texture& texture, sf::Vector2u size) { return texture.create(size.x, size.y); }
inline void resize(sf::Image& image, sf::Vector2u size, sf::Color color) { image.create(size.x, size.y, color); }
[[nodiscard]] inline bool resize(sf::RenderTexture& texture, sf::Vector2u size)
{
    return texture.create(size.x, size.y);
}

inline sf::Color pixelAt(const sf::Image& image, unsigned int x, unsigned int y) { return image.getPixel(x, y); }

/// Interleaved 16-bit samples, one channel (mono) or two (left, right).
[[nodiscard]] inline bool loadFromSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::uint64_t count,
                                          unsigned int channels, unsigned int sampleRate)
{
    return buffer.loadFromSamples(samples, count, channels, sampleRate);
}

inline sf::VideoMode videoMode(sf::Vector2u size) { return sf::VideoMode(size.x, size.y); }

/// Opens the window full screen on the mode, with a close button wherever it is not.
inline void openFullscreen(sf::Window& window, sf::VideoMode mode, const sf::String& title, unsigned int antialiasing)
{
    sf::ContextSettings settings;
    settings.antialiasingLevel = antialiasing;
    window.create(mode, title, sf::Style::Fullscreen | sf::Style::Close, settings);
}

/// The primitive particle quads are drawn with, and the corners of a quad in the order its vertices
/// are drawn.
constexpr sf::PrimitiveType quadPrimitive = sf::PrimitiveType::Quads;
constexpr std::size_t quadCorners[] = {0, 1, 2, 3};

#endif

/// Loads a resource from its file: fonts through loadFont, everything else as it loads itself.
template <class Resource, class... Extra>
[[nodiscard]] bool loadFromFile(Resource& resource, const std::string& file, const Extra&... extra)
{
    return resource.loadFromFile(file, extra...);
}

[[nodiscard]] inline bool loadFromFile(sf::Font& font, const std::string& file) { return loadFont(font, file); }

} // namespace seam
