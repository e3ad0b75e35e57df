/*
 * Gathers header bytes across calls until an empty line ends them, then checks the block for
 * headers that announce a body or an upgrade. A fault or an upgrade stops the reading for good;
 * otherwise the buffer starts afresh for the next request.
 */
#include "Server/HttpRequestGuard.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace Zelbar::Backend::Server {

HttpRequestGuard::Verdict HttpRequestGuard::Feed(const char* data, std::size_t size) {
    for (std::size_t at = 0; at < size && !_upgraded && _fault == Verdict::Pass; ++at) {
        const char byte = data[at];
        // Empty lines before a request line are allowed and skipped.
        if (_headers.empty() && (byte == '\r' || byte == '\n')) {
            continue;
        }
        // Tested before storing, so a block of exactly the limit still passes.
        if (_headers.size() >= _maxHeaderBytes) {
            _fault = Verdict::HeadersTooLarge;
            break;
        }
        _headers.push_back(byte);
        // Accepts lines ended by CRLF or by a bare LF.
        if (byte == '\n' && (_headers.ends_with("\n\r\n") || _headers.ends_with("\n\n"))) {
            _fault = EndOfHeaders();
        }
    }
    return _fault;
}

HttpRequestGuard::Verdict HttpRequestGuard::EndOfHeaders() {
    ++_completed;
    const auto lines = QByteArray::fromStdString(_headers).split('\n');
    _headers.clear();
    for (const auto& line : lines) {
        const auto colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const auto name = line.left(colon).trimmed().toLower();
        const auto value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding" || (name == "content-length" && value != "0")) {
            return Verdict::BodyRefused;
        }
        if (name == "upgrade") {
            // The loop goes on, so a body announced after this line is still refused.
            _upgraded = true;
        }
    }
    return Verdict::Pass;
}

}  // namespace Zelbar::Backend::Server
