/*
 * Plays the sound of a result, counts wins for the store-review prompt, and shares a picture of
 * the window. Start has to run first: it creates the review manager that the win count and the
 * prompt depend on, and asks the backend for the store page. That answer arrives later, and until
 * then the store URL stays empty. Sharing and the prompt reach the platform through the current
 * Services and do nothing there when it is absent.
 */
#include "Match/Result/ResultBaseController.h"

#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>

#include "Common/AppVersionEntity.h"
#include "Common/Backend/BackendError.h"
#include "Common/RemoteConfigClient.h"
#include "Common/Services.h"
#include "Common/SoundManager.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Match::Result {

using Zelbar::Common::SoundManager;

void ResultBaseController::Start() {
    _storeReviewManager = std::make_unique<Zelbar::Common::StoreReview::StoreReviewManager>(
        Zelbar::Common::UserPreferences::Instance());
    // The store page is the one the update alert opens: the backend's "app_version".
    QPointer<ResultBaseController> self(this);
    // The reply is asynchronous. Passing this as context ties the continuation to this object's
    // thread and lifetime.
    Zelbar::Common::RemoteConfigClient::FetchParam<Zelbar::Common::AppVersionEntity>(
        QStringLiteral("app_version"))
        .then(this,
              [self](const Zelbar::Common::AppVersionEntity& version) {
                  if (self) {
                      self->_storeUrl = version.StoreUrl;
                  }
              })
        .onFailed(this, [](const Zelbar::Common::Backend::BackendError& error) {
            // Not knowing the page is tolerated: the URL keeps its empty value and the prompt can
            // still be shown.
            qInfo("The store page is not known: %s", qPrintable(error.Message()));
        });
}

void ResultBaseController::PlaySound(const MatchResultMessage& message) {
    auto* sound = SoundManager::Instance();
    if (sound == nullptr) {
        return;
    }
    // Repetition is tested first, so a draw plays the draw sound whatever IsWin holds.
    if (message.IsRepetition) {
        sound->PlaySE(SoundManager::SEType::Draw);
    } else if (message.IsWin) {
        sound->PlaySE(message.IsPerfectGame ? SoundManager::SEType::PerfectGame
                                            : SoundManager::SEType::Win);
    } else {
        sound->PlaySE(SoundManager::SEType::Lose);
    }
}

void ResultBaseController::UpdateStoreReviewEntity(const MatchResultMessage& message) {
    // A repetition does not count as a win, in line with the order of tests in PlaySound.
    if (message.IsWin && !message.IsRepetition && _storeReviewManager) {
        _storeReviewManager->IncrementWinCount();
    }
}

QString ResultBaseController::SharedImagePath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') +
           SharedImageName;
}

void ResultBaseController::Share() {
    auto* window = _captureItem ? _captureItem->window() : nullptr;
    if (window == nullptr) {
        return;
    }
    // RGB888 has no alpha channel, so the saved picture is opaque. A failed grab gives a null
    // image, which stays null through the conversion and is caught before saving.
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB888);
    const QString path = SharedImagePath();
    // The cache folder may not exist yet, and QImage::save does not create folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.isNull() || !image.save(path, "PNG")) {
        qWarning("The screenshot could not be saved to %s", qPrintable(path));
        return;  // not reported to the player
    }
    auto* services = Zelbar::Common::Services::Current();
    if (services != nullptr && services->GetPlatform() != nullptr) {
        //% "I played Zelbar!"
        const auto notice = services->GetPlatform()->Share(path, image, qtTrId("Match/ShareText"));
        // A non-empty return from the platform is text for the player; an empty one shows nothing.
        if (!notice.isEmpty() && _alertPanel) {
            auto* panel = _alertPanel.data();
            _alertPanel->SetTitleBodyActions(
                std::nullopt, notice,
                Zelbar::Common::UI::AlertAction{qtTrId("Common/OK"), [panel] { panel->Hide(); }});
            _alertPanel->Show();
        }
    }
}

void ResultBaseController::ShowStoreReviewAlert() {
    if (!_alertPanel || !_storeReviewManager) {
        return;
    }
    // The URL is copied when the prompt opens, so a later backend reply does not affect this
    // prompt. Services is looked up when the callback runs, and without a platform the callback
    // returns false.
    _storeReviewManager->ShowPrompt(*_alertPanel, [storeUrl = _storeUrl] {
        auto* services = Zelbar::Common::Services::Current();
        return services != nullptr && services->GetPlatform() != nullptr &&
               services->GetPlatform()->RequestStoreReview(storeUrl);
    });
}

}  // namespace Zelbar::Match::Result
