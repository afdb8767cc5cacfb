// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "form_components.h"

#include <QFontMetrics>
#include <QWidget>

#include "controls.h"
#include "png_resource.h"

#include <stdexcept>

namespace razu {

namespace {

const QString kDiagram = QStringLiteral(":/razu/antenna.png");

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture that cannot be read ends in an exception carrying the path and the reader's reason, so
// the caller never receives a null image.
QImage Diagram()
{
    QString error;
    const QImage image = ReadPngResource(kDiagram, &error);
    if (image.isNull())
        throw std::runtime_error("The picture " + kDiagram.toStdString() + " cannot be read: "
                                 + error.toStdString());
    return image;
}

// Makes the bare widget with what only its kind needs; CreateComponent adds what the kinds share.
// The form is the parent from the start and so owns the widget: if Diagram throws, the picture
// already made is deleted with the form.
QWidget* CreateWidget(const ComponentDescription& description, QWidget& form)
{
    switch (description.kind) {
    case ComponentKind::Picture: {
        auto* picture = new TImage(&form);
        picture->setImage(Diagram());
        return picture;
    }
    case ComponentKind::Label: {
        auto* label = new TLabel(&form);
        // The colour is optional; without one the label keeps the colour it was made with.
        if (description.colour)
            label->setColor(QColor(description.colour->red, description.colour->green,
                                   description.colour->blue));
        return label;
    }
    case ComponentKind::Edit:
        return new TEdit(&form);
    case ComponentKind::Button:
        return new TButton(&form);
    }
    throw std::logic_error("a component of no known kind");
}

// QWidget has no setText, so the class decides which one is called. A picture matches none of the
// casts and its text is ignored.
void SetText(QWidget& widget, const QString& text)
{
    if (auto* label = qobject_cast<TLabel*>(&widget))
        label->setText(text);
    else if (auto* field = qobject_cast<TEdit*>(&widget))
        field->setText(text);
    else if (auto* button = qobject_cast<TButton*>(&widget))
        button->setText(text);
}

} // namespace

QFont DescribedFont(const QString& family, int height, bool bold)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

// Measures with the same DescribedFont that CreateComponent puts on the widgets, so the bounds are
// worked out for the fonts really shown. A change to the font in one place only would make text
// and bounds disagree.
FormLayout QtFormLayout(int screenPixelsPerInch, const QString& family)
{
    return LayOutForm(kForm1, screenPixelsPerInch, kQtDesignTextHeight, [&](int height, bool bold) {
        return QFontMetrics(DescribedFont(family, height, bold)).height();
    });
}

QWidget* CreateComponent(const ComponentDescription& description, const ComponentLayout& layout,
                         const QString& family, QWidget& form)
{
    QWidget* widget = CreateWidget(description, form);
    widget->setObjectName(FromUtf8(description.name));
    // A height of 0 means no font of its own: the widget is left with the one it inherits from the
    // form.
    if (layout.fontHeight != 0) {
        QFont font = DescribedFont(family, layout.fontHeight, description.bold);
        // The field takes any text, and Tahoma lacks the combining marks,
        // which would otherwise cut a long text into a shaping run per
        // character; digits look the same unshaped.
        if (description.kind == ComponentKind::Edit)
            font.setStyleStrategy(QFont::PreferNoShaping);
        widget->setFont(font);
    }
    const Bounds& bounds = layout.bounds;
    widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    SetText(*widget, FromUtf8(description.text));
    widget->setAccessibleName(FromUtf8(description.accessibleName));
    widget->setAccessibleDescription(FromUtf8(description.accessibleDescription));
    // A negative tab order takes the widget out of both tabbing and focus by click. From 0 upwards
    // it keeps its class's policy; the number itself is not applied here.
    if (description.tabOrder < 0)
        widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

} // namespace razu
