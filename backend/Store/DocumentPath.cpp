/*
 * Decides which collection paths, ids and field paths are acceptable, by their length in bytes and
 * their content. Collection and field paths go through Split, which keeps empty pieces. A leading,
 * trailing or doubled separator therefore shows up as an empty segment, which the checks after it
 * refuse.
 */
#include "Store/DocumentPath.h"

namespace Zelbar::Backend::Store {

bool DocumentPath::IsValidCollection(std::string_view collection) {
    if (collection.empty() || collection.size() > MaxPathBytes) {
        return false;
    }
    const auto segments = Split(collection, '/');
    // An even count addresses a document: "users/x" has two segments,
    // "matchTicketPools/P/matchTickets" three.
    if (segments.size() % 2 == 0) {
        return false;
    }
    for (const auto segment : segments) {
        if (!IsValidSegment(segment)) {
            return false;
        }
    }
    return true;
}

bool DocumentPath::IsValidId(std::string_view id) {
    // IsValidSegment lets a slash through, since a collection is already split on it, so an id
    // needs its own test.
    return id.find('/') == std::string_view::npos && IsValidSegment(id);
}

std::optional<std::vector<std::string>> DocumentPath::SplitFieldPath(std::string_view path) {
    if (path.empty() || path.size() > MaxPathBytes) {
        return std::nullopt;
    }
    const auto parts = Split(path, '.');
    if (parts.size() > MaxFieldSegments) {
        return std::nullopt;
    }
    std::vector<std::string> segments;
    for (const auto part : parts) {
        // Field names follow looser rules than path segments: slashes and backslashes pass,
        // control characters do not.
        if (part.empty() || part.size() > MaxSegmentBytes) {
            return std::nullopt;
        }
        for (const unsigned char c : part) {
            if (c < 0x20 || c == 0x7f) {
                return std::nullopt;
            }
        }
        segments.emplace_back(part);
    }
    return segments;
}

bool DocumentPath::IsValidSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > MaxSegmentBytes || segment == "." || segment == "..") {
        return false;
    }
    // Read as unsigned char so that bytes from 0x80 up, as in UTF-8 text, are not taken for
    // negative values below 0x20.
    for (const unsigned char c : segment) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    return true;
}

// The pieces are views into text and must not outlive it. "a//b" gives "a", "" and "b"; empty text
// gives one empty piece.
std::vector<std::string_view> DocumentPath::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace Zelbar::Backend::Store
