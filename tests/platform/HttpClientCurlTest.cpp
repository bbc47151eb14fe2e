// The libcurl client against a server on the loopback address that the test starts itself.
#include "platform/sdl/HttpClientCurl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace eng;

namespace {

// A small PNG made in memory: 2 x 1 pixels, red then translucent blue.
std::string makePng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    const std::uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    // One row of two 4-byte pixels is 8 bytes, so the surface's pitch plays no part in the copy.
    std::memcpy(p, px, 8);
    std::vector<char> buffer(4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The final 0 tells SDL_image not to close the stream, because its position is read next:
    // after the write it equals the length of the PNG.
    IMG_SavePNG_RW(s, rw, 0);
    auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// Serves fixed answers from its own thread. All routes are registered before that thread starts,
// and the members the handlers use outlive it because the destructor joins it. The counters and
// the release flag for the slow route are shared with the tests and are guarded by slowMutex.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/doc.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"appsads\":[]}", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Four times the 1024 bytes that the fixture allows for a body.
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        // Same size with no length announced, so only the running count can stop it.
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The provider is called again with the number of bytes sent so far: eight parts
                // of 512 bytes reach 4096, then the body is ended.
                if (offset >= 4096) {
                    sink.done();
                    return true;
                }
                std::string part(512, 'y');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back until the test lets go (bounded, so the server always stops).
            std::unique_lock<std::mutex> lock(slowMutex);
            ++slowEntered;
            // One condition variable serves both directions: here it tells a waiting test that the
            // request has arrived, and below it waits for the release. Each side therefore checks
            // its own condition after waking.
            slowRelease.notify_all();
            // Waiting gives up the mutex, so a test can read the counters while the answer is
            // held. The count of answers rises only after this wait ends.
            slowRelease.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            ++slowAnswered;
            res.set_content("late", "text/plain");
        });
        server.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
        server.Get("/not-a-picture", [](const httplib::Request&, httplib::Response& res) {
            // The declared type is a picture but the bytes are not, so a client that relied on the
            // content type would be caught out.
            res.set_content("plain words", "image/png");
        });
        server.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns and url() can use it at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(slowMutex);
            // Set under the lock and before stopping, so a handler still holding its answer wakes
            // at once instead of sitting out its 5 seconds while the join waits for it.
            released = true;
        }
        slowRelease.notify_all();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::string png = makePng();
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex slowMutex;
    std::condition_variable slowRelease;
    bool released = false;
    int slowEntered = 0;
    int slowAnswered = 0;
};

// A loopback port that was free a moment ago and has no listener.
int unusedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads the choice back, and
    // closing the socket leaves nobody listening there.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Pumps like the frame loop does until the request completes (bounded).
void awaitDone(HttpClient& client, const HttpRequest& req) {
    // At most 100 rounds with a wait of 0.2 seconds each, so about 20 seconds before the check
    // below fails. A request that is already done skips the loop.
    for (int i = 0; i < 100 && !req.isDone(); ++i) {
        client.waitForFinished(0.2);
        client.pump();
    }
    // A fatal assertion in a helper leaves just the helper; the calling test goes on to its own
    // checks.
    ASSERT_TRUE(req.isDone()) << req.url();
}

class HttpClientCurlTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.options().connectTimeoutSeconds = 2.0;
        client.options().totalTimeoutSeconds = 2.0;
        client.options().maxBodyBytes = 1024;
    }
    // Declared before the client, so it is destroyed after it and still runs while the client
    // shuts down.
    LoopbackServer server;
    HttpClientCurl client{2};
};

} // namespace

