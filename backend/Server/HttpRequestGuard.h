#pragma once

#include <cstddef>
#include <string>

namespace Zelbar::Backend::Server {

// Follows the HTTP requests of a connection before its upgrade, one after another, reading
// only their line and headers: each must end within `maxHeaderBytes`, and none may announce a
// body, as no route takes one. After an upgrade request's headers the rest is frames.
class HttpRequestGuard {
public:
    enum class Verdict { Pass, HeadersTooLarge, BodyRefused };

    explicit HttpRequestGuard(std::size_t maxHeaderBytes) : _maxHeaderBytes(maxHeaderBytes) {}

    // Takes the next bytes; the first fault in them, if any (nothing is taken after one).
    Verdict Feed(const char* data, std::size_t size);
    // Requests whose headers have ended so far.
    std::size_t CompletedRequests() const { return _completed; }

private:
    // The headers in _headers have ended: a fault, or Pass for the next request.
    Verdict EndOfHeaders();

    std::size_t _maxHeaderBytes;
    std::string _headers;
    std::size_t _completed = 0;
    bool _upgraded = false;
    Verdict _fault = Verdict::Pass;
};

}  // namespace Zelbar::Backend::Server
