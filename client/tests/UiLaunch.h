#pragma once

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "App/ClientApplication.h"
#include "Common/LanguageManager.h"

namespace Zelbar::Tests {

// A profile that is not the first launch: that one opens the tutorial instead of the title.
inline bool WriteReturningProfile(const QString& profileDir) {
    QFile preferences(profileDir + QStringLiteral("/preferences.ini"));
    if (!preferences.open(QIODevice::WriteOnly)) {
        return false;
    }
    return preferences.write("[General]\nIsFirstOpenApp=0\n") > 0;
}

// The start sequence of the screen now loaded; null outside the title scene.
inline QObject* StartControllerOf(const App::ClientApplication& client) {
    auto* root = client.Scenes()->CurrentRoot();
    return root ? root->findChild<QObject*>(QStringLiteral("StartController")) : nullptr;
}

// Waits until the start sequence has handed over to the title; says where it stopped if not.
inline bool WaitForTitle(const App::ClientApplication& client, int timeoutMs = 20000) {
    const auto stage = [&] {
        auto* start = StartControllerOf(client);
        return start ? start->property("stage").toString() : QString();
    };
    if (QTest::qWaitFor([&] { return stage() == u"Done"; }, timeoutMs)) {
        return true;
    }
    qWarning("The start sequence stopped at stage \"%s\"", qPrintable(stage()));
    return false;
}

// Opens the window, whose start sequence then runs; null when there is no window.
inline std::unique_ptr<App::ClientApplication> StartClient(App::ClientOptions options) {
    auto client = std::make_unique<App::ClientApplication>(std::move(options));
    if (!client->Start()) {
        qWarning("The window did not start");
        return nullptr;
    }
    return client;
}

// Opens the window and waits for the title; null when it did not get there.
inline std::unique_ptr<App::ClientApplication> LaunchToTitle(App::ClientOptions options) {
    auto client = StartClient(std::move(options));
    return client && WaitForTitle(*client) ? std::move(client) : nullptr;
}

// The app speaks that language (by its table name, "Arabic") until the guard goes, then English
// again; the screen loaded next takes it up.
[[nodiscard]] inline auto LanguageForTheCase(const QString& language) {
    Common::LanguageManager::Instance()->ChangeCurrentLanguage(language);
    return qScopeGuard([] {
        Common::LanguageManager::Instance()->ChangeCurrentLanguage(QStringLiteral("English"));
    });
}

}  // namespace Zelbar::Tests
