// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The main window as data: its settings and its nine components in creation
// order, from which each platform's window is built in one loop. Texts are
// UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace razu {

enum class ComponentKind { Picture, Label, Edit, Button };

// A rectangle in window pixels at the design resolution.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kClAqua{0, 255, 255};

struct ComponentDescription {
    ComponentKind kind = ComponentKind::Picture;
    std::string_view name{};
    Bounds bounds{};
    // Character height in pixels at the design resolution, without internal
    // leading; 0 where the component takes the window's font.
    int fontHeight = 0;
    bool bold = false;
    std::string_view text{};
    // Filled behind the text where visual themes are not in effect.
    std::optional<Colour> colour{};
    // For screen readers: what a component is, and what a result measures.
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
    // Position in the tab order; -1 for what cannot take the focus.
    int tabOrder = -1;
};

struct FormDescription {
    std::string_view name;
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    std::string_view fontFamily;
    int fontHeight;
    int pixelsPerInch;
    // The cell height of a line in the window's font at the design
    // resolution, as the Windows API measures it (tmHeight).
    int textHeight;
    std::array<ComponentDescription, 9> components;
};

inline constexpr FormDescription kForm1{
    .name = "Form1",
    .caption = "***RAZU@VAK***",
    .clientWidth = 491,
    .clientHeight = 233,
    .fontFamily = "Tahoma",
    .fontHeight = 11,
    .pixelsPerInch = 96,
    .textHeight = 13,
    .components = {{
        {.kind = ComponentKind::Picture, .name = "RAZU", .bounds = {0, 0, 491, 233},
         .accessibleName = "Schéma de l'antenne"},
        {.kind = ComponentKind::Label, .name = "LabelLongueurA", .bounds = {241, 160, 24, 16},
         .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur du fil inférieur"},
        {.kind = ComponentKind::Label, .name = "LabelLongueurH", .bounds = {8, 112, 25, 16},
         .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Écartement entre les deux fils"},
        {.kind = ComponentKind::Label, .name = "LabelLongueursBE", .bounds = {136, 40, 25, 16},
         .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur de la moitié gauche du fil supérieur"},
        {.kind = ComponentKind::Label, .name = "Label1", .bounds = {400, 98, 32, 23},
         .fontHeight = 19, .text = "KHz", .colour = kClAqua,
         .accessibleDescription = "Unité de la fréquence"},
        {.kind = ComponentKind::Label, .name = "LabelLongueurBE", .bounds = {336, 40, 25, 16},
         .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur de la moitié droite du fil supérieur"},
        {.kind = ComponentKind::Edit, .name = "EditFr", .bounds = {312, 97, 75, 27},
         .fontHeight = 16, .bold = true, .text = "7100",
         .accessibleName = "Fréquence en kilohertz", .tabOrder = 0},
        {.kind = ComponentKind::Button, .name = "Button1", .bounds = {312, 130, 49, 27},
         .text = "Calcul", .accessibleName = "Calcul des longueurs", .tabOrder = 1},
        {.kind = ComponentKind::Button, .name = "Button2", .bounds = {367, 130, 50, 27},
         .text = "Print", .accessibleName = "Print : imprimer la fenêtre", .tabOrder = 2},
    }},
};

// Where the component of that name stands in the description, or the
// number of components when there is none of that name.
constexpr std::size_t ComponentIndex(std::string_view name)
{
    std::size_t index = 0;
    while (index < kForm1.components.size() && kForm1.components[index].name != name)
        ++index;
    return index;
}

} // namespace razu
