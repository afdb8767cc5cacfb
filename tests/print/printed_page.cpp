// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printed_page.h"

#include "private_scheduler.h"

#include <QRegularExpression>
#include <QTemporaryDir>

// Answers questions about a printed PDF by running poppler's command line tools through RunTool,
// then parsing their text or loading the PNG files they write. The functions that yield images
// give them as RGB32, so their pixels can be compared directly with a converted screen grab.
// InkBox runs no tool and works on such an image, usually a small area rendered at high
// resolution.
std::vector<EmbeddedImage> ListImages(const QString& pdf, QString* failure)
{
    const QByteArray listing =
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, failure);
    std::vector<EmbeddedImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio,
    // under two lines of heading.
    for (const QByteArray& line : listing.split('\n').mid(2)) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The listing ends in a newline, so the last piece of the split is empty and has to be
        // skipped.
        if (fields.size() < 14)
            continue;
        images.push_back({fields[3].toInt(), fields[4].toInt(), QString::fromLatin1(fields[8]),
                          fields[12].toInt(), fields[13].toInt()});
    }
    return images;
}

QImage ExtractImage(const QString& pdf, QString* failure)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("image"));
    RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix}, failure);
    if (!failure->isEmpty())
        return {};
    // The pixels are in memory before `dir` goes and takes its files with it; pdfimages numbers
    // its output from 000.
    return QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

QImage RenderPage(const QString& pdf, int dpi, QRect area, QString* failure)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm leaves the page number out of the file name, hence the plain .png
    // below.
    QStringList arguments{QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                          QString::number(dpi)};
    if (area.isValid())
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y")
                  << QString::number(area.y()) << QStringLiteral("-W") << QString::number(area.width())
                  << QStringLiteral("-H") << QString::number(area.height());
    RunTool(QStringLiteral("pdftoppm"), arguments << pdf << prefix, failure);
    if (!failure->isEmpty())
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString PdfInfo(const QString& pdf, const QString& field, QString* failure)
{
    const QByteArray info = RunTool(QStringLiteral("pdfinfo"), {pdf}, failure);
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(info)).captured(1).trimmed();
}

QRect InkBox(const QImage& page)
{
    // A null rectangle adds nothing to a union, so an entirely white image gives a null box.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}
