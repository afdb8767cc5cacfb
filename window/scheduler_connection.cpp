// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "scheduler_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace razu {

namespace {

// As long as libcups waits for its shared connection.
constexpr int kConnectMilliseconds = 30'000;

std::string Text(const char* text)
{
    return text ? text : "";
}

// What connect() answers now for one address: 0 when it takes the
// connection or has not answered yet.
int ConnectRefusal(http_addr_t& address)
{
    const int socketFd = socket(httpAddrFamily(&address), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return errno;
    int refusal = 0;
    if (connect(socketFd, &address.addr, static_cast<socklen_t>(httpAddrLength(&address))) != 0
        && errno != EINPROGRESS)
        refusal = errno;
    close(socketFd);
    return refusal;
}

// Why the system refuses every address of the scheduler, as connect() says
// for the first of them; 0 when one of them answers now.
int RefusalReason(const char* server, int port)
{
    http_addrlist_t* const addresses = httpAddrGetList(server, AF_UNSPEC, std::to_string(port).c_str());
    int reason = 0;
    for (http_addrlist_t* address = addresses; address; address = address->next) {
        const int refusal = ConnectRefusal(address->addr);
        if (refusal == 0) {
            reason = 0;
            break;
        }
        if (reason == 0)
            reason = refusal;
    }
    httpAddrFreeList(addresses);
    return reason;
}

// Why the connection `http` could not be made or broke, as the system said.
int ConnectionFailureReason(http_t* http)
{
    const int reason = httpError(http);
    // libcups stands "host is down" for addresses that all refused at once;
    // the system's own reason is what connect() says.
    if (reason == EHOSTDOWN)
        if (const int refusal = RefusalReason(cupsServer(), ippPort()))
            return refusal;
    return reason;
}

EOSError Unavailable(http_t* http)
{
    return EOSError(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::strerror(ConnectionFailureReason(http)));
}

} // namespace

SchedulerConnection::SchedulerConnection()
    // Made without connecting yet, so that a failed connection keeps its
    // reason; a server name that does not resolve fails here already.
    : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr))
{
    if (!m_http)
        throw EOSError(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, Text(cupsLastErrorString()));
    if (httpReconnect2(m_http, kConnectMilliseconds, nullptr) == 0)
        return;
    const EOSError failure = Unavailable(m_http);
    httpClose(m_http);
    throw failure;
}

SchedulerConnection::~SchedulerConnection()
{
    httpClose(m_http);
}

EOSError SchedulerConnection::RequestFailure() const
{
    // The connection failed before the scheduler answered: libcups kept the
    // system's reason in the connection as it failed. Its own record of the
    // failure may hold errno as later calls left it.
    const bool answeredWithHttpError = httpGetStatus(m_http) >= HTTP_STATUS_MULTIPLE_CHOICES;
    if (!answeredWithHttpError && httpError(m_http) != 0)
        return Unavailable(m_http);
    // The scheduler's answer as libcups recorded it: the IPP status with the
    // message the scheduler sent, or the status an HTTP error stands for
    // with CUPS's text for it.
    return EOSError(static_cast<int>(cupsLastError()), Text(cupsLastErrorString()));
}

} // namespace razu
