#include "Protocol/RequestParser.h"

#include "Protocol/RequestError.h"

namespace Zelbar::Backend::Protocol {

namespace {
// Room for the envelope ({"body": {"data": ...}}) around a document of the allowed depth.
constexpr int EnvelopeDepth = 3;

bool IsValidId(const Store::Json& id) {
    return (id.is_string() && id.get_ref<const std::string&>().size() <= 64) ||
           id.is_number_integer();
}
}  // namespace

int RequestParser::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

Request RequestParser::Parse(std::string_view text, int maxDepth) {
    if (NestingDepth(text) > maxDepth + EnvelopeDepth) {
        throw RequestError("too-deep", "the message is nested too deeply");
    }
    auto message = Store::Json::parse(text, nullptr, false);
    if (message.is_discarded()) {
        throw RequestError("bad-json", "the message is not valid JSON");
    }
    if (!message.is_object()) {
        throw RequestError("bad-request", "a request is a JSON object");
    }
    Request request;
    if (!message.contains("id") || !IsValidId(message["id"])) {
        throw RequestError("bad-request", "a request needs an \"id\" (string or integer)");
    }
    request.id = message["id"];
    if (!message.contains("op") || !message["op"].is_string()) {
        throw RequestError("bad-request", "a request needs an \"op\" string");
    }
    request.op = message["op"].get<std::string>();
    request.body = message.contains("body") ? message["body"] : Store::Json::object();
    if (!request.body.is_object()) {
        throw RequestError("bad-request", "\"body\" must be an object");
    }
    return request;
}

Store::Json RequestParser::IdOf(std::string_view text) {
    if (NestingDepth(text) > 64) {
        return nullptr;
    }
    const auto message = Store::Json::parse(text, nullptr, false);
    if (message.is_object() && message.contains("id") && IsValidId(message["id"])) {
        return message["id"];
    }
    return nullptr;
}

}  // namespace Zelbar::Backend::Protocol
