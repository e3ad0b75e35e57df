/*
 * Loads the neural networks behind the Normal and Hard opponents and steps the runtime that serves
 * them. ForOpponent is the entry point: it builds a host from the policy model, adds the value
 * network for Hard, and turns load failures into a lower difficulty instead of an exception.
 */
#include "Match/Solo/PolicyAgentHost.h"

#include <QFile>
#include <QtGlobal>
#include <sstream>
#include <stdexcept>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpModelFile.h"
#include "Learning/MlpPolicy.h"
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Match::Solo {

namespace {
std::istringstream ReadBytes(const QString& path, const char* what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("Cannot open the ") + what + " " + path.toStdString());
    }
    const QByteArray bytes = file.readAll();
    // The size is passed explicitly, so zero bytes inside the binary model do not cut the string
    // short.
    return std::istringstream(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Learning::MlpPolicy ReadPolicy(const QString& path) {
    auto in = ReadBytes(path, "policy model");
    return Learning::MlpPolicy::ForGame(Learning::MlpModelFile::Read(in));
}
}  // namespace

// The agent keeps to the runtime's raw pointer, so the runtime is declared first: it is built
// before the agent and destroyed after it.
PolicyAgentHost::PolicyAgentHost(const QString& modelPath)
    : _runtime(std::make_unique<Learning::AgentRuntime>(
          std::make_shared<Learning::MlpPolicy>(ReadPolicy(modelPath)))),
      _agent(std::make_unique<Learning::ZelbarAgent>(_runtime.get())) {}

// Defined here because the header only forward-declares the types, and unique_ptr needs them
// complete to delete them.
PolicyAgentHost::~PolicyAgentHost() = default;

std::unique_ptr<PolicyAgentHost> PolicyAgentHost::ForOpponent(QString& difficulty,
                                                              const QString& valueModelPath) {
    if (difficulty != u"Normal" && difficulty != u"Hard") {
        return nullptr;
    }
    std::unique_ptr<PolicyAgentHost> host;
    try {
        host = std::make_unique<PolicyAgentHost>();
    } catch (const std::exception& error) {
        qCritical("The policy of the %s opponent could not be loaded: %s",
                  qUtf8Printable(difficulty), error.what());
        // Without the policy neither level has a host, so a Hard request also leaves as Normal
        // with null.
        difficulty = QStringLiteral("Normal");
        return nullptr;
    }
    if (difficulty == u"Hard") {
        try {
            host->LoadValueNetwork(valueModelPath);
        } catch (const std::exception& error) {
            qCritical("Hard's value network could not be loaded, Normal plays instead: %s",
                      error.what());
            // The host is still returned: its policy loaded, and _value stays null because it is
            // assigned only after a successful read.
            difficulty = QStringLiteral("Normal");
        }
    }
    return host;
}

void PolicyAgentHost::LoadValueNetwork(const QString& path) {
    auto in = ReadBytes(path, "value network");
    _value = std::make_shared<const Learning::MlpPolicy>(
        Learning::MlpModelFile::ReadValueNetwork(in, path.toStdString()));
}

void PolicyAgentHost::Step() {
    _runtime->Step();
}

}  // namespace Zelbar::Match::Solo
