// The headless HTTP client: scripted replies, recorded addresses, completion only on pump().
#include "platform/headless/HttpClientHeadless.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(HttpClientHeadless, RepliesAreScriptedAndHandedOverOnPump) {
    HttpClientHeadless client;
    client.respondText("http://list.example/base/game1.txt", "{}");
    HttpRequest ok = client.getText("http://list.example/base/game1.txt");
    HttpRequest unknown = client.getText("https://other.example/a.png");
    HttpRequest refused = client.getText("javascript:alert(1)");
    EXPECT_FALSE(ok.isDone());
    // The refused address counts as pending too: its failure is handed over by pump() like any
    // other result, yet it is missing from the recorded addresses below.
    EXPECT_EQ(client.pendingCount(), 3u);
    client.pump();
    EXPECT_EQ(ok.kind(), HttpResultKind::Success);
    EXPECT_EQ(ok.text(), "{}");
    // An address without a scripted reply behaves like a host that cannot be reached.
    EXPECT_EQ(unknown.kind(), HttpResultKind::ConnectionError);
    EXPECT_FALSE(unknown.error().empty());
    EXPECT_EQ(refused.kind(), HttpResultKind::OtherFailure);
    EXPECT_EQ(client.requested(), (std::vector<std::string>{"http://list.example/base/game1.txt",
                                                             "https://other.example/a.png"}));
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClientHeadless, HoldingKeepsRequestsInFlight) {
    HttpClientHeadless client;
    client.setHolding(true);
    HttpRequest req = client.getText("http://a.example/");
    client.pump();
    EXPECT_FALSE(req.isDone());
    // Releasing does not complete the request by itself; the pump after it does.
    client.release();
    client.pump();
    EXPECT_TRUE(req.isDone());
}

TEST(HttpClient, AllowedAddresses) {
    // The scheme is matched without regard to case and a host must follow it. Spaces and line
    // breaks are refused anywhere in the address, since a line break would end the request line
    // and begin a new header.
    const std::pair<const char*, bool> cases[] = {
        {"http://a.example/x", true},       {"HTTPS://a.example/x", true},
        {"https://", false},                {"ftp://a.example/", false},
        {"file:///etc/passwd", false},      {"http://a.example/x y", false},
        {"http://a.example/\r\nHost: b", false}, {"", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(HttpClient::isAllowedUrl(url), allowed) << url;
}
