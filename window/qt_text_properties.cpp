// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "qt_text_properties.h"

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>

namespace razu {

namespace {

QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

bool QtTextProperties::IsRightToLeft(char32_t c) const
{
    // Arabic numbers count as right-to-left too, while the direction control characters fall under
    // the default.
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

bool QtTextProperties::IsGraphemeBoundary(std::u16string_view text, std::size_t position) const
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, ToQString(text));
    // The position counts UTF-16 units, so one between the halves of a surrogate pair is no
    // boundary.
    finder.setPosition(static_cast<qsizetype>(position));
    return finder.isAtBoundary();
}

// The result can be longer than the input, so positions in one need not fit the other.
std::u16string QtTextProperties::ToLower(std::u16string_view text) const
{
    return ToQString(text).toLower().toStdU16String();
}

} // namespace razu
