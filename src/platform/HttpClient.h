// HTTP GET service: starts requests, and hands finished ones to their handles on the main thread.
#pragma once

#include "platform/HttpRequest.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

struct HttpOptions {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    // Bodies larger than this fail instead of filling memory.
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    long maxRedirects = 5;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // The client in use; a headless one (no network) until the app installs another.
    static HttpClient& current();
    static void install(std::unique_ptr<HttpClient> client);

    HttpRequest getText(const std::string& url);
    // With maxSide, the picture arrives scaled down to fit a square of that many pixels (what
    // its caller draws), done on the transfer's thread.
    HttpRequest getImage(const std::string& url, int maxSide = 0);

    // Main thread, once per frame: completes every request whose transfer has ended.
    void pump();

    // Blocks until some transfer has ended or the time has passed; true when one has.
    // For tools and network tests only: the game polls through pump().
    bool waitForFinished(double maxSeconds);

    // Requests started and not yet completed by pump().
    std::size_t pendingCount() const { return pending_; }

    HttpOptions& options() { return options_; }
    const HttpOptions& options() const { return options_; }

    // Only http:// and https:// addresses are fetched.
    static bool isAllowedUrl(const std::string& url);

protected:
    // Begins the transfer; the backend calls finish() exactly once, from any thread.
    virtual void start(std::shared_ptr<HttpRequestState> request) = 0;
    void finish(const std::shared_ptr<HttpRequestState>& request, HttpResponse response);

private:
    HttpRequest get(const std::string& url, HttpBodyKind kind, int maxImageSide);

    HttpOptions options_;
    std::size_t pending_ = 0;
    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::vector<std::pair<std::shared_ptr<HttpRequestState>, HttpResponse>> finished_;
};

} // namespace eng
