/*
 * Gives the backend tests a shared server, connections to it, and small helpers that build request
 * bodies and reduce replies to a code. The server must be up before Connect, and its stored data
 * lasts from test to test within a suite.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "BackendProcess.h"
#include "ProtocolClient.h"

namespace Zelbar::Backend::Tests {

// One real server per test suite; each test opens its own connections.
class BackendTest : public testing::Test {
protected:
    static void SetUpTestSuite() { StartServer(Store::Json::object()); }
    static void TearDownTestSuite() { server.reset(); }

    static void StartServer(const Store::Json& settings) {
        server = std::make_unique<BackendProcess>(settings);
        ASSERT_TRUE(server->Start());
    }

    static std::unique_ptr<ProtocolClient> Connect(bool signIn = true) {
        auto client = std::make_unique<ProtocolClient>();
        // EXPECT is used because ASSERT needs a function returning void; the client is returned
        // even if opening failed.
        EXPECT_TRUE(client->Open(server->WebSocketUrl()));
        if (signIn) {
            client->SignIn();
        }
        return client;
    }

    static std::string ErrorCode(const Store::Json& reply) {
        // A reply without an "ok" member counts as a success; only a false one is searched for its
        // error code.
        return reply.value("ok", true) ? std::string("ok")
                                       : reply["error"]["code"].get<std::string>();
    }

    static Store::Json Key(const std::string& collection, const std::string& id) {
        return {{"collection", collection}, {"docId", id}};
    }

    static Store::Json With(Store::Json body, const char* name, Store::Json value) {
        body[name] = std::move(value);
        return body;
    }

    static inline std::unique_ptr<BackendProcess> server;
};

}  // namespace Zelbar::Backend::Tests
