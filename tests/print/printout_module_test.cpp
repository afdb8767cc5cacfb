// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The printout as the window program reaches it: a module loaded at the
// first print from the folders the program looks in, whose failures reach
// the window as the very errors the printout throws.

#include "case_table.h"
#include "error_display.h"
#include "message_box_watch.h"
#include "print_attempt.h"
#include "printer_errors.h"
#include "printout_access.h"
#include "private_scheduler.h"
#include "razu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

std::optional<ShownBox> ClickPrint(razu::TForm1& form)
{
    return WatchForMessageBox([&] { QTest::mouseClick(form.Button(razu::Role::Print), Qt::LeftButton); });
}

// The error a load ends with; none when the module loads.
std::optional<razu::EOSError> LoadFails(const QStringList& folders)
{
    try {
        if (razu::LoadPrintoutModule(folders) == nullptr)
            return razu::EOSError(0, "no entry point and no error");
    } catch (const razu::EOSError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

class PrintoutModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWithoutItsModuleShowsWhereItLooked();
    void folderWithoutTheModuleIsPassedOver();
    void fileThatIsNoModuleIsASystemError();
    void windowPrintsThroughTheModule();

private:
    QTemporaryDir m_empty;
    const QString m_moduleFolder = QStringLiteral(RAZU_PRINTOUT_MODULE_FOLDER);
};

void PrintoutModuleTest::initTestCase()
{
    QVERIFY(m_empty.isValid());
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
}

// This program has no module beside it: Print says so, with the places it
// looked, and the window goes on.
void PrintoutModuleTest::windowWithoutItsModuleShowsWhereItLooked()
{
    razu::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto box = ClickPrint(form);
    QVERIFY2(box, "a print without its module showed nothing");
    const QString head = QStringLiteral("Erreur système.  Code : %1.\n").arg(ENOENT);
    QVERIFY2(box->text.startsWith(head), qPrintable(box->text));
    for (const QString& folder : razu::PrintoutModuleFolders())
        QVERIFY2(box->text.contains(QDir::toNativeSeparators(folder)), qPrintable(box->text));
    QCOMPARE(box->icon, QMessageBox::Critical);

    const razu::cases::CalculCase& row = razu::cases::Cases().Calcul("7100");
    form.Edit(razu::Role::Frequency)->setText(QString::fromStdString(row.text));
    QVERIFY(!WatchForMessageBox([&] { QTest::mouseClick(form.Button(razu::Role::Calcul), Qt::LeftButton); }));
    QCOMPARE(form.Label(razu::Role::LowerWire)->text(), QString::fromStdString(row.metres[razu::Longueur::LowerWire]));
}

void PrintoutModuleTest::folderWithoutTheModuleIsPassedOver()
{
    QVERIFY(!LoadFails({m_empty.path(), m_moduleFolder}));
    const auto error = LoadFails({m_empty.path()});
    QVERIFY(error);
    QCOMPARE(error->Code(), ENOENT);
    QVERIFY2(QString::fromStdString(error->SystemText()).contains(QDir::toNativeSeparators(m_empty.path())),
             error->what());
}

void PrintoutModuleTest::fileThatIsNoModuleIsASystemError()
{
    QTemporaryDir folder;
    QFile fake(folder.filePath(QStringLiteral(RAZU_PRINTOUT_MODULE)));
    QVERIFY(fake.open(QIODevice::WriteOnly) && fake.write("not a library") > 0);
    fake.close();
    // The first folder holding a file of that name is the one used.
    const auto error = LoadFails({folder.path(), m_moduleFolder});
    QVERIFY(error);
    QCOMPARE(error->Code(), ENOEXEC);
    QVERIFY2(!error->SystemText().empty(), error->what());
}

// Through the module: its printer errors, its system errors, and a page.
void PrintoutModuleTest::windowPrintsThroughTheModule()
{
    razu::UseLinkedPrintout(razu::LoadPrintoutModule({m_empty.path(), m_moduleFolder}));
    razu::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    PrivateScheduler::PointNowhere(QDir::home().filePath(QStringLiteral("no-scheduler")));
    auto box = ClickPrint(form);
    QVERIFY(box);
    const QString fault = SystemErrorFault(box->text, 1282, SystemTexts({ENOENT}));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const QString queue = QStringLiteral("RAZU_PDF");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({queue}, false), qPrintable(scheduler.Error()));
    box = ClickPrint(form);
    QVERIFY(box);
    QCOMPARE(box->text, QStringLiteral("Aucune imprimante par défaut sélectionnée."));

    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), qPrintable(scheduler.Error()));
    box = ClickPrint(form);
    QVERIFY2(!box, qPrintable(box->text));
    QCOMPARE(scheduler.CompletedJobsOn(queue).size(), size_t(1));
}

QTEST_MAIN(PrintoutModuleTest)
#include "printout_module_test.moc"
