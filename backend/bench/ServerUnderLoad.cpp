#include "ServerUnderLoad.h"

namespace Zelbar::Backend::Bench {

ServerUnderLoad::ServerUnderLoad(QString executable, QByteArray settings)
    : _launcher(std::move(executable)) {
    _launcher.SetSettings(std::move(settings));
}

QUrl ServerUnderLoad::Start() {
    return _launcher.Start() ? _launcher.Url() : QUrl();
}

}  // namespace Zelbar::Backend::Bench
