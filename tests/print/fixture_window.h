// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

// Stands in for the program's window: a 491 x 233 client area with a sky
// background and, in its own drawing, grass along the bottom and a mark in
// two opposite corners, under the same kinds of children as the window's.
class FixtureWindow : public QWidget {
public:
    static inline const QColor kSky{153, 255, 255};
    static inline const QColor kGrass{0, 153, 0};
    static inline const QColor kTopLeftMark{255, 0, 0};
    static inline const QColor kBottomRightMark{255, 153, 51};

    FixtureWindow()
    {
        setFixedSize(491, 233);
        QPalette palette;
        palette.setColor(QPalette::Window, kSky);
        setPalette(palette);
        setAutoFillBackground(true);
        label = new QLabel(QStringLiteral("20.12m"), this);
        label->move(241, 160);
        field = new QLineEdit(QStringLiteral("7100"), this);
        field->setGeometry(312, 97, 75, 27);
        button = new QPushButton(QStringLiteral("Print"), this);
        button->setGeometry(367, 130, 50, 27);
    }

    QLabel* label;
    QLineEdit* field;
    QPushButton* button;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(0, 223, 491, 10, kGrass);
        painter.fillRect(0, 0, 10, 10, kTopLeftMark);
        painter.fillRect(481, 223, 10, 10, kBottomRightMark);
    }
};
