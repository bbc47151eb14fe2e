// What an HTTP GET ended with: the kind of outcome, the status, an error text and the body.
#pragma once

#include "platform/HttpImage.h"

#include <string>

namespace eng {

enum class HttpResultKind {
    InProgress,
    Success,
    // No answer from the server: refused, unresolved, timed out, TLS handshake or certificate failure.
    ConnectionError,
    // Anything else: error status, refused address, oversized body, undecodable picture.
    OtherFailure,
};

const char* httpResultKindName(HttpResultKind kind);

enum class HttpBodyKind { Text, Image };

struct HttpResponse {
    HttpResultKind kind = HttpResultKind::InProgress;
    long status = 0;
    std::string error;
    std::string body;
    HttpImage image;
};

} // namespace eng
