/*
 * Searches a JSON value for member names that may not be written and words a message about the
 * first one found. The search goes depth first and carries the location along as text, so
 * {"a":[{"b.c":1}]} gives: the member name "b.c" in a holds a dot.
 */
#include "Store/MemberNames.h"

#include "Store/DocumentValues.h"

namespace Zelbar::Backend::Store {

namespace {
// Bounds the name and the location separately, so long input cannot swell a message.
constexpr std::size_t ShownBytes = 64;
}  // namespace

// The empty check has to come first, because front() on an empty view is undefined. The returned
// text is a literal and needs no freeing.
const char* MemberNames::ProblemWith(std::string_view name) {
    if (name.empty()) {
        return "is empty";
    }
    if (name.find('.') != std::string_view::npos) {
        return "holds a dot";
    }
    return name.front() == '$' ? "starts with the reserved \"$\"" : nullptr;
}

std::string MemberNames::Under(const std::string& where, const std::string& name) {
    return where.empty() ? name : where + " > " + name;
}

std::string MemberNames::Describe(const std::string& name, const std::string& where,
                                  const char* problem) {
    return "the member name \"" + name.substr(0, ShownBytes) + "\"" +
           (where.empty() ? "" : " in " + where.substr(0, ShownBytes)) + " " + problem;
}

std::optional<std::string> MemberNames::FirstRefused(const Json& value, const std::string& where) {
    if (DocumentValues::IsTaggedValue(value)) {
        return std::nullopt;  // its contents are checked where it is read
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            // A name is judged before its contents, so an outer problem is reported ahead of an
            // inner one.
            if (const char* problem = ProblemWith(name)) {
                return Describe(name, where, problem);
            }
            if (auto refused = FirstRefused(member, Under(where, name))) {
                return refused;
            }
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            // Elements inherit the array's own location; no index is added.
            if (auto refused = FirstRefused(element, where)) {
                return refused;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Store
