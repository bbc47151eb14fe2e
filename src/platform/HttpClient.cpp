/*
 * Runs GET requests through a backend and completes them on the thread that calls pump(). A
 * request is counted as pending and passed to start(); the backend reports through finish(), which
 * queues the response under mutex_. pump() then empties the queue, fills each shared state and
 * runs its callback. Only finished_ is shared between threads, so the pending count and the
 * states' outcome need no lock.
 */
#include "platform/HttpClient.h"

#include "platform/ServiceSlot.h"
#include "platform/headless/HttpClientHeadless.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace eng {

namespace {
// Only text is lowered before comparing, so prefix must already be in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
} // namespace

HttpClient& HttpClient::current() { return ServiceSlot<HttpClient, HttpClientHeadless>::get(); }

void HttpClient::install(std::unique_ptr<HttpClient> client) {
    ServiceSlot<HttpClient, HttpClientHeadless>::set(std::move(client));
}

bool HttpClient::isAllowedUrl(const std::string& url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "http://")) hostStart = 7;
    else if (startsWithNoCase(url, "https://")) hostStart = 8;
    else return false;
    if (url.size() <= hostStart) return false;
    // Control characters and blanks never belong in an address; refusing them keeps a list
    // entry from smuggling extra header lines or a second address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be refused as control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

HttpRequest HttpClient::getText(const std::string& url) { return get(url, HttpBodyKind::Text, 0); }
HttpRequest HttpClient::getImage(const std::string& url, int maxSide) { return get(url, HttpBodyKind::Image, maxSide); }

HttpRequest HttpClient::get(const std::string& url, HttpBodyKind kind, int maxImageSide) {
    auto state = std::make_shared<HttpRequestState>();
    state->url = url;
    state->bodyKind = kind;
    state->maxImageSide = maxImageSide;
    // Counted before the transfer starts, so refused requests are included too and pump() takes
    // one off for each.
    ++pending_;
    if (!isAllowedUrl(url)) {
        HttpResponse refused;
        refused.kind = HttpResultKind::OtherFailure;
        refused.error = "unsupported address (only http and https): " + url;
        // A refusal goes through the same queue, so the caller sees it complete in pump(), never
        // inside get().
        finish(state, std::move(refused));
    } else {
        start(state);
    }
    return HttpRequest(state);
}

void HttpClient::finish(const std::shared_ptr<HttpRequestState>& request, HttpResponse response) {
    // Scaling happens before the lock is taken, on the thread that called finish(), so neither
    // pump() nor other transfers wait for it.
    if (response.kind == HttpResultKind::Success && request->bodyKind == HttpBodyKind::Image)
        response.image.fitWithin(request->maxImageSide);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.emplace_back(request, std::move(response));
    }
    finishedSignal_.notify_all();
}

void HttpClient::pump() {
    std::vector<std::pair<std::shared_ptr<HttpRequestState>, HttpResponse>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap keeps the lock short and leaves it released during callbacks. A callback may
        // start a request that finishes at once and locks mutex_ again; its result waits for the
        // next pump().
        ready.swap(finished_);
    }
    for (auto& [state, response] : ready) {
        state->response = std::move(response);
        // Set before the callback runs, so an onDone() call made from inside it fires immediately
        // instead of being stored and never called.
        state->done = true;
        if (pending_ > 0) --pending_;
        if (state->onDone) {
            auto callback = std::move(state->onDone);
            callback(state->response);
        }
    }
}

// Leaves the queue as it is, so pump() must still follow. Returns at once if a result is already
// waiting.
bool HttpClient::waitForFinished(double maxSeconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return finishedSignal_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                    [this] { return !finished_.empty(); });
}

} // namespace eng
