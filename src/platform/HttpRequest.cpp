/*
 * Lets a request handle be read even when it holds no state, by falling back to shared constants
 * instead of failing.
 */
#include "platform/HttpRequest.h"

namespace eng {

namespace {
// Static, because result() returns a reference that must outlive the call. Its kind is a failure,
// so an empty handle never reads as succeeded or in progress.
const HttpResponse& emptyResponse() {
    static const HttpResponse r{HttpResultKind::OtherFailure, 0, "no request", {}, {}};
    return r;
}
const std::string& emptyText() {
    static const std::string s;
    return s;
}
} // namespace

const char* httpResultKindName(HttpResultKind kind) {
    switch (kind) {
    case HttpResultKind::InProgress: return "InProgress";
    case HttpResultKind::Success: return "Success";
    case HttpResultKind::ConnectionError: return "ConnectionError";
    case HttpResultKind::OtherFailure: return "OtherFailure";
    }
    return "?";
}

const std::string& HttpRequest::url() const { return state_ ? state_->url : emptyText(); }

const HttpResponse& HttpRequest::result() const { return state_ ? state_->response : emptyResponse(); }

// An empty handle drops the callback without calling it. Before completion one callback is kept,
// so a second call replaces the first.
void HttpRequest::onDone(std::function<void(const HttpResponse&)> callback) {
    if (!state_) return;
    if (state_->done) {
        if (callback) callback(state_->response);
        return;
    }
    state_->onDone = std::move(callback);
}

} // namespace eng
