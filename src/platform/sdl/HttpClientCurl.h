// HTTP client over libcurl: transfers run on worker threads, pictures are decoded there too.
#pragma once

#include "platform/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// Queues requests for a fixed set of worker threads, each running one transfer at a time; the
// destructor ends and joins them.
class HttpClientCurl : public HttpClient {
public:
    explicit HttpClientCurl(int workerCount = 4);
    ~HttpClientCurl() override;

    HttpClientCurl(const HttpClientCurl&) = delete;
    HttpClientCurl& operator=(const HttpClientCurl&) = delete;

protected:
    void start(std::shared_ptr<HttpRequestState> request) override;

private:
    // Holds all that a transfer needs, so a worker reads nothing from the client's changeable
    // settings.
    struct Job {
        std::shared_ptr<HttpRequestState> request;
        std::string url;
        HttpBodyKind bodyKind = HttpBodyKind::Text;
        HttpOptions options;
    };

    void workerLoop();
    HttpResponse transfer(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    // Atomic because transfers read it without mutex_.
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};

} // namespace eng
