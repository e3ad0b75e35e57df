#pragma once

#include <QTimer>

#include "Common/Streams/DisposalGroup.h"
#include "Match/Result/ResultBaseController.h"
#include "Match/Solo/ReadyForSoloMatchController.h"

namespace Zelbar::Match::Solo {

// The result panel of a solo match: the first result message fills it; after 1.5 s it offers
// sharing, the title screen and another match with the same rules.
class SoloMatchResultController : public Result::ResultBaseController, public SoloRulesReceiver {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int RevealMilliseconds = 1500;

    explicit SoloMatchResultController(QObject* parent = nullptr);

    void SetSoloRules(const SoloMatchRuleEntity& ruleEntity, int playerRating) override;
    void Start() override;
    void OnDisable() override;
    void ShowAllContents() override;

    Q_INVOKABLE void TapTitle();
    Q_INVOKABLE void TapAgain();
    void Again();

    const SoloMatchRuleEntity& Rule() const { return _rule; }
    bool HasResult() const { return _hasResult; }

private:
    void OnResult(const MatchResultMessage& message);

    SoloMatchRuleEntity _rule;
    int _playerRating = 0;
    bool _hasResult = false;
    QTimer _revealTimer;
    Zelbar::Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Match::Solo
