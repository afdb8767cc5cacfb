// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "form_json.h"

#include <cstdio>

#include "json_quoted.h"
#include "wide_text.h"

namespace razu {

namespace {

// Writes the window's description as one JSON object in UTF-8, joined piece by piece. FormJson
// writes the form's own settings, then the components through ComponentJson, then two lists of
// roles. The strings from RoleName tie these parts together: a role in either list is spelled as
// in its component's "role".
std::string Quoted(std::string_view text)
{
    return JsonQuoted(text);
}

// The switch has no default, so a compiler that warns of unhandled enumerators can point out a new
// kind; until it has a case here, its name is the empty string.
std::string_view KindName(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Picture: return "picture";
    case ComponentKind::Label: return "label";
    case ComponentKind::Edit: return "edit";
    case ComponentKind::Button: return "button";
    }
    return "";
}

// Returns a complete JSON value, quotes included, so the caller must not quote it again. Red 255,
// green 128, blue 0 gives "#ff8000"; with channels up to 255 that is 9 characters and the
// terminator, within the 16.
std::string ColourJson(const std::optional<Colour>& colour)
{
    if (!colour)
        return "null";
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour->red, colour->green, colour->blue);
    return text;
}

std::string ComponentJson(const ComponentDescription& component)
{
    const Bounds& b = component.bounds;
    return "{\"role\":" + Quoted(RoleName(component.role)) +
           ",\"kind\":" + Quoted(KindName(component.kind)) + ",\"name\":" + Quoted(component.name) +
           ",\"left\":" + std::to_string(b.left) + ",\"top\":" + std::to_string(b.top) +
           ",\"width\":" + std::to_string(b.width) + ",\"height\":" + std::to_string(b.height) +
           ",\"fontHeight\":" + std::to_string(component.fontHeight) +
           ",\"bold\":" + (component.bold ? "true" : "false") + ",\"text\":" + Quoted(component.text) +
           ",\"colour\":" + ColourJson(component.colour) +
           ",\"accessibleName\":" + Quoted(component.accessibleName) +
           ",\"accessibleDescription\":" + Quoted(component.accessibleDescription) + "}";
}

} // namespace

// The answer to Calcul takes its keys from here too, so changing a string changes the description
// and the answer together, and the page must follow.
std::string_view RoleName(Role role)
{
    switch (role) {
    case Role::Picture: return "picture";
    case Role::LowerWire: return "lowerWire";
    case Role::Spacing: return "spacing";
    case Role::LeftHalf: return "leftHalf";
    case Role::Unit: return "unit";
    case Role::RightHalf: return "rightHalf";
    case Role::Frequency: return "frequency";
    case Role::Calcul: return "calcul";
    case Role::Print: return "print";
    }
    return "";
}

std::string FormJson(const FormDescription& form, std::u16string_view errorCaption)
{
    std::string json = "{\"name\":" + Quoted(form.name) + ",\"caption\":" + Quoted(form.caption) +
                       ",\"clientWidth\":" + std::to_string(form.clientWidth) +
                       ",\"clientHeight\":" + std::to_string(form.clientHeight) +
                       ",\"fontFamily\":" + Quoted(form.fontFamily) +
                       ",\"fontHeight\":" + std::to_string(form.fontHeight) +
                       ",\"errorCaption\":" + Quoted(Wtf8FromUtf16(errorCaption)) + ",\"components\":[";
    for (std::size_t i = 0; i < form.components.size(); ++i)
        json += (i == 0 ? "" : ",") + ComponentJson(form.components[i]);
    json += "],\"tabOrder\":[";
    // The comma is left out by value, not by position: this holds as long as the first role does
    // not come again later in the list.
    for (const Role role : kTabOrder)
        json += (role == kTabOrder.front() ? "" : ",") + Quoted(RoleName(role));
    json += "],\"longueurs\":[";
    for (const Longueur longueur : kLongueurs)
        json += (longueur == kLongueurs.front() ? "" : ",") + Quoted(RoleName(LabelOf(longueur)));
    return json + "]}";
}

} // namespace razu
