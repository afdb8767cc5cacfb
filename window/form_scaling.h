#pragma once

#include "mul_div.h"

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

} // namespace razu
