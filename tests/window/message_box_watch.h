// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <optional>

// What a message box showed, read while it was open.
struct ShownBox
{
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText; // of the label the text is shown in
    QString shownText;                        // as that label holds it
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
    bool modal = false;
    QWidget* owner = nullptr;
};

// Runs an action that may open a modal message box, reads the box and closes
// it with its OK button. Returns the box that was shown, if any.
template <class Action>
std::optional<ShownBox> WatchForMessageBox(Action&& action)
{
    std::optional<ShownBox> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || shown)
            return;
        ShownBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.textFormat = label->textFormat();
            seen.shownText = label->text();
        }
        seen.icon = box->icon();
        seen.buttonCount = static_cast<int>(box->buttons().size());
        seen.okButton = box->button(QMessageBox::Ok) != nullptr;
        seen.modal = box->isModal();
        seen.owner = box->parentWidget();
        shown = seen;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return shown;
}
