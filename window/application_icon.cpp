// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "application_icon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

#include "png_resource.h"

// The icon's resources live in an object library that reaches the program
// through a static one, where nothing else would pull its initialiser in.
static void InitialiseIconResources()
{
    // The macro declares the initialiser in the enclosing scope, so this call must stay outside
    // namespace razu to link.
    Q_INIT_RESOURCE(razu_icon);
}

namespace razu {

LazyIconEngine::LazyIconEngine(QMap<int, QString> filesBySide) : m_files(std::move(filesBySide)) {}

// Needs at least one file, since lastKey has no answer for an empty map; callers check first. The
// first side not below the longer edge wins: 20 by 16 gives 24, while 300 finds none and falls
// back to 256.
int LazyIconEngine::SideFor(const QSize& size) const
{
    const int wanted = std::max(size.width(), size.height());
    const auto fills = m_files.lowerBound(wanted);
    return fills != m_files.cend() ? fills.key() : m_files.lastKey();
}

// Whatever was read is kept under its side, a null picture included, so no file is read twice by
// one engine.
QPixmap LazyIconEngine::Picture(int side)
{
    auto read = m_read.find(side);
    if (read == m_read.end())
        read = m_read.insert(side, QPixmap::fromImage(ReadPngResource(m_files.value(side))));
    return *read;
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/)
{
    if (m_files.isEmpty() || size.isEmpty())
        return {};
    QPixmap picture = Picture(SideFor(size));
    if (picture.isNull())
        return {};
    // Only ever shrinks: a request for 300 gets the 256 picture as it is.
    if (picture.width() > size.width() || picture.height() > size.height())
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The style that derives the other modes exists only with a QApplication; without one the
    // normal picture is returned.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    return picture;
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (m_files.isEmpty() || size.isEmpty())
        return {};
    // Worked out from the side alone, so asking for a size reads no file. For 20 by 16, side 24
    // shrinks to 16 by 16.
    const int side = SideFor(size);
    const QSize picture(side, side);
    return picture.width() > size.width() || picture.height() > size.height()
               ? picture.scaled(size, Qt::KeepAspectRatio)
               : picture;
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    QList<QSize> sizes;
    for (const int side : m_files.keys())
        sizes << QSize(side, side);
    return sizes;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The picture is chosen in device pixels: a 16-pixel rectangle at ratio 1.5 asks for 24, then
    // is drawn into the logical rectangle.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

bool LazyIconEngine::isNull()
{
    return m_files.isEmpty();
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("razu::LazyIconEngine");
}

QIconEngine* LazyIconEngine::clone() const
{
    // The copy starts with the pictures already read, their data shared by Qt until changed.
    return new LazyIconEngine(*this);
}

QIcon ApplicationIcon()
{
    InitialiseIconResources();
    QMap<int, QString> files;
    for (const int side : {16, 24, 32, 48, 256})
        files.insert(side, QStringLiteral(":/razu/icons/%1.png").arg(side));
    // QIcon takes ownership of the engine.
    return QIcon(new LazyIconEngine(std::move(files)));
}

} // namespace razu
