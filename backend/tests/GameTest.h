#pragma once

#include <memory>

#include "BackendTest.h"
#include "GameClient.h"

namespace Zelbar::Backend::Tests {

// A real server per suite, started with the suite's game settings (short timings for tests).
class GameTest : public BackendTest {
protected:
    static void StartGame(const Store::Json& gameSettings) {
        StartServer({{"game", gameSettings}});
    }

    static std::unique_ptr<GameClient> Player() {
        return std::make_unique<GameClient>(server->WebSocketUrl());
    }
};

}  // namespace Zelbar::Backend::Tests
