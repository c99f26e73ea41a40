// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The area of the world the view always shows, in pixels, centred on the origin: the whole screen of a
// 1920 × 1080 display, and at least that on any other.
constexpr float DesignWidth = 1920.f;
constexpr float DesignHeight = 1080.f;
