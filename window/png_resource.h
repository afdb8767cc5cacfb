// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Reading the program's own pictures, which are all PNG files in its
// resources.

#include <QImage>
#include <QString>

namespace razu {

// The PNG picture at a path, read by Qt's own PNG reader; a null image and
// the reason in `error` (when given) where it cannot be read.
//
// Left to guess a format, Qt's image reader first loads every image-format
// plug-in installed to ask whether it reads PNG too: several libraries
// opened for nothing at start-up, where the window and its icon are read.
QImage ReadPngResource(const QString& path, QString* error = nullptr);

} // namespace razu
