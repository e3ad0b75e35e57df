#pragma once

#include "Common/Scenes/SceneController.h"
#include "Match/Solo/SoloMatchRuleEntity.h"

namespace Zelbar::Match::Solo {

// Taken by the controllers of the solo match screen that need the rules before they start.
class SoloRulesReceiver {
public:
    virtual ~SoloRulesReceiver() = default;
    virtual void SetSoloRules(const SoloMatchRuleEntity& ruleEntity, int playerRating) = 0;
};

// Opens the solo match screen and hands it the rules and the player's rating as it loads.
class ReadyForSoloMatchController : public Zelbar::Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ReadyForSoloMatchController is a base class")

public:
    static inline const QString SceneName = QStringLiteral("SoloMatchScene");
    static inline const QString MatchControllerName = QStringLiteral("SoloMatchController");
    static inline const QString ResultControllerName = QStringLiteral("MatchResultController");

    using SceneController::SceneController;

    // False when the screen could not be loaded.
    bool StartSoloMatchScene(int playerRating, const SoloMatchRuleEntity& ruleEntity);

    // The same hand-over for any caller holding the scene manager (the result screen's again).
    static bool LoadSoloMatchScene(Zelbar::Common::Scenes::SceneManager& scenes, int playerRating,
                                   const SoloMatchRuleEntity& ruleEntity);

protected:
    int _playerRating = 0;
    SoloMatchRuleEntity _ruleEntity;
};

}  // namespace Zelbar::Match::Solo
