/*
 * Keeps scripted replies by address and picks the matching one, or the default, when a request is
 * answered: at once, or in release() while holding is on.
 */
#include "platform/headless/HttpClientHeadless.h"

namespace eng {

void HttpClientHeadless::respond(const std::string& url, HttpResponse response) {
    replies_[url] = std::move(response);
}

void HttpClientHeadless::respondText(const std::string& url, const std::string& body) {
    respond(url, HttpResponse{HttpResultKind::Success, 200, {}, body, {}});
}

void HttpClientHeadless::respondImage(const std::string& url, HttpImage image) {
    respond(url, HttpResponse{HttpResultKind::Success, 200, {}, {}, std::move(image)});
}

void HttpClientHeadless::start(std::shared_ptr<HttpRequestState> request) {
    requested_.push_back(request->url);
    if (holding_) held_.push_back(std::move(request));
    else answer(request);
}

void HttpClientHeadless::release() {
    holding_ = false;
    auto held = std::move(held_);
    // Emptied before any reply goes out, so no request is answered twice.
    held_.clear();
    for (auto& r : held) answer(r);
}

void HttpClientHeadless::answer(const std::shared_ptr<HttpRequestState>& request) {
    auto it = replies_.find(request->url);
    // Copied, so the same address can be asked again; a reply scripted while the request was held
    // still counts.
    HttpResponse response = it != replies_.end() ? it->second : defaultResponse_;
    finish(request, std::move(response));
}

} // namespace eng
