// razu-hostile-bench: how long the window takes to answer "Calcul" with
// hostile texts in the field: from the click to the error box on screen.
// Goal: under a second each.
//
//   razu-hostile-bench

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

#include "razu.h"

namespace {

// Milliseconds from the click to the box's first event-loop turn, when it
// is shown; the box is then closed.
double AnswerMilliseconds(razu::TForm1& form, const QString& text)
{
    form.EditFr->setText(text);
    QElapsedTimer timer;
    double shown = -1;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || shown >= 0)
            return;
        shown = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    timer.start();
    form.Button1->click();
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
    for (const auto& [name, text] : texts) {
        const double ms = AnswerMilliseconds(form, text);
        if (ms < 0 || ms >= 1000)
            ++slow;
        std::printf("  %-34s %8.1f ms  %.2fx the goal of 1 s\n", name, ms, ms / 1000);
    }
    return slow == 0 ? 0 : 1;
}
