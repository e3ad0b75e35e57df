#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "Learning/MlpPolicy.h"
#include "Match/MatchViewModelable.h"
#include "Match/Solo/AIs/AIable.h"
#include "Match/Solo/SoloMatchRuleEntity.h"

namespace Zelbar::Learning {
class ZelbarAgent;
}

namespace Zelbar::Match::Solo {

class SoloMatchModel;

// A match against the computer on the device: makes the match from the chosen rules, applies
// both sides' moves through the core's rules, paces the computer to at least a second a move,
// ends the match on time-up or retirement and hands a finished match to the backend.
class SoloMatchViewModel : public MatchViewModelable {
    Q_OBJECT

public:
    static constexpr int InitialOpponentTimeLeft = 999;
    static constexpr int ComputerPaceMilliseconds = 1000;
    // An opponent that has not answered by then has its turn played by the Easy rules.
    static constexpr int DefaultDecisionTimeoutMilliseconds = 30000;
    static inline const QString BotNameSuffix = QStringLiteral(" Zelbar Bot");

    SoloMatchViewModel(const QString& playerId, const QString& playerName, int playerRating,
                       const QString& tokenMoveType, SoloMatchModel* model,
                       QObject* parent = nullptr);
    ~SoloMatchViewModel() override;

    // Throws InvalidOperationError for an unknown difficulty, or "Normal" without an agent.
    void MakeMatch(const SoloMatchRuleEntity& ruleEntity, Learning::ZelbarAgent* agent,
                   std::shared_ptr<const Learning::MlpPolicy> valueNetwork = nullptr);
    void BehaveAI();
    void MakeDecision();

    void UpdateToken(TokenEntity tokenEntityFrom, TokenEntity tokenEntityTo, bool opponentCanMove,
                     float timeLeft) override;
    void UpdateForTimeUp() override;
    void Retire() override;

    // Ends every subscription, a pending computer move included.
    void ClearSubscriptions();

    const std::string& CpuId() const { return _cpuId; }
    AIs::AIable* AI() const { return _ai.get(); }
    bool IsComputerThinking() const { return _turn.has_value(); }
    // Reproducible matches: the first-mover draw and the opponents' choices.
    void Seed(std::uint64_t seed);
    void SetDecisionTimeout(int milliseconds) { _decisionTimeoutMilliseconds = milliseconds; }

private:
    struct ComputerTurn {
        int serial = 0;
        bool paced = false;
        std::optional<AIs::BehaviorResult> behavior;
    };

    void OnBehavior(int serial, const AIs::BehaviorResult& behavior);
    void OnPaced(int serial);
    void TryFinishComputerTurn();
    AIs::AIBehaviorEntity ResolveComputerMove(const AIs::BehaviorResult& behavior);
    std::optional<AIs::AIBehaviorEntity> AsLegal(const AIs::BehaviorResult& behavior) const;
    void MoveToken(const TokenPtr& from, const TokenPtr& to, bool opponentCanMove, float timeLeft);
    void EmitResult(const std::optional<QString>& reason);
    void SaveMatch();
    MatchPlayerEntity MakePlayer(bool isLocal, bool isFirst) const;

    std::string _cpuId;
    QString _cpuName;
    QString _myName;
    QString _tokenMoveType;
    int _myRating = 0;
    SoloMatchRuleEntity _ruleEntity;
    std::unique_ptr<AIs::AIable> _ai;
    std::unique_ptr<AIs::AIable> _fallback;  // plays a turn the opponent could not
    QPointer<SoloMatchModel> _model;
    std::mt19937_64 _random;
    std::uint64_t _seed = 0;
    bool _seeded = false;

    // The computer turn under way, if any; a new turn or a clear changes the serial, so late
    // deliveries of an abandoned turn are ignored.
    std::optional<ComputerTurn> _turn;
    int _turnSerial = 0;
    // Read by the opponent's worker when it delivers; written here only while it is idle.
    std::atomic<int> _armedSerial = 0;
    QTimer _paceTimer;
    QTimer _decisionTimer;
    int _decisionTimeoutMilliseconds = DefaultDecisionTimeoutMilliseconds;
};

}  // namespace Zelbar::Match::Solo