TEST_F(HttpClientCurlTest, TextDocumentArrivesOnlyWhenPumped) {
    HttpRequest req = client.getText(server.url("/doc.txt"));
    EXPECT_FALSE(req.isDone());
    // The transfer has finished here, yet the handle must not show it. A callback added at this
    // point is still in time, since pump() is what delivers the result.
    ASSERT_TRUE(client.waitForFinished(5.0));
    EXPECT_FALSE(req.isDone()) << "the handle changes only on the main thread's pump";
    bool called = false;
    req.onDone([&](const HttpResponse& r) { called = r.kind == HttpResultKind::Success; });
    client.pump();
    ASSERT_TRUE(req.isDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(req.kind(), HttpResultKind::Success);
    EXPECT_EQ(req.status(), 200);
    EXPECT_EQ(req.text(), "{\"appsads\":[]}");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientCurlTest, FailuresCarryTheirKindAndAText) {
    // A port that was just free: nothing listens there, so the connection is refused.
    int closedPort = unusedLoopbackPort();
    struct Case {
        std::string url;
        HttpResultKind kind;
        std::string errorPart;
    };
    // A reply that arrives but is unusable, such as a 404 or a body that is too long, counts as
    // another failure; a connection that cannot be made or secured is a connection error.
    const Case cases[] = {
        {server.url("/missing"), HttpResultKind::OtherFailure, "404"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", HttpResultKind::ConnectionError, ""},
        {server.url("/big"), HttpResultKind::OtherFailure, "larger than 1024"},
        {server.url("/big-chunked"), HttpResultKind::OtherFailure, "larger than 1024"},
        {server.url("/redirect-ftp"), HttpResultKind::OtherFailure, ""},
        {"ftp://127.0.0.1/file", HttpResultKind::OtherFailure, "only http and https"},
        {"file:///etc/passwd", HttpResultKind::OtherFailure, "only http and https"},
        // TLS to a server that speaks plain HTTP fails the handshake: never a success.
        {"https://127.0.0.1:" + std::to_string(server.port) + "/doc.txt", HttpResultKind::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        HttpRequest req = client.getText(c.url);
        awaitDone(client, req);
        EXPECT_EQ(req.kind(), c.kind) << c.url << ": " << req.error();
        EXPECT_FALSE(req.error().empty()) << c.url;
        // An empty part means the wording is left open, though some error text is still required.
        if (!c.errorPart.empty()) {
            EXPECT_NE(req.error().find(c.errorPart), std::string::npos) << req.error();
        }
    }
}

TEST_F(HttpClientCurlTest, SlowServerPastTheTimeOutIsAConnectionError) {
    // Far shorter than the 5 seconds the route may hold its answer, so the client's limit runs out
    // first.
    client.options().totalTimeoutSeconds = 0.3;
    HttpRequest req = client.getText(server.url("/slow"));
    awaitDone(client, req);
    EXPECT_EQ(req.kind(), HttpResultKind::ConnectionError) << req.error();
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(req.error().find("imed out"), std::string::npos) << req.error();
}

TEST_F(HttpClientCurlTest, PictureIsDecodedToRgba) {
    client.options().maxBodyBytes = 1 << 20;
    HttpRequest req = client.getImage(server.url("/icon.png"));
    awaitDone(client, req);
    ASSERT_EQ(req.kind(), HttpResultKind::Success) << req.error();
    ASSERT_EQ(req.image().width, 2);
    ASSERT_EQ(req.image().height, 1);
    // The same eight bytes that makePng() wrote: the alpha of 128 survives and the blue is not
    // multiplied by it.
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 0, 255, 128};
    EXPECT_EQ(req.image().rgba, expected);

    HttpRequest bad = client.getImage(server.url("/not-a-picture"));
    awaitDone(client, bad);
    EXPECT_EQ(bad.kind(), HttpResultKind::OtherFailure);
    EXPECT_TRUE(bad.image().empty());
}

TEST_F(HttpClientCurlTest, ManyRequestsAllComplete) {
    std::vector<HttpRequest> reqs;
    for (int i = 0; i < 12; ++i) reqs.push_back(client.getText(server.url("/doc.txt")));
    // Pumping for one request may complete others as well; those return from awaitDone()
    // immediately.
    for (auto& r : reqs) awaitDone(client, r);
    for (auto& r : reqs) EXPECT_TRUE(r.succeeded()) << r.error();
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClientCurlShutdown, DestroyingTheClientAbortsTransfersInFlight) {
    LoopbackServer server;
    HttpRequest req;
    {
        HttpClientCurl client(1);
        // Long enough that the time-out cannot be what ends the transfer.
        client.options().totalTimeoutSeconds = 30;
        req = client.getText(server.url("/slow"));
        std::unique_lock<std::mutex> lock(server.slowMutex);
        // Waits until the handler has been entered, so the transfer is truly in flight. At the
        // closing brace the lock goes first and the client after it.
        ASSERT_TRUE(server.slowRelease.wait_for(lock, std::chrono::seconds(5), [&] { return server.slowEntered > 0; }));
    }
    // The client let go while the server was still holding its answer.
    std::lock_guard<std::mutex> lock(server.slowMutex);
    // Zero shows that the destructor did not wait for the server's answer. The handle outlives its
    // client and simply stays not done. The lock is released before the server's destructor, which
    // takes the same mutex.
    EXPECT_EQ(server.slowAnswered, 0);
    EXPECT_FALSE(req.isDone());
}
