// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>
#include <string_view>

#include "form_description.h"

namespace razu {

// What the page calls a role: the enumerator's name, starting in lower case
// ("lowerWire").
std::string_view RoleName(Role role);

// The window's description as JSON, for the page to be written from: the
// form's settings, its components in creation order, each with its role,
// the caption of the error box, the roles of the components that take the
// focus in tab order ("tabOrder"), and the roles of the labels of the
// lengths in the order of the results ("longueurs").
std::string FormJson(const FormDescription& form, std::u16string_view errorCaption);

} // namespace razu
