// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "window_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace razu {

// Takes the folders in the order given and stops at the first where a loaded file yields the
// family. One such file is enough: a folder with tahoma.ttf but no tahomabd.ttf still ends the
// search.
bool ProvideFontFamily(const QString& family, const QStringList& fileNames,
                       const QStringList& folders)
{
    // families() lists real families only, not fontconfig's substitutes.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return true;
    for (const QString& folder : folders) {
        bool added = false;
        for (const QString& fileName : fileNames) {
            const QString path = QDir(folder).filePath(fileName);
            if (!QFileInfo::exists(path))
                continue;
            // The id is negative when Qt cannot load the file, so it is tested before its families
            // are asked for.
            const int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0
                && QFontDatabase::applicationFontFamilies(id).contains(family, Qt::CaseInsensitive))
                added = true;
        }
        if (added)
            return true;
    }
    return false;
}

bool ProvideTahoma()
{
    // Initialised at the first call, a false result is kept too. Skipping empty parts turns "a::b"
    // into a and b.
    static const bool provided = ProvideFontFamily(
        QStringLiteral("Tahoma"), {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")},
        QString::fromUtf8(RAZU_TAHOMA_FOLDERS).split(QLatin1Char(':'), Qt::SkipEmptyParts));
    return provided;
}

} // namespace razu
