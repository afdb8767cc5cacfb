// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The page a print produced, read back from the PDF queue's output with
// poppler's tools. Each function sets `failure` to the tool's complaint
// when it cannot answer, and clears it otherwise.

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

struct EmbeddedImage {
    int width = 0;
    int height = 0;
    QString encoding; // pdfimages' "enc": image (Flate), jpeg, ...
    int xPpi = 0;
    int yPpi = 0;
};

// The images of the PDF as pdfimages -list describes them.
std::vector<EmbeddedImage> ListImages(const QString& pdf, QString* failure);

// The first image of the PDF as it is stored in it, pixel for pixel.
QImage ExtractImage(const QString& pdf, QString* failure);

// The first page rendered at `dpi`, or only `area` of it (in pixels at that
// resolution) when that is valid.
QImage RenderPage(const QString& pdf, int dpi, QRect area, QString* failure);

// A field of pdfinfo's report ("Pages", "Page size").
QString PdfInfo(const QString& pdf, const QString& field, QString* failure);

// The bounding box of the pixels that are not paper white.
QRect InkBox(const QImage& page);
