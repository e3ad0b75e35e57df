/*
 * Stops the music, loads the solo match screen and gives its match and result controllers the same
 * rules and rating.
 */
#include "Match/Solo/ReadyForSoloMatchController.h"

#include "Common/Scenes/SceneManager.h"
#include "Common/SoundManager.h"

namespace Zelbar::Match::Solo {

bool ReadyForSoloMatchController::StartSoloMatchScene(int playerRating,
                                                      const SoloMatchRuleEntity& ruleEntity) {
    _playerRating = playerRating;
    _ruleEntity = ruleEntity;
    auto* scenes = Scenes();
    return scenes != nullptr && LoadSoloMatchScene(*scenes, playerRating, ruleEntity);
}

bool ReadyForSoloMatchController::LoadSoloMatchScene(Zelbar::Common::Scenes::SceneManager& scenes,
                                                     int playerRating,
                                                     const SoloMatchRuleEntity& ruleEntity) {
    // The music stops before loading begins, so it stays off even if the load fails.
    if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
        sound->StopBGM();
    }
    // Rules and rating are captured by value, so the callback does not rely on the caller's
    // objects, such as a result controller whose screen is being replaced.
    return scenes.LoadScene(
        SceneName, [playerRating, ruleEntity](const Zelbar::Common::Scenes::Scene& scene) {
            for (const auto& name : {MatchControllerName, ResultControllerName}) {
                auto* controller = scene.FindController<SceneController>(name);
                // A controller that was not found gives null here as well, so both cases end in
                // the log line. The load itself still goes on.
                if (auto* receiver = dynamic_cast<SoloRulesReceiver*>(controller)) {
                    receiver->SetSoloRules(ruleEntity, playerRating);
                } else {
                    qCritical("The solo match screen has no %s", qPrintable(name));
                }
            }
        });
}

}  // namespace Zelbar::Match::Solo
