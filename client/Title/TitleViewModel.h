#pragma once

#include <QObject>

#include "Common/Player/PlayerEntity.h"
#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Common {
class UserPreferences;
}

namespace Zelbar::Title {

// The title screen's state beyond its views: the player and the decisions of one visit.
class TitleViewModel : public QObject {
    Q_OBJECT

public:
    TitleViewModel(Common::Player::PlayerEntity player, Common::UserPreferences& preferences,
                   QObject* parent = nullptr);

    const Common::Player::PlayerEntity& Player() const { return _player; }
    void UpdatePlayersKarma(qint32 newKarma);
    // Whether the newest item is later than the last automatic opening of the news.
    bool NeedShowUpNews(const News::NewsItems& entities) const;

Q_SIGNALS:
    void ErrorMessage(const QString& message);

private:
    Common::Player::PlayerEntity _player;
    Common::UserPreferences& _preferences;
};

}  // namespace Zelbar::Title
