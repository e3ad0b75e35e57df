#pragma once

#include <QString>
#include <memory>

namespace Zelbar::Learning {
class AgentRuntime;
class MlpPolicy;
class ZelbarAgent;
}  // namespace Zelbar::Learning

namespace Zelbar::Match::Solo {

// The policy-network agent the Normal and Hard opponents play through, with the runtime that
// serves its decisions on the fixed step, and Hard's value network. The models are the ones
// bundled with the client.
class PolicyAgentHost {
public:
    static inline const QString BundledModel = QStringLiteral(":/Zelbar/models/normal.zmlp");
    static inline const QString BundledValueModel =
        QStringLiteral(":/Zelbar/models/hard-value.zmlp");

    // Throws when the model cannot be read; the caller then plays without the network.
    explicit PolicyAgentHost(const QString& modelPath = BundledModel);
    // The host an opponent of the difficulty plays through, or null when it needs none. A Hard
    // whose value network is refused, or whose policy is, becomes Normal (difficulty is set so;
    // a Normal without its policy then plays by the Easy rules).
    static std::unique_ptr<PolicyAgentHost> ForOpponent(
        QString& difficulty, const QString& valueModelPath = BundledValueModel);
    ~PolicyAgentHost();
    PolicyAgentHost(const PolicyAgentHost&) = delete;
    PolicyAgentHost& operator=(const PolicyAgentHost&) = delete;

    Learning::ZelbarAgent* Agent() const { return _agent.get(); }
    // Reads Hard's value network; throws when it cannot be read or is refused (ModelFormatError
    // naming the file).
    void LoadValueNetwork(const QString& path = BundledValueModel);
    const std::shared_ptr<const Learning::MlpPolicy>& ValueNetwork() const { return _value; }
    // Serves the decisions asked for since the last step.
    void Step();

private:
    std::unique_ptr<Learning::AgentRuntime> _runtime;
    std::unique_ptr<Learning::ZelbarAgent> _agent;
    std::shared_ptr<const Learning::MlpPolicy> _value;
};

}  // namespace Zelbar::Match::Solo
