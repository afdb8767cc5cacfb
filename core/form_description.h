// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The main window as data: its settings and its nine components in creation
// order, from which each platform's window is built in one loop. Code
// reaches a component by its role; the names are the components' own, for
// the windows' objects, the tests and screen readers. Texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "longueur_texts.h"

namespace razu {

enum class ComponentKind { Picture, Label, Edit, Button };

// What each component is for, in creation order: the description lists its
// components in this order, so a role is also where its component stands.
enum class Role : std::size_t {
    Picture,   // the antenna diagram
    LowerWire, // the length of the lower wire
    Spacing,   // the spacing between the wires
    LeftHalf,  // the length of the upper wire's left half
    Unit,      // the frequency's unit
    RightHalf, // the length of the upper wire's right half
    Frequency, // the frequency field
    Calcul,    // the button that calculates
    Print,     // the button that prints the window
};

inline constexpr std::size_t kComponentCount = static_cast<std::size_t>(Role::Print) + 1;

constexpr std::size_t IndexOf(Role role)
{
    return static_cast<std::size_t>(role);
}

// The label that shows each length, in the order of the lengths. A length
// added without its label here is left the picture's role, which the checks
// after the description refuse.
inline constexpr std::array<Role, kLongueurCount> kLabelsOfLongueurs{
    Role::LowerWire, Role::Spacing, Role::LeftHalf, Role::RightHalf,
};

// The label that shows a length.
constexpr Role LabelOf(Longueur longueur)
{
    return kLabelsOfLongueurs.at(static_cast<std::size_t>(longueur));
}

// Values of a kind per component, reached by role.
template <class Value>
struct ByRole : std::array<Value, kComponentCount> {
    using std::array<Value, kComponentCount>::operator[];
    constexpr Value& operator[](Role role) { return (*this)[IndexOf(role)]; }
    constexpr const Value& operator[](Role role) const { return (*this)[IndexOf(role)]; }
};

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
    Role role = Role::Picture;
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
    ByRole<ComponentDescription> components;

    constexpr const ComponentDescription& operator[](Role role) const { return components[role]; }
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
    .components = {{{
        {.role = Role::Picture, .kind = ComponentKind::Picture, .name = "RAZU",
         .bounds = {0, 0, 491, 233}, .accessibleName = "Schéma de l'antenne"},
        {.role = Role::LowerWire, .kind = ComponentKind::Label, .name = "LabelLongueurA",
         .bounds = {241, 160, 24, 16}, .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur du fil inférieur"},
        {.role = Role::Spacing, .kind = ComponentKind::Label, .name = "LabelLongueurH",
         .bounds = {8, 112, 25, 16}, .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Écartement entre les deux fils"},
        {.role = Role::LeftHalf, .kind = ComponentKind::Label, .name = "LabelLongueursBE",
         .bounds = {136, 40, 25, 16}, .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur de la moitié gauche du fil supérieur"},
        {.role = Role::Unit, .kind = ComponentKind::Label, .name = "Label1",
         .bounds = {400, 98, 32, 23}, .fontHeight = 19, .text = "KHz", .colour = kClAqua,
         .accessibleDescription = "Unité de la fréquence"},
        {.role = Role::RightHalf, .kind = ComponentKind::Label, .name = "LabelLongueurBE",
         .bounds = {336, 40, 25, 16}, .fontHeight = 13, .colour = kClAqua,
         .accessibleDescription = "Longueur de la moitié droite du fil supérieur"},
        {.role = Role::Frequency, .kind = ComponentKind::Edit, .name = "EditFr",
         .bounds = {312, 97, 75, 27}, .fontHeight = 16, .bold = true, .text = "7100",
         .accessibleName = "Fréquence en kilohertz", .tabOrder = 0},
        {.role = Role::Calcul, .kind = ComponentKind::Button, .name = "Button1",
         .bounds = {312, 130, 49, 27},
         .text = "Calcul", .accessibleName = "Calcul des longueurs", .tabOrder = 1},
        {.role = Role::Print, .kind = ComponentKind::Button, .name = "Button2",
         .bounds = {367, 130, 50, 27},
         .text = "Print", .accessibleName = "Print : imprimer la fenêtre", .tabOrder = 2},
    }}},
};

// Each component stands at its role's place.
static_assert([] {
    for (std::size_t i = 0; i < kForm1.components.size(); ++i)
        if (IndexOf(kForm1.components[i].role) != i)
            return false;
    return true;
}());

// Each length has a label of its own.
static_assert([] {
    for (const Longueur longueur : kLongueurs) {
        if (kForm1[LabelOf(longueur)].kind != ComponentKind::Label)
            return false;
        for (const Longueur other : kLongueurs)
            if (other != longueur && LabelOf(other) == LabelOf(longueur))
                return false;
    }
    return true;
}());

// How many components take the focus.
inline constexpr std::size_t kTabStopCount = [] {
    std::size_t count = 0;
    for (const ComponentDescription& component : kForm1.components)
        count += component.tabOrder >= 0;
    return count;
}();

// The roles of the components that take the focus, in the order the
// keyboard moves between them: the one order every front end gives its
// controls.
inline constexpr std::array<Role, kTabStopCount> kTabOrder = [] {
    std::array<Role, kTabStopCount> order{};
    for (const ComponentDescription& component : kForm1.components)
        if (component.tabOrder >= 0)
            order.at(static_cast<std::size_t>(component.tabOrder)) = component.role;
    return order;
}();

// Each place in the tab order is taken once, and by one that takes the
// focus: the positions run from 0 without a gap.
static_assert([] {
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        if (kForm1[kTabOrder[i]].tabOrder != static_cast<int>(i))
            return false;
        const ComponentKind kind = kForm1[kTabOrder[i]].kind;
        if (kind != ComponentKind::Edit && kind != ComponentKind::Button)
            return false;
    }
    return true;
}());

// The role of the component of that name, if there is one: for what knows
// the components by their names (tests, tools).
constexpr std::optional<Role> RoleNamed(std::string_view name)
{
    for (const ComponentDescription& component : kForm1.components)
        if (component.name == name)
            return component.role;
    return std::nullopt;
}

} // namespace razu
