/*
 * Runs HTTP requests as blocking libcurl transfers on a pool of worker threads. start() queues a
 * Job, a worker takes it, transfer() turns it into a response and finish() passes that on. mutex_
 * guards the queue and wake_ signals new work or the end. The destructor sets stopping_, which
 * also breaks off running transfers through the progress callback, and then joins the workers.
 */
#include "platform/sdl/HttpClientCurl.h"

#include "platform/sdl/HttpImageDecoder.h"

#include <curl/curl.h>

#include <mutex>

namespace eng {

namespace {

// Lives on the worker's stack for one transfer; curl passes it to both callbacks as their user
// pointer.
struct TransferContext {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* ctx = static_cast<TransferContext*>(user);
    std::size_t bytes = size * count;
    // With a limit of 1000 bytes, 900 held and 200 arriving, the whole piece is refused and the
    // body stays at 900.
    if (ctx->body.size() + bytes > ctx->maxBytes) {
        ctx->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    ctx->body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* ctx = static_cast<TransferContext*>(user);
    // A nonzero result aborts the transfer, so the destructor need not wait for its timeout.
    return ctx->stopping->load() ? 1 : 0;
}

// Sorts failures to reach or talk to the server, timeouts and certificate trouble among them, from
// the rest, which transfer() reports as OtherFailure.
bool isConnectionFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return true;
    default:
        return false;
    }
}

// 0.25 s gives 250. Zero or less gives 0, which libcurl reads as no total limit, and as its own
// default for connecting.
long millis(double seconds) { return seconds <= 0 ? 0L : static_cast<long>(seconds * 1000.0 + 0.5); }

} // namespace

HttpClientCurl::HttpClientCurl(int workerCount) {
    static std::once_flag globalInit;
    // Global setup runs once per process, before the first worker can use curl.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (workerCount < 1) workerCount = 1;
    for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { workerLoop(); });
}

HttpClientCurl::~HttpClientCurl() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker that has just found the queue empty cannot miss the
        // wake-up.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Queued jobs were dropped without finish(); joining waits for the transfers still being
    // broken off.
    for (auto& t : workers_) t.join();
}

void HttpClientCurl::start(std::shared_ptr<HttpRequestState> request) {
    // Address, body kind and options are copied on the calling thread, so later changes to the
    // options do not touch this job.
    Job job{request, request->url, request->bodyKind, options()};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpClientCurl::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so the other workers can take jobs meanwhile.
        HttpResponse response = transfer(job);
        // Once stopping, a result is dropped instead of being handed to a client that is being
        // destroyed.
        if (stopping_) return;
        finish(job.request, std::move(response));
    }
}

HttpResponse HttpClientCurl::transfer(const Job& job) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.kind = HttpResultKind::OtherFailure;
        response.error = "cannot create a transfer";
        return response;
    }
    TransferContext ctx;
    ctx.maxBytes = job.options.maxBodyBytes;
    ctx.stopping = &stopping_;
    // Starts empty, so that an error for which curl wrote no text can be told apart below.
    char errorText[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same protocols, so none can lead to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, job.options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, millis(job.options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, millis(job.options.totalTimeoutSeconds));
    // Keeps curl from using signals for timeouts, which do not suit several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses a body by its declared length; onBody() catches one whose length was not declared.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ctx);
    // Progress calls are off by default, and without them stopping_ would go unseen during a
    // transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &ctx);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    response.status = status;

    // Comes before the general check: a stop by onBody() arrives as a mere write error, which
    // would hide the reason.
    if (ctx.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.kind = HttpResultKind::OtherFailure;
        response.error = "response body larger than " + std::to_string(job.options.maxBodyBytes) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        response.kind = isConnectionFailure(code) ? HttpResultKind::ConnectionError : HttpResultKind::OtherFailure;
        response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        return response;
    }
    // curl counts a 404 as a completed transfer, so the status decides here; the body is kept for
    // the caller.
    if (status >= 400) {
        response.kind = HttpResultKind::OtherFailure;
        response.error = "HTTP error " + std::to_string(status);
        response.body = std::move(ctx.body);
        return response;
    }
    if (job.bodyKind == HttpBodyKind::Image) {
        std::string decodeError;
        if (!HttpImageDecoder::decode(ctx.body, response.image, decodeError)) {
            response.kind = HttpResultKind::OtherFailure;
            response.error = decodeError;
            return response;
        }
    } else {
        response.body = std::move(ctx.body);
    }
    response.kind = HttpResultKind::Success;
    return response;
}

} // namespace eng
