/*
 * Loads a policy model into a runtime and builds the agent on top of it. A failure to open or
 * parse the file leaves the constructor as an exception.
 */
#include "Match/Solo/PolicyAgentHost.h"

#include <QFile>
#include <sstream>
#include <stdexcept>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpModelFile.h"
#include "Learning/MlpPolicy.h"
#include "Learning/ZelbarAgent.h"

namespace Zelbar::Match::Solo {

namespace {
Learning::MlpPolicy ReadPolicy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot open the policy model " + path.toStdString());
    }
    const QByteArray bytes = file.readAll();
    // The explicit size keeps zero bytes in the binary data, which a plain C string would end at.
    std::istringstream in(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return Learning::MlpPolicy::ForGame(Learning::MlpModelFile::Read(in));
}
}  // namespace

PolicyAgentHost::PolicyAgentHost(const QString& modelPath)
    : _runtime(std::make_unique<Learning::AgentRuntime>(
          std::make_shared<Learning::MlpPolicy>(ReadPolicy(modelPath)))),
      _agent(std::make_unique<Learning::ZelbarAgent>(_runtime.get())) {}

// Defined here because unique_ptr needs the complete types, which the header only
// forward-declares.
PolicyAgentHost::~PolicyAgentHost() = default;

void PolicyAgentHost::Step() {
    _runtime->Step();
}

}  // namespace Zelbar::Match::Solo
