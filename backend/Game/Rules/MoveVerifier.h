#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// Accepts a move write only when it is the mover's turn in a started, undecided match and the
// written fields are exactly what one legal move makes by the core's rules, as the core's
// online update writes it.
class MoveVerifier {
public:
    // How much larger than the core's own update a move may leave the document, measured with
    // numbers by value (a client may write 59.29999923706055 for 59.3 in every record it
    // sends again): never room for padding.
    static constexpr std::size_t SizeSlackBytes = 256;

    // mostLeft: the server clock's bound on the mover's time (MoveTimeRule).
    static std::optional<Access::Denial> Check(const std::string& mover, const Store::Json& before,
                                               const Store::Json& after,
                                               std::optional<double> mostLeft);

private:
    static std::optional<Access::Denial> CheckMayMove(const std::string& mover,
                                                      const Store::Json& before);
    static bool BothReady(const Store::Json& before);
    static std::optional<Access::Denial> CheckPlayed(const std::string& mover,
                                                     const Store::Json& before,
                                                     const Store::Json& after);
    static std::optional<Access::Denial> CompareWith(const std::string& mover,
                                                     const Store::Json& expected,
                                                     const Store::Json& after);
    static std::optional<Access::Denial> CheckSize(const Store::Json& expected,
                                                   const Store::Json& after);
};

}  // namespace Zelbar::Backend::Game::Rules
