/*
 * Turns bus messages and taps into the state the news panel shows. List messages replace a whole
 * list and reset its selection, while open messages go through the same Open and tap methods the
 * panel can call. State changes are announced through the single Changed signal, after which the
 * rows are built anew from the stored items. The subscriptions made in Start capture this object
 * and last until OnDisable.
 */
#include "Title/News/NewsController.h"

#include <QTimer>

#include "Common/CloudStorageClient.h"
#include "Common/LanguageManager.h"
#include "Common/MessageBus.h"
#include "Common/Navigation/Navigation.h"
#include "Common/SoundManager.h"
#include "Title/News/NewsMessages.h"

namespace Zelbar::Title::News {

using Common::Navigation::Navigation;

void NewsController::Start() {
    auto& bus = Common::MessageBus::Default();
    _disposables.Add(bus.Subscribe<UpdatesMessage>([this](const UpdatesMessage& message) {
        _updates = message.items;
        // A new list selects its first row; -1 means that there is nothing to select.
        _selectedUpdate = _updates.isEmpty() ? -1 : 0;
        Q_EMIT Changed();
    }));
    _disposables.Add(bus.Subscribe<NoticesMessage>([this](const NoticesMessage& message) {
        _notices = message.items;
        _selectedNotice = _notices.isEmpty() ? -1 : 0;
        Q_EMIT Changed();
    }));
    _disposables.Add(bus.Subscribe<OpenUpdatesMessage>([this](const OpenUpdatesMessage&) {
        Open();
        OnTapUpdates();
    }));
    _disposables.Add(bus.Subscribe<OpenNoticesMessage>([this](const OpenNoticesMessage&) {
        Open();
        // The notices tab follows half a second after the opening. The timer is bound to this
        // object, so it does not fire after destruction.
        QTimer::singleShot(500, this, &NewsController::OnTapNotices);
    }));
}

void NewsController::OnDisable() {
    _disposables.Dispose();
}

void NewsController::Open() {
    ++_openCount;
    Navigation::Instance().SubmitEvent(Navigation::TitleOpenNews);
    Q_EMIT Changed();
}

void NewsController::Close() {
    Navigation::Instance().SubmitEvent(Navigation::CloseView);
}

void NewsController::OnTapUpdates() {
    if (auto* sound = Common::SoundManager::Instance()) {
        sound->PlaySE(Common::SoundManager::SEType::ClickButton);
    }
    _showingNotices = false;
    Q_EMIT Changed();
}

void NewsController::OnTapNotices() {
    if (auto* sound = Common::SoundManager::Instance()) {
        sound->PlaySE(Common::SoundManager::SEType::ClickButton);
    }
    _showingNotices = true;
    Q_EMIT Changed();
}

// A row outside the current list is ignored and the selection stays.
void NewsController::SelectUpdate(int row) {
    if (row >= 0 && row < _updates.size()) {
        _selectedUpdate = row;
        Q_EMIT Changed();
    }
}

void NewsController::SelectNotice(int row) {
    if (row >= 0 && row < _notices.size()) {
        _selectedNotice = row;
        Q_EMIT Changed();
    }
}

// Without a language manager the texts are looked up in English.
QVariantList NewsController::Rows(const NewsItems& items, bool withPicture) const {
    auto* language = Common::LanguageManager::Instance();
    const auto locale = language ? language->CurrentLocale() : QStringLiteral("en");
    QVariantList rows;
    for (const auto& item : items) {
        // The day is taken in UTC, so players in different time zones see the same date.
        QVariantMap row{
            {QStringLiteral("date"), item.updatedAt.toUTC().toString(QStringLiteral("MM/dd"))},
            {QStringLiteral("title"), NewsItemEntity::TextFor(item.title, locale)},
            {QStringLiteral("body"), NewsItemEntity::TextFor(item.body, locale)}};
        // The key is left out when there is no picture, so a view must expect it to be missing.
        if (withPicture && !item.imagePath.isEmpty()) {
            row.insert(QStringLiteral("image"),
                       Common::CloudStorageClient::GetPublicUri(item.imagePath));
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace Zelbar::Title::News
