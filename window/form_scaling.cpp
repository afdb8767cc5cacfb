/*
 * Fits a form and its direct children to the screen, working from numbers stored on the widgets as
 * dynamic properties. Stored fonts are applied first, then the form's font is scaled and a line of
 * it measured; that height decides whether the children are rescaled at all. The two small public
 * functions let a child's font be set as soon as its property arrives, ahead of that pass. Bounds
 * are scaled from their current values, so a form should go through ScaleToScreen once.
 */
#include "form_scaling.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include "controls.h"

namespace razu {

namespace {

constexpr int kPointsPerInch = 72;

int FontHeightOf(const QWidget& widget)
{
    return widget.property("fontHeight").toInt();
}

bool HasOwnFont(const QWidget& widget)
{
    return widget.property("fontHeight").isValid();
}

// The stored heights are pixel heights of the character, without internal
// leading: Qt's pixel size.
void SetFontHeight(QWidget& widget, int pixels)
{
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

// Scales edges, not sizes, so that neighbours still meet after rounding: at 13/11, left 8 and
// width 3 give edges 9 and 13, and a neighbour starting at 11 also starts at 13.
QRect Scaled(const QRect& bounds, int numerator, int denominator)
{
    const int left = MulDiv(bounds.left(), numerator, denominator);
    const int top = MulDiv(bounds.top(), numerator, denominator);
    const int right = MulDiv(bounds.left() + bounds.width(), numerator, denominator);
    const int bottom = MulDiv(bounds.top() + bounds.height(), numerator, denominator);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

void ApplyStoredFontHeight(QWidget& widget)
{
    if (HasOwnFont(widget))
        SetFontHeight(widget, FontHeightOf(widget));
}

bool IsStoredFontHeightChange(const QEvent& event)
{
    return event.type() == QEvent::DynamicPropertyChange
           && static_cast<const QDynamicPropertyChangeEvent&>(event).propertyName() == "fontHeight";
}

void ScaleToScreen(QWidget& form, int screenPixelsPerInch)
{
    // Both design values are used as divisors below, so the form must carry them, and not as zero.
    const int designPixelsPerInch = form.property("pixelsPerInch").toInt();
    const int designTextHeight = form.property("textHeight").toInt();

    const QList<QWidget*> children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        ApplyStoredFontHeight(*child);

    int windowFontHeight = FontHeightOf(form);
    if (screenPixelsPerInch != designPixelsPerInch)
        windowFontHeight = MulDiv(windowFontHeight, screenPixelsPerInch, designPixelsPerInch);
    SetFontHeight(form, windowFontHeight);

    const int textHeight = QFontMetrics(form.font()).height();
    if (textHeight == designTextHeight)
        return;

    for (QWidget* child : children) {
        const QFont fontBefore = child->font();
        const int heightBefore = child->height();
        child->setGeometry(Scaled(child->geometry(), textHeight, designTextHeight));
        if (HasOwnFont(*child)) {
            // Going through whole points can lose a pixel: 11 pixels at 192 per inch are 4 points,
            // doubled 8, which is 21 pixels and not 22.
            const int points = MulDiv(FontHeightOf(*child), kPointsPerInch, screenPixelsPerInch);
            const int scaledPoints = MulDiv(points, textHeight, designTextHeight);
            SetFontHeight(*child, MulDiv(scaledPoints, screenPixelsPerInch, kPointsPerInch));
        }
        if (auto* picture = qobject_cast<TImage*>(child)) {
            if (!picture->image().isNull())
                picture->resize(picture->image().size());
        } else if (qobject_cast<QLineEdit*>(child)) {
            // Replaces the height scaled above. A field without its own font already had the
            // form's new one in fontBefore, so its old height returns.
            child->resize(child->width(),
                          MulDiv(heightBefore, QFontMetrics(child->font()).height(),
                                 QFontMetrics(fontBefore).height()));
        }
    }
}

} // namespace razu
