#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "Common/GoogleSignIn.h"
#include "Learning/LearningSettings.h"

namespace Zelbar::App {

// Command-line and environment settings of the client.
struct ClientOptions {
    QUrl backendUrl;     // --backend URL, or ZELBAR_BACKEND_URL, or the local backend
    QString profileDir;  // --profile DIR: preferences and sign-in kept there (tests, demos)
    // --oauth-authorize-url, --oauth-token-url, --oauth-client-id, else the environment
    Common::GoogleSignIn::Settings googleSignIn = Common::GoogleSignIn::Settings::FromEnvironment();
    Learning::LearningSettings learning;  // --training and its settings

    static ClientOptions Parse(const QStringList& arguments);
};

}  // namespace Zelbar::App
