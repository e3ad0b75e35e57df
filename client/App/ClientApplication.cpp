/*
 * Brings the client up in a fixed order: CreateServices sets up storage paths and sign-in settings
 * and then builds the services, after which Start loads the main window from the QML engine and
 * puts a scene manager on its host item. The order matters because the QML side reaches into the
 * services, and the paths must be set before the objects that read them exist. Teardown runs the
 * other way, scenes first. ConfigureIdentity stands apart as a static step that needs no
 * ClientApplication object.
 */
#include "App/ClientApplication.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "Common/Authenticator.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/QtSoundSources.h"
#include "Common/UserPreferences.h"
#include "Match/Replay/ReplayModel.h"

namespace Zelbar::App {

namespace {
// The rounded square spans 8 to 120 of 128 pixels. The 6-pixel pen reaches 3 pixels past that
// edge, so 5 stay clear on each side and nothing is clipped.
QIcon MakeIcon() {
    // A die face: drawn rather than shipped, so the icon needs no image plugin.
    QPixmap pixmap(128, 128);
    // A new pixmap holds undefined pixels, so without this the corners outside the rounded square
    // could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 177, 0));
    painter.setPen(QPen(QColor(35, 24, 21), 6));
    painter.drawRoundedRect(8, 8, 112, 112, 22, 22);
    painter.setBrush(QColor(35, 24, 21));
    // The pips sit 24 pixels apart on both axes around the centre (64, 64). The pen is still
    // active, so each one has a radius of 10 + 3 = 13.
    for (const auto& pip : {QPoint(40, 40), QPoint(64, 64), QPoint(88, 88)}) {
        painter.drawEllipse(pip, 10, 10);
    }
    return QIcon(pixmap);
}
}  // namespace

// Needs a constructed QGuiApplication, because MakeIcon paints on a QPixmap. It also has to run
// before ClientOptions::Parse, whose --version option prints the name and version set here.
void ClientApplication::ConfigureIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Zelbar"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelbar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELBAR_CLIENT_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelbar"));
    QGuiApplication::setWindowIcon(MakeIcon());
}

ClientApplication::ClientApplication(ClientOptions options, QObject* parent)
    : QObject(parent), _options(std::move(options)) {}

ClientApplication::~ClientApplication() {
    // Screens go before the services their controllers use.
    _scenes.reset();
    // The engine is a member and outlives this body. It is destroyed next, and _services after it,
    // by the reverse order of declaration.
    _engine.clearComponentCache();
}

void ClientApplication::CreateServices() {
    // An empty profileDir leaves the default locations alone. With "/tmp/a" the token lands in
    // "/tmp/a/auth-token", so clients given different folders keep separate players.
    if (!_options.profileDir.isEmpty()) {
        QDir().mkpath(_options.profileDir);
        Common::UserPreferences::SetSettingsFilePath(_options.profileDir +
                                                     QStringLiteral("/preferences.ini"));
        Common::Authenticator::SetTokenFilePath(_options.profileDir +
                                                QStringLiteral("/auth-token"));
        Match::Replay::ReplayModel::SetFullPath(_options.profileDir);
    }
    // Authenticator::Singleton reads these settings and the token path once, on its first use, so
    // both are set before any service is built.
    Common::Authenticator::SetGoogleSignInSettings(_options.googleSignIn);
    _services = std::make_unique<Common::Services>(
        Common::Services::MakeParts(Common::UserPreferences::Instance(), _options.backendUrl,
                                    std::make_unique<Common::QtSoundSources>()));
}

// Returns false when there is no usable window or the first scene does not load. After a window
// failure Scenes() stays null.
bool ClientApplication::Start() {
    CreateServices();
    _engine.addImportPath(QStringLiteral("qrc:/"));
    _engine.load(QUrl(QStringLiteral("qrc:/Zelbar/qml/Main.qml")));
    const auto roots = _engine.rootObjects();
    // A failed load leaves the list of roots empty, and a root that is not a window casts to null.
    // Both cases, like a missing "sceneHost" item, end in the single host check below.
    _window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    auto* host = _window ? _window->findChild<QQuickItem*>(QStringLiteral("sceneHost")) : nullptr;
    if (host == nullptr) {
        qCritical("The main window could not be created");
        return false;
    }
    _scenes = std::make_unique<Common::Scenes::SceneManager>(_engine, *host);
    return _scenes->LoadScene(QStringLiteral("TitleScene"));
}

}  // namespace Zelbar::App
