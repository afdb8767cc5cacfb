// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "png_resource.h"

#include <QImageReader>

namespace razu {

QImage ReadPngResource(const QString& path, QString* error)
{
    QImageReader reader(path, "png");
    // Naming the format alone would make it just the first guess; with detection off, data in
    // another format fails to read.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error != nullptr)
        *error = reader.errorString();
    return image;
}

} // namespace razu
