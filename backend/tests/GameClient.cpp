/*
 * Turns protocol replies into plain results for the game tests. The constructor connects and signs
 * in, Call unwraps a server function's result, and the document helpers address a document by
 * collection and id. Writes pass through Outcome, which boils the reply down to a code and
 * remembers the error message, while AwaitDocument polls with Get.
 */
#include "GameClient.h"

#include <QElapsedTimer>

namespace Zelbar::Backend::Tests {

GameClient::GameClient(const QUrl& url) {
    // The id stays empty if opening fails or the sign-in reply has no "userId"; the constructor
    // itself reports neither.
    if (_client.Open(url)) {
        _id = _client.SignIn().value("userId", "");
    }
}

GameClient::CallResult GameClient::Call(const std::string& name, const Store::Json& params) {
    const auto reply = _client.Request("call", {{"name", name}, {"params", params}});
    CallResult result;
    result.ok = reply.value("ok", false);
    if (result.ok) {
        // The function's result travels as JSON text inside a string member, hence this second
        // parse.
        result.data = Store::Json::parse(reply["result"]["data"].get<std::string>());
    } else {
        const auto& error = reply["error"];
        result.code = error.value("code", "");
        result.functionCode = error.value("functionCode", "");
        result.message = error.value("message", "");
    }
    return result;
}

Store::Json GameClient::Get(const std::string& collection, const std::string& id) {
    const auto reply = _client.Request("get", {{"collection", collection}, {"docId", id}});
    return reply.value("ok", false) ? reply["result"]["data"] : Store::Json();
}

std::string GameClient::Outcome(const Store::Json& reply) {
    if (reply.value("ok", false)) {
        return "ok";
    }
    // Written on failure only, so after a later success it still holds the earlier message.
    _lastError = reply["error"].value("message", "");
    return reply["error"].value("code", "");
}

std::string GameClient::Update(const std::string& collection, const std::string& id,
                               const Store::Json& updates) {
    return Outcome(_client.Request(
        "update", {{"collection", collection}, {"docId", id}, {"updates", updates}}));
}

std::string GameClient::Set(const std::string& collection, const std::string& id,
                            const Store::Json& data) {
    return Outcome(
        _client.Request("set", {{"collection", collection}, {"docId", id}, {"data", data}}));
}

std::string GameClient::Delete(const std::string& collection, const std::string& id) {
    return Outcome(_client.Request("delete", {{"collection", collection}, {"docId", id}}));
}

std::optional<Store::Json> GameClient::AwaitDocument(
    const std::string& collection, const std::string& id,
    const std::function<bool(const Store::Json&)>& holds, int patienceMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        auto data = Get(collection, id);
        // The null check comes first so that the condition is never called for a missing or
        // unreadable document.
        if (!data.is_null() && holds(data)) {
            return data;
        }
        // The time is checked after the read, so the condition gets at least one try even with a
        // patience of 0.
        if (elapsed.elapsed() > patienceMs) {
            return std::nullopt;
        }
        _client.Idle(50);
    }
}

}  // namespace Zelbar::Backend::Tests
