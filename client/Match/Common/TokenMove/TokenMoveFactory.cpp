/*
 * Turns the stored name of a movement style into the object that builds its animations. Names are
 * compared exactly, so "teleport" in lower case is warned about and drawn as Normal.
 */
#include "Match/Common/TokenMove/TokenMoveFactory.h"

#include "Common/Services.h"
#include "Common/SoundManager.h"
#include "Match/Common/TokenMove/Normal.h"
#include "Match/Common/TokenMove/Teleport.h"

namespace Zelbar::Match::Common::TokenMove {

QString GetDescription(TokenMoveType type) {
    return type == TokenMoveType::Teleport ? QStringLiteral("Teleport") : QStringLiteral("Normal");
}

std::unique_ptr<ITokenMovable> TokenMoveFactory::MakeMoveClass(
    const std::optional<std::string>& type, std::function<void()> playSound) {
    const auto name = QString::fromStdString(type.value_or(std::string()));
    if (name == GetDescription(TokenMoveType::Teleport)) {
        if (!playSound) {
            // The sound manager is looked up each time the sound is due, not when the style is
            // made; without one the teleport is silent.
            playSound = [] {
                if (auto* services = ::Zelbar::Common::Services::Current();
                    services && services->Sound()) {
                    services->Sound()->PlaySE(::Zelbar::Common::SoundManager::SEType::Teleport);
                }
            };
        }
        return std::make_unique<Teleport>(std::move(playSound));
    }
    // A missing or empty name is an ordinary case and gets no warning.
    if (!name.isEmpty() && name != GetDescription(TokenMoveType::Normal)) {
        qWarning("Unknown token move type %s, drawn as Normal", qPrintable(name));
    }
    return std::make_unique<Normal>();
}

}  // namespace Zelbar::Match::Common::TokenMove
