// HTTP client without network: records each address asked for and answers from scripted replies.
#pragma once

#include "platform/HttpClient.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

class HttpClientHeadless : public HttpClient {
public:
    // The reply for an exact address; it is handed over at the next pump().
    void respond(const std::string& url, HttpResponse response);
    void respondText(const std::string& url, const std::string& body);
    void respondImage(const std::string& url, HttpImage image);
    // Addresses without a scripted reply get this (a connection error unless changed).
    void setDefaultResponse(HttpResponse response) { defaultResponse_ = std::move(response); }

    // Holds replies back until release() (to look at a routine while its request is in flight).
    void setHolding(bool hold) { holding_ = hold; }
    void release();

    const std::vector<std::string>& requested() const { return requested_; }

protected:
    void start(std::shared_ptr<HttpRequestState> request) override;

private:
    void answer(const std::shared_ptr<HttpRequestState>& request);

    std::map<std::string, HttpResponse> replies_;
    HttpResponse defaultResponse_{HttpResultKind::ConnectionError, 0, "no network (headless)", {}, {}};
    std::vector<std::string> requested_;
    bool holding_ = false;
    std::vector<std::shared_ptr<HttpRequestState>> held_;
};

} // namespace eng
