#include "error_display.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QWidget>

#include "convert_integer.h"
#include "error_message.h"

#include <algorithm>

namespace razu {

QString ApplicationTitleFor(const QString& programFilePath)
{
    const QString fileName = QFileInfo(programFilePath).fileName();
    const QString name = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ErrorText(const std::exception& error)
{
    // A conversion error quotes the typed text whole, which may hold a NUL
    // where what() would stop.
    const auto* conversion = dynamic_cast<const EConvertError*>(&error);
    const std::string message = WithFullStop(conversion ? conversion->Message() : error.what());
    return QString::fromStdString(message);
}

namespace {

// Where a cut may fall near `position`: a grapheme boundary within a few
// characters, so that no letter loses its accents and no surrogate pair is
// split; failing that (a run of combining marks longer than the search),
// anywhere but inside a surrogate pair.
qsizetype CutNear(const QString& text, qsizetype position, bool searchBackwards)
{
    constexpr qsizetype kSearch = 32;
    const qsizetype from = std::max<qsizetype>(0, position - kSearch);
    const QString around = text.mid(from, 2 * kSearch);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(position - from);
    if (!finder.isAtBoundary()) {
        const qsizetype found =
            searchBackwards ? finder.toPreviousBoundary() : finder.toNextBoundary();
        if (found > 0 && found < around.size())
            return from + found;
    } else {
        return position;
    }
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate())
        return position + (searchBackwards ? -1 : 1);
    return position;
}

} // namespace

QString ShownErrorText(const QString& text)
{
    if (text.size() <= kLongestShownError)
        return text;
    const qsizetype kept = (kLongestShownError - 1) / 2;
    const qsizetype headEnd = CutNear(text, kept, true);
    const qsizetype tailStart = CutNear(text, text.size() - kept, false);
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

void ShowError(const std::exception& error, QWidget* fallbackOwner)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr)
        owner = fallbackOwner;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ShownErrorText(ErrorText(error)),
                    QMessageBox::Ok, owner);
    // What the user typed is quoted in the message: shown as typed, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace razu
