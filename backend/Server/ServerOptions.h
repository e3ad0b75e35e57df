#pragma once

#include <QStringList>
#include <optional>

#include "Server/Settings.h"

namespace Zelbar::Backend::Server {

// Reads the command line and the optional JSON settings file (--config) into Settings.
class ServerOptions {
public:
    // nullopt after printing the reason when the arguments are unusable.
    static std::optional<Settings> Parse(const QStringList& arguments);

private:
    static bool ReadConfigFile(const QString& path, Settings& settings);
    static bool ParseListen(const QString& text, Settings& settings);
};

}  // namespace Zelbar::Backend::Server
