// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

#include "printer.h"

class QPainter;

namespace razu {

// The printer of a run (printer.h) on the system's printing service, CUPS.
// A page is drawn at the printer's high resolution into a PDF document,
// handed to the printing system at EndDoc; the callback, which handles the
// window's pending events unless another is set, is called between the
// parts of that hand-over.
class Printer final : public RunPrinter<QPainter&, QString> {
public:
    Printer();
    ~Printer();

    // The printer object of the run: made at the first use, kept until the
    // program ends.
    static Printer& OfRun();

    QPainter& Canvas() override;
    int PageDpiX() const override;
    int PageDpiY() const override;
    void EndDoc() override;
    bool Printing() const noexcept override { return m_job != nullptr; }

private:
    struct Surface {
        QPageLayout layout;
        int resolution;
    };
    struct Job;

    void Choose() override;
    bool Opened() const override { return m_surface.has_value(); }
    void Open() override;
    void StartJob() override;
    // Cancels the job and throws why its last request failed.
    [[noreturn]] void Failed();

    std::optional<Surface> m_surface;
    std::unique_ptr<Job> m_job;
};

} // namespace razu
