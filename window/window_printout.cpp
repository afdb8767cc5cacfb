// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "window_printout.h"

#include "print_job.h"
#include "printed_size.h"
#include "printer_errors.h"
#include "printer_object.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <stdexcept>

namespace razu {

namespace {

// The window as it looks now, drawn by itself and its children into an
// image of its client area: parts hidden by other windows or lying off the
// screen come out whole, and the frame and title bar are not in it. The
// image has one pixel per window pixel whatever the screen's scale.
QImage WindowImage(QWidget& window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(window.palette().color(window.backgroundRole()));
    window.render(&image, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

void DrawPage(Printer& printer, QWidget& window, int windowPixelsPerInch)
{
    const QImage image = WindowImage(window);
    const PixelSize printed = PrintedSize({image.width(), image.height()}, printer.PageDpiX(),
                                          printer.PageDpiY(), windowPixelsPerInch);
    const QSize size(printed.width, printed.height);
    QPainter& page = printer.Canvas();
    // Without it the picture would be stored as JPEG, which blurs the
    // diagram's lines and shifts its colours.
    page.setRenderHint(QPainter::LosslessImageRendering);
    page.drawImage(QRect(QPoint(0, 0), size), image);
}

} // namespace

void PrintWindow(Printer& printer, QWidget& window, int windowPixelsPerInch)
{
    if (windowPixelsPerInch <= 0)
        throw std::invalid_argument("PrintWindow: the window's pixels per inch must be positive");

    PrintOnePage(printer, [&] { DrawPage(printer, window, windowPixelsPerInch); });
}

void PrintWindow(QWidget& window, int windowPixelsPerInch)
{
    PrintWindow(Printer::OfRun(), window, windowPixelsPerInch);
}

void PrintWindowReporting(QWidget& window, int windowPixelsPerInch, PrintFailure& failure) noexcept
{
    using Kind = PrintFailure::Kind;
    try {
        PrintWindow(window, windowPixelsPerInch);
        failure = {};
    } catch (const EPrinter& error) {
        failure = {Kind::Printer, 0, error.what()};
    } catch (const EOSError& error) {
        failure = {Kind::System, error.Code(), error.SystemText()};
    } catch (const std::exception& error) {
        failure = {Kind::Other, 0, error.what()};
    } catch (...) {
        failure = {Kind::Other, 0, "unknown error"};
    }
}

} // namespace razu
