// Handle to one HTTP GET; a routine polls isDone() and then reads the outcome on the main thread.
#pragma once

#include "platform/HttpResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

// Shared between the handle, the client and its worker; `response` and `done` are only
// touched on the main thread (the worker hands its result over through the client's queue).
struct HttpRequestState {
    std::string url;
    HttpBodyKind bodyKind = HttpBodyKind::Text;
    // A picture larger than this on a side comes scaled down to fit (0: as sent). Set before
    // the transfer starts and only read after.
    int maxImageSide = 0;
    bool done = false;
    HttpResponse response;
    std::function<void(const HttpResponse&)> onDone;
};

class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    // True once the client has handed the outcome over (in HttpClient::pump()).
    bool isDone() const { return state_ && state_->done; }

    const std::string& url() const;
    const HttpResponse& result() const;
    HttpResultKind kind() const { return result().kind; }
    bool succeeded() const { return result().kind == HttpResultKind::Success; }
    long status() const { return result().status; }
    const std::string& error() const { return result().error; }
    const std::string& text() const { return result().body; }
    const HttpImage& image() const { return result().image; }

    // Runs on the main thread when the request completes (right away if it already has).
    void onDone(std::function<void(const HttpResponse&)> callback);

private:
    std::shared_ptr<HttpRequestState> state_;
};

} // namespace eng
