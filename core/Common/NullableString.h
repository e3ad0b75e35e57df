#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

namespace Zelbar::Common {

// A text member that a stored document may hold as null. Everything but the codecs uses it as
// the plain string it is (a null reads as empty); the codecs keep the null so a document passed
// through the core comes back unchanged. Any assignment gives it a value again.
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::string text) : std::string(std::move(text)) {}  // NOLINT: implicit
    NullableString(const char* text) : std::string(text) {}             // NOLINT: implicit
    NullableString(std::nullptr_t) : isNull_(true) {}                   // NOLINT: implicit

    NullableString& operator=(std::string text) {
        std::string::operator=(std::move(text));
        isNull_ = false;
        return *this;
    }
    NullableString& operator=(const char* text) {
        std::string::operator=(text);
        isNull_ = false;
        return *this;
    }
    NullableString& operator=(std::nullptr_t) {
        clear();
        isNull_ = true;
        return *this;
    }

    bool IsNull() const { return isNull_; }
    const std::string& Text() const { return *this; }

    // Two members are equal when they store the same value (null is not ""); against a plain
    // text only the text counts. Templates with exact types, so that a value that merely converts
    // to or from a string (a JSON value) matches none of them.
    template <std::same_as<NullableString> A, std::same_as<NullableString> B>
    friend bool operator==(const A& a, const B& b) {
        return a.isNull_ == b.isNull_ && a.Text() == b.Text();
    }
    template <std::same_as<NullableString> A, std::same_as<std::string> B>
    friend bool operator==(const A& a, const B& b) {
        return a.Text() == b;
    }
    template <std::same_as<NullableString> A>
    friend bool operator==(const A& a, const char* b) {
        return a.Text() == b;
    }

private:
    bool isNull_ = false;
};

}  // namespace Zelbar::Common
