// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "windows_icon_file.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// A 32-bit bitmap as an icon holds it: its header with the height of the
// colours and the mask together, the colours from the bottom row up, then a
// one-bit mask (all shown: the alpha decides) of rows padded to 32 bits.
QByteArray IconBitmap(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 maskRowBytes = ((argb.width() + 31) / 32) * 4;
    out << quint32(40) << qint32(argb.width()) << qint32(2 * argb.height()) << quint16(1) << quint16(32)
        << quint32(0) << quint32(argb.width() * argb.height() * 4 + maskRowBytes * argb.height())
        << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    bytes.append(QByteArray(static_cast<qsizetype>(maskRowBytes) * argb.height(), '\0'));
    return bytes;
}

QByteArray IconPng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray WindowsIconFile(const QList<QImage>& pictures)
{
    QList<QByteArray> images;
    for (const QImage& picture : pictures)
        images << (picture.width() >= 256 ? IconPng(picture) : IconBitmap(picture));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pictures.size());
    quint32 offset = 6 + 16 * static_cast<quint32>(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // 0 stands for 256 in a byte.
        const auto side = [](int pixels) { return quint8(pixels >= 256 ? 0 : pixels); };
        out << side(pictures[i].width()) << side(pictures[i].height()) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(images[i].size()) << offset;
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), static_cast<int>(image.size()));
    return file;
}
