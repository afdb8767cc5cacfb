// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <array>
#include <string_view>

namespace razu::model {

// What lies under the antenna. A real ground is flat and uniform, with the
// given relative permittivity and conductivity; a perfect one reflects all
// (the fixtures use it to check that the ground is applied).
struct Ground
{
    enum class Kind { FreeSpace, Perfect, Real };

    std::string_view name;
    Kind kind = Kind::FreeSpace;
    double relativePermittivity = 1;
    double conductivity = 0; // S/m
};

// The grounds a user may name, in the order the help gives them.
inline constexpr std::array<Ground, 5> kGrounds{{
    {"free", Ground::Kind::FreeSpace, 1, 0},
    {"poor", Ground::Kind::Real, 5, 0.001},
    {"average", Ground::Kind::Real, 13, 0.005},
    {"good", Ground::Kind::Real, 20, 0.03},
    {"sea", Ground::Kind::Real, 80, 5},
}};

inline constexpr Ground kPerfectGround{"perfect", Ground::Kind::Perfect, 1, 0};

// The named ground, or null.
inline const Ground* FindGround(std::string_view name)
{
    for (const Ground& ground : kGrounds)
        if (ground.name == name)
            return &ground;
    return nullptr;
}

} // namespace razu::model
