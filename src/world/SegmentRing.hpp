// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <optional>

class Application;
class Scene;
class World;

/// Names one shield segment.
struct SegmentCell
{
    int sector; ///< 0 to 15, counted clockwise from the wheel's angle
    int ring;   ///< 0 (inner) to 2 (outer)
};

/// The shield around the wheel: three rings of sixteen segments that turn with the wheel. The sled
/// builds segments, and each built one stops one sugar stick.
class SegmentRing
{
public:
    static constexpr int RingCount = 3;
    static constexpr int SectorCount = 16;

    /// The world is read for the wheel's angle; it owns the ring.
    SegmentRing(Application& application, const World* world);

    /// The cell under the point, if the point lies in the ring band, built or not.
    std::optional<SegmentCell> hitTest(sf::Vector2f point) const;

    /// Removes a built segment; does nothing for an absent one or a cell outside the ring.
    void damage(SegmentCell cell);

    /// Builds the segment (again).
    void build(SegmentCell cell);

    /// 1 for a built segment, 0 for an absent one.
    int health(SegmentCell cell) const;

    /// Draws every built segment where the wheel's angle has turned it.
    void draw(Scene& scene) const;

private:
    static std::size_t indexOf(SegmentCell cell);
    float wheelRotation() const;

    /// Health of each segment, ring by ring: 0 absent, 1 built.
    std::array<int, RingCount * SectorCount> segments{};
    std::array<sf::Sprite, RingCount> sprites;
    const World* world;
};
