// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "error_display.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "error_text.h"
#include "qt_text_properties.h"

namespace razu {

namespace {

QString FromUtf16(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

const QtTextProperties kTextProperties;

} // namespace

QString ApplicationTitleFor(const QString& programFilePath)
{
    // Only the file's name goes to the shared rule, without its folders: /usr/bin/prog is handed
    // over as prog.
    return FromUtf16(razu::ApplicationTitleFor(QFileInfo(programFilePath).fileName().toStdU16String(),
                                               kTextProperties));
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ShownErrorText(const QString& text)
{
    return FromUtf16(razu::ShownErrorText(text.toStdU16String(), kTextProperties));
}

void ShowError(const std::exception& error, QWidget* fallbackOwner)
{
    // Null when no window of the program has the focus. The fallback may be null as well, and the
    // box then opens without a parent.
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr)
        owner = fallbackOwner;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    FromUtf16(ErrorBoxText(error, kTextProperties)),
                    QMessageBox::Ok, owner);
    // What the user typed is quoted in the message: shown as typed, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Runs an event loop of its own, so timers and other events are still handled before this
    // returns. The result is dropped, since OK is the one button.
    box.exec();
}

} // namespace razu
