// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The Qt widgets of the window's description, laid out for the screen.

#include <QFont>
#include <QString>

#include "form_layout.h"

class QWidget;

namespace razu {

// Qt measures a line of Tahoma by its character height (11 for the
// window's 11 pixels), where the Windows API measures the whole cell (13):
// the design text height in Qt's measure.
inline constexpr int kQtDesignTextHeight = 11;

// The description's font family at a character height in pixels.
QFont DescribedFont(const QString& family, int height, bool bold);

// The layout of the window on a screen of that resolution, with fonts of
// that family as Qt measures them.
FormLayout QtFormLayout(int screenPixelsPerInch, const QString& family);

// The widget of one component, a child of `form`: its kind, name, bounds,
// font (before any text, so that no text is laid out twice), text, colour
// and what screen readers say of it.
QWidget* CreateComponent(const ComponentDescription& description, const ComponentLayout& layout,
                         const QString& family, QWidget& form);

} // namespace razu
