// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "controls.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>

#include <cmath>
#include <limits>
#include <utility>

namespace razu {

bool ThemesInEffect(const QWidget& widget)
{
    // Qt's "windows" style draws the flat controls of an unthemed Windows
    // desktop; every other style (Fusion, the desktop's own) is themed.
    return widget.style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

// TImage

TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::setImage(const QImage& image)
{
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    converted.setDevicePixelRatio(1);
    // The pixmap keeps the accessible role of a picture and the size hint.
    // It takes the converted pixels over, and the image painted shares them:
    // one copy of the picture, not two.
    const QPixmap pixmap = QPixmap::fromImage(std::move(converted));
    m_image = pixmap.toImage();
    m_deviceImage = QImage();
    m_deviceImageRatio = 0;
    setPixmap(pixmap);
    resize(m_image.size());
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // How many device pixels one logical pixel covers on whatever this is
    // painted into: the screen, or an image of another ratio (the printout).
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    if (ratio == 1 || toDevice.type() > QTransform::TxScale || toDevice.m22() != ratio) {
        painter.drawImage(0, 0, m_image);
        return;
    }
    // Scaled by the painter, the picture would be resampled into blurred
    // edges at 1.5 and depend on the paint engine's hints elsewhere; each
    // pixel is repeated instead, onto whole device pixels.
    if (ratio != m_deviceImageRatio) {
        const QSize deviceSize(static_cast<int>(std::lround(m_image.width() * ratio)),
                               static_cast<int>(std::lround(m_image.height() * ratio)));
        m_deviceImage = m_image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_deviceImage.setDevicePixelRatio(ratio);
        m_deviceImageRatio = ratio;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), m_deviceImage);
}

// TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    // Decided here once: a later change of style leaves it as it is.
    setAutoFillBackground(!ThemesInEffect(*this));
}

QColor TLabel::color() const
{
    return palette().color(QPalette::Window);
}

void TLabel::setColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

// TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // Any length: the whole text reaches the calculation and its message.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        // A click places the cursor; coming back from a menu or another
        // window returns to the text as it was left.
        break;
    default:
        selectAll();
        break;
    }
}

// TButton

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace razu
