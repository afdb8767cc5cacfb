// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printout_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cerrno>
#include <cstring>

#include "printer_errors.h"

namespace razu {

namespace {

// The name the module exports its entry point under.
constexpr char kEntryName[] = "razu_print_window";

constinit PrintWindowEntry g_entry = nullptr;

} // namespace

void UseLinkedPrintout(PrintWindowEntry entry)
{
    g_entry = entry;
}

QStringList PrintoutModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(RAZU_PRINTOUT_FROM_PROGRAM))};
}

PrintWindowEntry LoadPrintoutModule(const QStringList& folders)
{
    QStringList looked;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(QStringLiteral(RAZU_PRINTOUT_MODULE));
        if (!QFileInfo(path).isFile()) {
            looked << QDir::toNativeSeparators(path);
            continue;
        }
        // A full file name: the loader searches nowhere else. The library
        // object may go; the module stays loaded until the program ends.
        QLibrary module(path);
        const auto entry = reinterpret_cast<PrintWindowEntry>(module.resolve(kEntryName));
        if (entry == nullptr)
            throw EOSError(ENOEXEC, module.errorString().toStdString());
        return entry;
    }
    throw EOSError(ENOENT, std::string(std::strerror(ENOENT)) + ": "
                               + looked.join(QStringLiteral(", ")).toStdString());
}

void PrintWindowOnPrinter(QWidget& window, int windowPixelsPerInch)
{
    if (g_entry == nullptr)
        g_entry = LoadPrintoutModule(PrintoutModuleFolders());
    PrintFailure failure;
    g_entry(window, windowPixelsPerInch, failure);
    ThrowReported(failure);
}

} // namespace razu
