// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-print-bench: the "Print" handler against a bare Qt print job, on the
// default printer of whatever CUPS scheduler CUPS_SERVER names (scripts/
// bench.sh starts a private one with a PDF queue).
//
//   razu-print-bench RUNS
//
// The handler is timed from its start to its return, which comes once the
// scheduler has accepted the document. The bare job makes a QPrinter for
// the same printer, draws the same 491 x 233 picture at the same size on
// it and ends it, which hands the document to the scheduler. Runs
// alternate; the first of each is reported apart, since it also reads the
// printers and opens the printer, and the handler's first also loads the
// printout module, as the program's first print does.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "printout_access.h"
#include "razu.h"
#include "printed_size.h"
#include "window_printout.h"

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double HandlerMilliseconds(razu::TForm1& form)
{
    QElapsedTimer timer;
    timer.start();
    form.Print();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double FirstHandlerMilliseconds(razu::TForm1& form)
{
    QElapsedTimer timer;
    timer.start();
    razu::UseLinkedPrintout(
        razu::LoadPrintoutModule({QStringLiteral(RAZU_PRINTOUT_MODULE_FOLDER)}));
    form.Print();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double BareJobMilliseconds(const QImage& picture, int windowPixelsPerInch)
{
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPainter painter(&printer);
    const razu::PixelSize printed = razu::PrintedSize(
        {picture.width(), picture.height()}, printer.logicalDpiX(), printer.logicalDpiY(), windowPixelsPerInch);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(0, 0, printed.width, printed.height), picture);
    if (!painter.end()) {
        std::fputs("razu-print-bench: the bare job failed\n", stderr);
        std::exit(1);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int runs = argc == 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fputs("usage: razu-print-bench RUNS\n", stderr);
        return 2;
    }
    if (QPrinterInfo::defaultPrinter().isNull()) {
        std::fputs("razu-print-bench: no default printer\n", stderr);
        return 1;
    }

    razu::TForm1 form;
    form.show();
    const QImage picture = form.grab().toImage();

    const double firstHandler = FirstHandlerMilliseconds(form);
    const double firstBare = BareJobMilliseconds(picture, form.PixelsPerInch());
    std::vector<double> handler, bare;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            handler.push_back(HandlerMilliseconds(form));
            bare.push_back(BareJobMilliseconds(picture, form.PixelsPerInch()));
        } else {
            bare.push_back(BareJobMilliseconds(picture, form.PixelsPerInch()));
            handler.push_back(HandlerMilliseconds(form));
        }
    }
    const double h = Median(handler), b = Median(bare);
    std::printf("  first print: handler %7.1f ms, bare job %7.1f ms\n", firstHandler, firstBare);
    std::printf("  floor: bare QPrinter job  %7.1f ms\n", b);
    std::printf("  Print handler             %7.1f ms  %.2fx the floor  (median of %d each)\n", h,
                h / b, runs);
    return 0;
}
