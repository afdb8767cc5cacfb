// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-paint-icon: draws the application icon, the antenna of the window's
// diagram in small, at each size the desktop asks for.
//
//     razu-paint-icon FOLDER SIZE...       writes FOLDER/SIZE.png for each SIZE
//     razu-paint-icon --ico FILE SIZE...   writes one Windows icon file with
//                                          every SIZE
//
// Every element is placed on whole pixels of the size being drawn, so that
// masts and wires stay sharp at 16 pixels as well as at 256.

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "windows_icon_file.h"

namespace {

// The diagram's colours.
const QColor kSky(153, 255, 255);
const QColor kGrass(0, 153, 0);
const QColor kBlack(0, 0, 0);
const QColor kWire(255, 153, 51);
const QColor kMastCore(209, 211, 211);
const QColor kInsulator(255, 255, 255);
const QColor kTerminal(255, 0, 0);

class Grid
{
public:
    explicit Grid(int size) : m_size(size) {}

    // A position given on a 256-unit square, on this size's pixels.
    int At(double units) const { return static_cast<int>(std::lround(units * m_size / 256.0)); }

    // A span of at least one pixel.
    int Span(double units) const { return std::max(1, At(units)); }

    QRect Rect(double left, double top, double width, double height) const
    {
        return QRect(At(left), At(top), Span(width), Span(height));
    }

    int Size() const { return m_size; }

private:
    int m_size;
};

void PaintIcon(QImage& image)
{
    const Grid grid(image.width());
    const bool small = grid.Size() < 32;
    image.fill(Qt::transparent);
    QPainter painter(&image);

    // The sky, as a rounded tile with a dark edge so that it reads on light
    // and dark panels alike; the grass along its foot.
    QPainterPath tile;
    const QRectF tileRect(0.5, 0.5, grid.Size() - 1.0, grid.Size() - 1.0);
    const double radius = grid.Size() / 8.0;
    tile.addRoundedRect(tileRect, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipPath(tile);
    painter.fillRect(image.rect(), kSky);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int grassTop = grid.At(208);
    painter.fillRect(QRect(0, grassTop, grid.Size(), grid.Size() - grassTop), kGrass);

    // Two masts standing in the grass.
    const double mastWidth = small ? 24 : 14;
    for (const double left : {44.0, 256.0 - 44.0 - mastWidth}) {
        const QRect mast = grid.Rect(left, 40, mastWidth, grassTop * 256.0 / grid.Size() - 40 + 8);
        painter.fillRect(mast, kBlack);
        // The diagram's light core, where the mast is wide enough for it.
        if (mast.width() >= 6) {
            const int edge = mast.width() * 3 / 8;
            painter.fillRect(mast.adjusted(edge, 1, -edge, 0), kMastCore);
        }
    }

    // The fed wire above, the reflector wire below, from mast to mast.
    const double wireHeight = small ? 20 : 12;
    const double wireLeft = 44 + mastWidth;
    const double wireWidth = 256 - 2 * wireLeft;
    painter.fillRect(grid.Rect(wireLeft, 72, wireWidth, wireHeight), kWire);
    painter.fillRect(grid.Rect(wireLeft, 160, wireWidth, wireHeight), kWire);

    // The centre insulator and its two feed terminals.
    if (grid.Size() >= 24) {
        const QRect insulator = grid.Rect(114, 66, 28, 24);
        painter.fillRect(insulator, kBlack);
        painter.fillRect(insulator.adjusted(std::max(1, insulator.width() / 6),
                                            std::max(1, insulator.height() / 5),
                                            -std::max(1, insulator.width() / 6),
                                            -std::max(1, insulator.height() / 5)),
                         kInsulator);
        const double terminal = small ? 20 : 22;
        for (const double left : {100.0, 156.0 - terminal + 12}) {
            const QRect lead = grid.Rect(left + terminal / 2 - 3, 92, 6, 20);
            if (!small)
                painter.fillRect(lead, kBlack);
            const QRect dot = grid.Rect(left, 108, terminal, terminal);
            if (small) {
                painter.fillRect(dot, kTerminal);
            } else {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(kBlack, std::max(1.0, grid.Size() / 96.0)));
                painter.setBrush(kTerminal);
                painter.drawEllipse(QRectF(dot).adjusted(0.5, 0.5, -0.5, -0.5));
                painter.setRenderHint(QPainter::Antialiasing, false);
            }
        }
    }

    // The edge of the tile, drawn last over everything it clips.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0, 102, 102), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
}

// The icon with a palette of its own colours, alpha included, when it has
// no more than 256 of them (a PNG of a quarter of the data to inflate when
// the icon is shown); the icon as it is otherwise.
QImage WithExactPalette(const QImage& argb)
{
    QList<QRgb> colours;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (indexOf.contains(line[x]))
                continue;
            if (colours.size() == 256)
                return argb;
            indexOf.insert(line[x], static_cast<int>(colours.size()));
            colours.append(line[x]);
        }
    }
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = static_cast<uchar>(indexOf.value(line[x]));
    }
    return indexed;
}

QImage PaintedIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    PaintIcon(image);
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool ReadSizes(int count, char** arguments, QList<int>& sizes)
{
    for (int i = 0; i < count; ++i) {
        const int size = std::atoi(arguments[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "razu-paint-icon: %s is not a size from 16 to 1024\n", arguments[i]);
            return false;
        }
        sizes << size;
    }
    return true;
}

int WriteIconFile(const QString& path, const QList<int>& sizes)
{
    QList<QImage> pictures;
    for (const int size : sizes)
        pictures << PaintedIcon(size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WindowsIconFile(pictures)) < 0 || !file.flush()) {
        std::fprintf(stderr, "razu-paint-icon: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

int WritePngFiles(const QString& folder, const QList<int>& sizes)
{
    for (const int size : sizes) {
        const QString path = folder + QStringLiteral("/%1.png").arg(size);
        const QImage argb = PaintedIcon(size);
        const QImage stored = WithExactPalette(argb);
        if (stored.convertToFormat(QImage::Format_ARGB32) != argb) {
            std::fprintf(stderr, "razu-paint-icon: the %d-pixel icon changed in its palette\n", size);
            return 1;
        }
        if (!stored.save(path, "PNG")) {
            std::fprintf(stderr, "razu-paint-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool iconFile = argc >= 2 && std::string_view(argv[1]) == "--ico";
    const int first = iconFile ? 3 : 2;
    QList<int> sizes;
    if (argc <= first || !ReadSizes(argc - first, argv + first, sizes)) {
        std::fputs("Usage: razu-paint-icon FOLDER SIZE...\n"
                   "       razu-paint-icon --ico FILE SIZE...\n",
                   stderr);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[first - 1]);
    return iconFile ? WriteIconFile(target, sizes) : WritePngFiles(target, sizes);
}
