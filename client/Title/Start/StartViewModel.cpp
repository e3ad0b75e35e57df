#include "Title/Start/StartViewModel.h"

#include "Common/Analytics.h"
#include "Common/Authenticator.h"

namespace Zelbar::Title::Start {

StartViewModel::StartViewModel(QObject* parent) : QObject(parent) {}

void StartViewModel::LogIn() {
    auto& authenticator = Common::Authenticator::Singleton();
    if (const auto userId = authenticator.GetUserId(); !userId.isEmpty()) {
        Q_EMIT LoggedIn(userId);
        return;
    }
    _disposables.Dispose();
    _disposables.Add(
        QObject::connect(&authenticator, &Common::Authenticator::CurrentUserChanged, this,
                         [this](const Common::AuthUser& user) {
                             if (!user.UserId.isEmpty()) {
                                 _disposables.Dispose();  // only the first user continues
                                 Q_EMIT LoggedIn(user.UserId);
                             }
                         }));
    _disposables.Add(QObject::connect(&authenticator, &Common::Authenticator::SignInFailed, this,
                                      [this](const QString& message) {
                                          _disposables.Dispose();
                                          Common::Analytics::ReportCrash(message);
                                          //% "Connection failed."
                                          Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
                                      }));
    authenticator.CheckLogin();
}

}  // namespace Zelbar::Title::Start
