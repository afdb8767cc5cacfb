// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printer_object.h"

#include "printer_errors.h"
#include "scheduler_connection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace razu {

namespace {

// Small enough that the window answers now and then while a page is handed
// over; the document itself is some tens of kilobytes.
constexpr qsizetype kHandOverChunk = 16 * 1024;

bool CupsFailed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// Opens a job on the printer before anything is drawn, so that a printer
// that is gone or refuses jobs says so at once; returns its number. The
// request is made here rather than through cupsCreateJob, which looks the
// printer up first and reports every failure of that lookup, a scheduler
// that does not answer included, as a missing file.
int CreateJob(const SchedulerConnection& connection, const QByteArray& printer, const QPageLayout& layout)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.constData());
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // The document has no name.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");

    // The paper goes with the job, so that a later change of the printer's
    // default paper does not reach this run.
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption("media", layout.pageSize().key().toUtf8().constData(), 0, &options);
    if (layout.orientation() == QPageLayout::Landscape)
        optionCount = cupsAddOption("landscape", "", optionCount, &options);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    cupsFreeOptions(optionCount, options);

    const QByteArray resource = "/printers/" + printer;
    ipp_t* response = cupsDoRequest(connection.Http(), request, resource.constData());
    int jobId = 0;
    if (!CupsFailed(cupsLastError()))
        if (ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            jobId = ippGetInteger(id, 0);
    ippDelete(response);
    if (jobId == 0)
        throw connection.RequestFailure();
    return jobId;
}

class Destinations {
public:
    explicit Destinations(const SchedulerConnection& connection)
        : m_count(cupsGetDests2(connection.Http(), &m_dests))
    {
    }
    ~Destinations() { cupsFreeDests(m_count, m_dests); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    int Count() const { return m_count; }
    const cups_dest_t* begin() const { return m_dests; }
    const cups_dest_t* end() const { return m_dests + m_count; }

private:
    cups_dest_t* m_dests = nullptr;
    int m_count;
};

} // namespace

struct Printer::Job {
    // Every request of the job goes over it, so that a failure can be told
    // by what happened to this connection.
    SchedulerConnection connection;
    int cupsJobId = 0;
    QBuffer document;
    QPdfWriter writer{&document};
    QPainter painter;
};

Printer::Printer()
{
    SetJobCallback([] { QCoreApplication::processEvents(); });
}

Printer::~Printer() = default;

Printer& Printer::OfRun()
{
    static Printer printer;
    return printer;
}

void Printer::Choose()
{
    const SchedulerConnection connection;
    const Destinations destinations(connection);
    if (destinations.Count() == 0) {
        // CUPS answers "not found" when it has no printer at all; anything
        // else means it could not be asked.
        const ipp_status_t status = cupsLastError();
        if (CupsFailed(status) && status != IPP_STATUS_ERROR_NOT_FOUND)
            throw connection.RequestFailure();
    }

    const auto isDefault = [](const cups_dest_t& dest) { return dest.is_default != 0; };
    const auto defaultDest = std::find_if(destinations.begin(), destinations.end(), isDefault);
    const QString defaultName =
        defaultDest == destinations.end() ? QString() : QString::fromUtf8(defaultDest->name);
    const auto installed = [&] {
        std::vector<QString> names;
        for (const cups_dest_t& dest : destinations)
            if (!dest.instance)
                names.push_back(QString::fromUtf8(dest.name));
        return names;
    };
    m_choice.Choose(defaultName, installed, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    });
}

void Printer::Open()
{
    // A null QPrinterInfo would make QPrinter fall back to another printer.
    const QString& chosen = m_choice.Chosen();
    const QPrinterInfo info = QPrinterInfo::printerInfo(chosen);
    if (info.isNull())
        throw EPrinter(kBadPrinter);

    QPrinter printer(info, QPrinter::HighResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != chosen
        || !printer.isValid())
        throw EPrinter(kBadPrinter);
    // QPrinter starts from the locale's paper; the printer's own default
    // paper decides, with its printable area.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    m_surface = Surface{printer.pageLayout(), printer.resolution()};
}

void Printer::StartJob()
{
    auto job = std::make_unique<Job>();
    job->cupsJobId = CreateJob(job->connection, m_choice.Chosen().toUtf8(), m_surface->layout);

    job->writer.setResolution(m_surface->resolution);
    job->writer.setPageLayout(m_surface->layout);
    if (!job->document.open(QIODevice::WriteOnly) || !job->painter.begin(&job->writer)) {
        cupsCancelJob2(job->connection.Http(), m_choice.Chosen().toUtf8().constData(), job->cupsJobId, 0);
        throw EOSError(EIO, std::strerror(EIO));
    }
    m_job = std::move(job);
}

QPainter& Printer::Canvas()
{
    return m_job->painter;
}

int Printer::PageDpiX() const
{
    return m_job->writer.logicalDpiX();
}

int Printer::PageDpiY() const
{
    return m_job->writer.logicalDpiY();
}

void Printer::Failed()
{
    const EOSError failure = m_job->connection.RequestFailure();
    // A job that was created but never got its document would wait at the
    // printing system until it times out.
    cupsCancelJob2(m_job->connection.Http(), m_choice.Chosen().toUtf8().constData(), m_job->cupsJobId, 0);
    throw failure;
}

void Printer::EndDoc()
{
    if (!m_job)
        return;
    // The job stays under way until the document has been handed over: a
    // print begun from the callback meanwhile must fail.
    struct Over {
        std::unique_ptr<Job>& job;
        ~Over() { job.reset(); }
    } over{m_job};

    m_job->painter.end();
    const QByteArray& pdf = m_job->document.data();
    const QByteArray name = m_choice.Chosen().toUtf8();
    http_t* const http = m_job->connection.Http();

    if (cupsStartDocument(http, name.constData(), m_job->cupsJobId, "", CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        Failed();
    for (qsizetype at = 0; at < pdf.size(); at += kHandOverChunk) {
        const size_t length = static_cast<size_t>(std::min(kHandOverChunk, pdf.size() - at));
        if (cupsWriteRequestData(http, pdf.constData() + at, length) != HTTP_STATUS_CONTINUE)
            Failed();
        CallJobCallback();
    }
    // Only the scheduler's own answer says the document was accepted:
    // cupsFinishDocument would return the status of starting the document
    // when the connection breaks before the scheduler answers.
    const QByteArray resource = "/printers/" + name;
    ipp_t* response = cupsGetResponse(http, resource.constData());
    const bool accepted = response != nullptr && !CupsFailed(ippGetStatusCode(response));
    ippDelete(response);
    if (!accepted)
        Failed();
}

} // namespace razu
