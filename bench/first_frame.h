// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Ends the event loop once a top-level widget has painted its first frame:
// the moment a start-up benchmark stops its clock. The floor and the window
// program use the very same hook.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

class QuitAfterFirstFrame : public QObject
{
public:
    explicit QuitAfterFirstFrame(QWidget& widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued: the paint event and the flush of the frame it draws
        // finish before the loop sees the quit.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};
