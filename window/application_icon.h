// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The application icon, drawn at build time in 16, 24, 32, 48 and 256
// pixels and embedded in the program.

#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace razu {

// An icon made of square pictures, one file for each side, each read only
// when something first asks for a picture it gives. Qt's own icon from
// files reads every size when it is made, and most platforms only ever ask
// for one or two of them: the 256-pixel one alone cost the window a few
// milliseconds at every start.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(QMap<int, QString> filesBySide);

    // The picture of the smallest side that fills `size`, else the largest,
    // scaled down to fit `size`; derived from it for modes other than Normal.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    int SideFor(const QSize& size) const;
    QPixmap Picture(int side);

    QMap<int, QString> m_files;
    QMap<int, QPixmap> m_read;
};

// MAINICON: the window's icon.
QIcon ApplicationIcon();

} // namespace razu
