#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelbar::Backend::Store {

// Checks the names clients address documents and fields with. A collection path has an odd
// number of slash-separated segments (collection, document, sub-collection, ...).
class DocumentPath {
public:
    static constexpr std::size_t MaxSegmentBytes = 256;
    static constexpr std::size_t MaxPathBytes = 1024;
    static constexpr std::size_t MaxFieldSegments = 32;

    static bool IsValidCollection(std::string_view collection);
    static bool IsValidId(std::string_view id);
    // Splits a dotted field path; nullopt when a segment is empty or not a valid name.
    static std::optional<std::vector<std::string>> SplitFieldPath(std::string_view path);

private:
    static bool IsValidSegment(std::string_view segment);
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace Zelbar::Backend::Store
