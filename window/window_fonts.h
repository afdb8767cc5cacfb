// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QString>
#include <QStringList>

namespace razu {

// Makes the window's font family available to Qt. An installed font of that
// name is used first; otherwise the first of the given folders holding it
// has its font files added for this run (fontconfig does not search Wine's
// metric-compatible Tahoma, for one). Returns whether the family is now
// there; when it is not, Qt substitutes another, and the window scales to
// that font's text height.
bool ProvideFontFamily(const QString& family, const QStringList& fileNames,
                       const QStringList& folders);

// ProvideFontFamily for "Tahoma", regular and bold, from the folders set at
// build time. Looks once per run.
bool ProvideTahoma();

} // namespace razu
