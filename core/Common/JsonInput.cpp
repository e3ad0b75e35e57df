/*
 * Reads JSON text through the SAX interface of nlohmann, so the limits apply while the value grows
 * and not after it is complete. Parse refuses NUL bytes, lets the parser drive a LimitedBuilder,
 * then calls TakeResult, which hands over the value or throws the recorded failure. A handler
 * stops the parser by returning false, and Fail keeps the reason. ParseOrDiscarded wraps Parse and
 * turns that error into a discarded value.
 */
#include "Common/JsonInput.h"

#include <vector>

namespace Zelbar::Common {

namespace {

using Kind = JsonInputError::Kind;

// Builds the value from the parser's events, checking the limits at each step.
class LimitedBuilder {
public:
    explicit LimitedBuilder(const JsonLimits& limits) : _limits(limits) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { return Fail(Kind::Syntax, "binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(std::string& name) {
        // The name waits here until its value arrives. A nested object may overwrite it, because
        // Place has already used it when that object opened. Members are counted here, so Place
        // counts array elements alone, and a repeated name counts each time.
        _key = std::move(name);
        return Count();
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) {
        // 406 is the parser's number overflow; its own message would quote the whole number.
        if (error.id == 406) {
            return Fail(Kind::NumberOutOfRange, "a number beyond the range of a double at byte " +
                                                    std::to_string(position));
        }
        return Fail(Kind::Syntax, "not valid JSON at byte " + std::to_string(position));
    }

    Json TakeResult() {
        if (_failed) {
            throw JsonInputError(_failureKind, _failure);
        }
        return std::move(_root);
    }

private:
    bool Open(Json container) {
        // Checked before the container is placed: with maxDepth 3, the fourth open bracket finds
        // three entries on the stack and fails.
        if (_open.size() >= static_cast<std::size_t>(_limits.maxDepth)) {
            return Fail(Kind::TooDeep,
                        "nested more than " + std::to_string(_limits.maxDepth) + " levels deep");
        }
        Json* slot = Place(std::move(container));
        if (slot == nullptr) {
            return false;
        }
        // The pointer stays valid while it is on the stack: a parent grows only when it is the
        // innermost open container, so after this one has been popped.
        _open.push_back(slot);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    bool Put(Json value) { return Place(std::move(value)) != nullptr; }

    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            if (!Count()) {
                return nullptr;
            }
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated name keeps its first place and its last value.
        Json& member = parent[_key];
        member = std::move(value);
        return &member;
    }

    bool Count() {
        // The limit is inclusive: with maxMembers 4, the fifth member fails before it is stored.
        // The root value is not counted.
        if (++_members > _limits.maxMembers) {
            return Fail(Kind::TooManyMembers,
                        "more than " + std::to_string(_limits.maxMembers) + " members");
        }
        return true;
    }

    bool Fail(Kind kind, std::string message) {
        if (!_failed) {
            _failed = true;
            _failureKind = kind;
            _failure = std::move(message);
        }
        return false;
    }

    const JsonLimits& _limits;
    Json _root;
    // The path of open containers, innermost last. The pointers own nothing and lead into _root.
    std::vector<Json*> _open;
    std::string _key;
    std::size_t _members = 0;
    bool _failed = false;
    Kind _failureKind = Kind::Syntax;
    std::string _failure;
};

}  // namespace

Json JsonInput::Parse(std::string_view text, const JsonLimits& limits) {
    // The parser takes a NUL byte for the end of the input.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw JsonInputError(Kind::Syntax,
                             "not valid JSON at byte " + std::to_string(nul + 1) + " (a NUL byte)");
    }
    LimitedBuilder builder(limits);
    // The flags make text after the value an error and refuse comments. The returned bool can be
    // ignored because the builder has recorded any failure.
    Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                    true, false);
    return builder.TakeResult();
}

Json JsonInput::ParseOrDiscarded(std::string_view text, const JsonLimits& limits) {
    try {
        return Parse(text, limits);
    } catch (const JsonInputError&) {
        // A discarded value differs from a JSON null, so the text "null" can still be told from
        // refused input.
        return Json(Json::value_t::discarded);
    }
}

}  // namespace Zelbar::Common
