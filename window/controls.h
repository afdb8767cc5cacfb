// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The window's controls: the picture, the self-sizing label, the edit field
// and the push button, each the Qt widget with the few behaviours the window
// expects of it. Their settings come from the window's description.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace razu {

// A picture shown at its own size from the top-left corner, never stretched
// in logical pixels.
class TImage : public QLabel
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    // The image enlarged pixel by pixel for the last device pixel ratio it
    // was painted at, so that a high-resolution screen gets sharp edges.
    QImage m_deviceImage;
    qreal m_deviceImageRatio = 0;
};

// A label that is always exactly as large as its text in its own font, one
// blank wide when empty, keeping its left and top edges. Its colour fills
// it only where visual themes are not in effect, decided once at creation.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);

    // Hides QLabel::setText so that every caption change resizes the label.
    void setText(const QString& text);

    // Sizes the label to its text now.
    void AdjustBounds();

protected:
    void changeEvent(QEvent* event) override;
};

// The frequency field. Gaining the focus other than by a click selects its
// whole text, so that typing replaces it.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A push button that Enter presses as well as Space when it has the focus,
// without being any window's default button.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Whether visual themes are in effect for a widget: its style is anything
// but Qt's classic "Windows" style, the counterpart of unthemed controls.
bool ThemesInEffect(const QWidget& widget);

} // namespace razu
