/*
 * Fetches the address of a web page from the remote configuration when a StartMessage arrives, and
 * opens it in the browser on request. Start only subscribes; the answer to the fetch goes through
 * PageOf into _url. Changed then makes QML read the available property again, which is true while
 * _url holds an address.
 */
#include "Title/SocialMediaController.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include "Common/MessageBus.h"
#include "Common/RemoteConfigClient.h"
#include "Common/SoundManager.h"
#include "Title/Start/StartMessage.h"

namespace Zelbar::Title {

void SocialMediaController::Start() {
    // Asked once the start-up has its connection and the title shows.
    _disposables.Add(Common::MessageBus::Default().Subscribe<Start::StartMessage>(
        [this](const Start::StartMessage&) {
            QPointer<SocialMediaController> self(this);
            Common::RemoteConfigClient::FetchParamObject(ParameterKey)
                .then(this,
                      [self](const QJsonObject& parameter) {
                          if (self) {
                              self->_url = PageOf(parameter);
                              Q_EMIT self->Changed();
                          }
                      })
                .onFailed(this, [](const Common::Backend::BackendError&) {
                    // No page set: the button stays hidden.
                });
        }));
}

void SocialMediaController::OnDisable() {
    _disposables.Dispose();
}

QString SocialMediaController::PageOf(const QJsonObject& parameter) {
    const QUrl url(parameter.value(QStringLiteral("Url")).toString(), QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == u"https" || url.scheme() == u"http");
    return web ? url.toString() : QString();
}

void SocialMediaController::Open() const {
    if (_url.isEmpty()) {
        return;
    }
    if (auto* sound = Common::SoundManager::Instance()) {
        sound->PlaySE(Common::SoundManager::SEType::ClickButton);
    }
    QDesktopServices::openUrl(QUrl(_url));
}

}  // namespace Zelbar::Title
