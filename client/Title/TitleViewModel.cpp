/*
 * Writes karma changes to the player's document and decides whether the news should open by
 * itself. A failed write is logged, reported and passed on to the views through ErrorMessage.
 */
#include "Title/TitleViewModel.h"

#include "Common/Analytics.h"
#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Title {

// The player is this object's own copy, but the preferences are kept by reference and must outlive
// it.
TitleViewModel::TitleViewModel(Common::Player::PlayerEntity player,
                               Common::UserPreferences& preferences, QObject* parent)
    : QObject(parent), _player(std::move(player)), _preferences(preferences) {}

void TitleViewModel::UpdatePlayersKarma(qint32 newKarma) {
    Common::DocumentStoreClient::Update(QStringLiteral("players"), _player.Id,
                                        {{QStringLiteral("karma"), newKarma}})
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            qCritical("The karma update failed: %s", error.what());
            Common::Analytics::ReportCrash(QStringLiteral("The karma update failed: ") +
                                           error.Message());
            //% "Connection failed."
            Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
            return false;
        });
}

bool TitleViewModel::NeedShowUpNews(const News::NewsItems& entities) const {
    if (entities.isEmpty()) {
        return false;
    }
    // Just the first item is compared, so the list must come newest first. The comparison is
    // strict: an item with exactly the stored time does not open the news again.
    return entities.first().updatedAt > _preferences.GetLastShowNewsTime();
}

}  // namespace Zelbar::Title
