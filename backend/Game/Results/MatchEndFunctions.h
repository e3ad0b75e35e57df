#pragma once

#include "Functions/FunctionRegistry.h"
#include "Game/Results/MatchCloser.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// "v1_matchTimeUp" and "v1_matchRetire": a player of an open match concedes it to the other
// player ("winner"), and the match is closed at once. A call sent again after its answer was
// lost, or a time-up the server's clock has already decided the same way, gets the same answer.
class MatchEndFunctions {
public:
    MatchEndFunctions(Store::DocumentStore& store, MatchCloser& closer)
        : _store(store), _closer(closer) {}

    void RegisterInto(Functions::FunctionRegistry& functions);

private:
    enum class Ending { TimeUp, Retirement };

    Functions::FunctionResult Concede(const Functions::Caller& caller,
                                      const Store::Json& parameters, Ending ending);
    static bool AlreadyEndedSo(const Store::Json& match, const std::string& callerId,
                               const std::string& winner, Ending ending);
    static Functions::FunctionResult Answer(Ending ending);

    Store::DocumentStore& _store;
    MatchCloser& _closer;
};

}  // namespace Zelbar::Backend::Game::Results
