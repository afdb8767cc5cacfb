#pragma once

#include "mul_div.h"

class QEvent;
class QWidget;

namespace razu {

// Gives a window built from its description the fonts and bounds it has on
// a screen of the given logical pixels per inch.
//
// The description gives the design resolution and text height as the
// window's dynamic properties "pixelsPerInch" and "textHeight", and every
// font's character height in pixels as the property "fontHeight" of the
// window and of each child with a font of its own. At another resolution
// the window font's height follows the screen's; then, only when the height
// of a line of text in the window's font differs from the design one, every
// child's edges are scaled by the ratio of the two heights, and each font
// of a child's own is resized in whole points by that ratio. Pictures keep
// their pixel size and a single-line field's height follows its font.
void ScaleToScreen(QWidget& form, int screenPixelsPerInch);

// Gives a widget of the description its font's stored character height, when
// the description gives it one ("fontHeight"). The window applies it as soon
// as the description sets it, before the widget takes its text, so that no
// text is first laid out in a font of another size: each font Qt loads for
// that costs start-up time.
void ApplyStoredFontHeight(QWidget& widget);

// Whether an event tells that the description has just set "fontHeight".
bool IsStoredFontHeightChange(const QEvent& event);

} // namespace razu
