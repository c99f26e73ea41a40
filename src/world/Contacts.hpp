// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The damage model: every contact of the game, tested by the moving entity right after its move.
// A contact only changes health values; the world removes what is finished at the end of the step,
// so everything hit stays visible to the rest of the step.

class Bullet;
class EntitySled;
class PowerUp;
class World;

/// A sugar stick against the wheel and, if it missed the wheel, the built segment under it.
void applySugarStickContacts(World& world, Bullet& stick);

/// A cannon ball against every sugar stick and snowman of the world. It does not stop at the first
/// contact: one ball can take out several in the step it hits.
void applyCannonBallContacts(World& world, Bullet& ball);

/// The sled's danger zone: the lower half of the screen, or too far from the wheel. There the alarm
/// sounds four times a second and the wheel loses one health every 600 steps.
void chargeSledDanger(World& world, EntitySled& sled);

/// Builds the shield segment under the sled, if it is over the ring band, and starts the build cooldown.
void buildSegmentUnderSled(World& world, EntitySled& sled);

/// The sled collecting a power-up: the wheel is repaired to full health and the power-up used up.
void applyPowerUpPickup(World& world, PowerUp& powerUp);
