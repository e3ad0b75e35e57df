#pragma once

#include <QString>
#include <memory>

namespace Zelbar::Learning {
class AgentRuntime;
class ZelbarAgent;
}  // namespace Zelbar::Learning

namespace Zelbar::Match::Solo {

// The policy-network agent the Normal opponent plays through, with the runtime that serves its
// decisions on the fixed step. The model is the one bundled with the client.
class PolicyAgentHost {
public:
    static inline const QString BundledModel = QStringLiteral(":/Zelbar/models/normal.zmlp");

    // Throws when the model cannot be read; the caller then plays without the network.
    explicit PolicyAgentHost(const QString& modelPath = BundledModel);
    ~PolicyAgentHost();
    PolicyAgentHost(const PolicyAgentHost&) = delete;
    PolicyAgentHost& operator=(const PolicyAgentHost&) = delete;

    Learning::ZelbarAgent* Agent() const { return _agent.get(); }
    // Serves the decisions asked for since the last step.
    void Step();

private:
    std::unique_ptr<Learning::AgentRuntime> _runtime;
    std::unique_ptr<Learning::ZelbarAgent> _agent;
};

}  // namespace Zelbar::Match::Solo
