#include "error_display.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "convert_integer.h"
#include "error_message.h"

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

void ShowError(const std::exception& error, QWidget* fallbackOwner)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr)
        owner = fallbackOwner;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorText(error), QMessageBox::Ok,
                    owner);
    // What the user typed is quoted in the message: shown as typed, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace razu
