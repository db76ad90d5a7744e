#pragma once
// Inside the network layer only: one libcurl transfer run to its end with our own read
// time-out and cancel flag, and the shaping of its failure into a NetError.
#include "platform/net.h"

#include <curl/curl.h>

#include <exception>

namespace vlt::net::detail {

// An easy handle with an error buffer and the lists it uses; freed together.
class Easy {
public:
    Easy();
    ~Easy();
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* get() const { return handle_; }
    const char* errorText() const { return error_; }
    // A list handed to curl_easy_setopt; kept alive until the handle is freed.
    curl_slist* list(const QList<QByteArray>& items);

private:
    CURL* handle_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
    QList<curl_slist*> lists_;
};

struct Watch {
    int readTimeoutMs = 0; // 0: no limit of our own
    const std::atomic<bool>* cancel = nullptr;
};

struct Outcome {
    CURLcode code = CURLE_OK;
    bool timedOut = false;   // our read time-out ended it
    bool canceled = false;   // the cancel flag ended it
    bool heardPeer = false;  // any byte went either way
    std::exception_ptr callbackError; // thrown inside a callback of ours

    bool failed() const { return code != CURLE_OK || timedOut || canceled || callbackError; }
};

// Runs the prepared handle. Silence is measured across every byte of the connection, the
// control channel and TLS included, so a server that accepts and then says nothing is
// caught however the protocol talks.
Outcome perform(Easy& easy, const Watch& watch);

// Throws the failure of a transfer that failed() as a NetError.
// what: "HTTP GET http://host/path" and the like; secrets are masked in whatever curl says.
[[noreturn]] void raise(const Easy& easy, const Outcome& outcome, const QString& what,
                        const QStringList& secrets, int readTimeoutMs);

// Masks every secret (and its percent-encoded form) in text.
QString mask(QString text, const QStringList& secrets);

// True when text holds a line break or a NUL, which would end a protocol line early.
bool breaksLine(const QString& text);

} // namespace vlt::net::detail
