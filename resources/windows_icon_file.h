// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file (.ico) holding each picture at 32 bits per pixel: as
// a PNG from 256 pixels up, as a bitmap with its mask below that, which is
// what every Windows version reads.
QByteArray WindowsIconFile(const QList<QImage>& pictures);
