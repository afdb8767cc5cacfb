// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu-hostile-bench: how long the window takes with a megabyte of hostile
// text: for the field to take it and show it, for each later repaint of the
// field (a blink of its cursor repaints it), then from the click on "Calcul"
// to the error box on screen. Goal: under a second each.
//
//   razu-hostile-bench

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "razu.h"

namespace {

// The processor time of this thread, which other work on a shared machine
// does not inflate.
double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Times
{
    double wall = -1;
    double processor = -1;
};

// How long a piece of work takes, in wall and processor milliseconds.
template <typename Work>
Times Timed(Work work)
{
    QElapsedTimer timer;
    const double processor = ProcessorMilliseconds();
    timer.start();
    work();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, ProcessorMilliseconds() - processor};
}

// Milliseconds from the click to the box's first event-loop turn, when it
// is shown; the box is then closed.
Times AnswerMilliseconds(razu::TForm1& form)
{
    QElapsedTimer timer;
    double processor = 0;
    Times shown;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || shown.wall >= 0)
            return;
        shown = {static_cast<double>(timer.nsecsElapsed()) / 1e6,
                 ProcessorMilliseconds() - processor};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    processor = ProcessorMilliseconds();
    timer.start();
    form.Button(razu::Role::Calcul)->click();
    poll.stop();
    return shown;
}

QString Repeated(const char* piece, int bytes)
{
    const QString unit = QString::fromUtf8(piece);
    QString text;
    text.reserve(bytes);
    while (text.size() < bytes)
        text += unit;
    return text.left(bytes);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    razu::TForm1 form;
    form.show();

    const std::vector<std::pair<const char*, QString>> texts = {
        {"a megabyte of digits", Repeated("7", 1 << 20)},
        {"a megabyte of words", Repeated("7100 kHz ", 1 << 20)},
        {"a megabyte of right-to-left text", Repeated("קילוהרץ ", 1 << 20)},
        {"a megabyte of combining marks", Repeated("7\u0301\u0302", 1 << 20)},
        {"a megabyte of markup", Repeated("<b>7100</b><br>", 1 << 20)},
        {"a megabyte of line feeds", Repeated("7\n", 1 << 20)},
    };
    int slow = 0;
    std::printf("  %-33s %-25s %-25s %-25s\n", "", "field takes it", "field repaints",
                "click to box");
    std::printf("  %-33s %12s %12s %12s %12s %12s %12s\n", "", "wall", "processor", "wall",
                "processor", "wall", "processor");
    for (const auto& [name, text] : texts) {
        // The field takes the text and shows it; then paints it once more.
        const Times field = Timed([&] {
            form.Edit(razu::Role::Frequency)->setText(text);
            form.Edit(razu::Role::Frequency)->repaint();
        });
        const Times repaint = Timed([&] { form.Edit(razu::Role::Frequency)->repaint(); });
        const Times answer = AnswerMilliseconds(form);
        const double worst = std::max({field.wall, repaint.wall, answer.wall});
        if (answer.wall < 0 || worst >= 1000)
            ++slow;
        std::printf("  %-33s %9.1f ms %9.1f ms %9.1f ms %9.1f ms %9.1f ms %9.1f ms  %.2fx the goal "
                    "of 1 s\n",
                    name, field.wall, field.processor, repaint.wall, repaint.processor, answer.wall,
                    answer.processor, worst / 1000);
    }
    return slow == 0 ? 0 : 1;
}
