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

bool SetsDirection(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString ErrorBoxText(const std::exception& error)
{
    QString text = ErrorText(error);
    // The typed text, quoted in a French message, is set apart as a
    // directional isolate when it could reorder what stands around it: a
    // right-to-left word would otherwise turn the whole message round, and
    // a direction override would run on into it. The isolate shows it as the
    // field does; the left-to-right mark in front keeps the message's own
    // direction, which Qt would otherwise take from inside the isolate.
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&error)) {
        const QString typed = QString::fromStdString(conversion->Text());
        const QString quote = QStringLiteral("''");
        if (SetsDirection(typed) && text.startsWith(quote + typed))
            text = QChar(0x200e) + quote + QChar(0x2068) + typed + QChar(0x2069)
                   + text.mid(quote.size() + typed.size());
    }
    return ShownErrorText(text);
}

void ShowError(const std::exception& error, QWidget* fallbackOwner)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr)
        owner = fallbackOwner;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(error),
                    QMessageBox::Ok, owner);
    // What the user typed is quoted in the message: shown as typed, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace razu
