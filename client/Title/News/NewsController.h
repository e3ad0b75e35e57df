/*
 * Exposes the two news lists, their selections and the visible tab to QML as read-only properties;
 * QML changes them through the invokable methods. The properties share one notify signal, so any
 * change makes bindings read all of them again, the converted lists included.
 */
#pragma once

#include <QVariantList>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Title::News {

// The news panel: updates with pictures and text-only notices, one tab each.
class NewsController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList updates READ Updates NOTIFY Changed)
    Q_PROPERTY(QVariantList notices READ Notices NOTIFY Changed)
    Q_PROPERTY(bool showingNotices READ ShowingNotices NOTIFY Changed)
    Q_PROPERTY(int selectedUpdate READ SelectedUpdate NOTIFY Changed)
    Q_PROPERTY(int selectedNotice READ SelectedNotice NOTIFY Changed)
    Q_PROPERTY(int openCount READ OpenCount NOTIFY Changed)

public:
    using SceneController::SceneController;
    void Start() override;
    void OnDisable() override;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnTapUpdates();
    Q_INVOKABLE void OnTapNotices();
    Q_INVOKABLE void SelectUpdate(int row);
    Q_INVOKABLE void SelectNotice(int row);

    // Converts the items on each read, so the texts follow the locale current at that moment.
    QVariantList Updates() const { return Rows(_updates, true); }
    QVariantList Notices() const { return Rows(_notices, false); }
    bool ShowingNotices() const { return _showingNotices; }
    int SelectedUpdate() const { return _selectedUpdate; }
    int SelectedNotice() const { return _selectedNotice; }
    // How often the panel opened in this visit, by itself or by a tap.
    int OpenCount() const { return _openCount; }

Q_SIGNALS:
    void Changed();

private:
    QVariantList Rows(const NewsItems& items, bool withPicture) const;

    NewsItems _updates;
    NewsItems _notices;
    bool _showingNotices = false;
    // Index into _updates, or -1 while that list is empty.
    int _selectedUpdate = -1;
    int _selectedNotice = -1;
    // Only ever grows, so a view can notice a repeated opening by the changed value.
    int _openCount = 0;
    // Holds the bus subscriptions made in Start until OnDisable disposes of them.
    Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title::News
