#pragma once

#include <QPointer>
#include <QVariantList>

#include "Common/Scenes/SceneController.h"
#include "Common/UI/AlertPanel.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Title::TabMenu::ReplayList {

// The replays page: the saved matches, newest first; a tap opens one on the replay screen, the
// delete button asks first.
class ReplayListController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY Changed)
    Q_PROPERTY(QString countText READ CountText NOTIFY Changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY Changed)

public:
    using SceneController::SceneController;

    // Reads the store (the page came into view).
    Q_INVOKABLE void LoadReplay();
    Q_INVOKABLE void Open(int index);
    Q_INVOKABLE void TapDelete(int index);

    QVariantList Rows() const;
    QString CountText() const;
    QString ErrorText() const { return _errorText; }

    static QString TypeText(const std::string& type);

Q_SIGNALS:
    void Changed();

private:
    void Delete(const Match::MatchEntity& match);

    QPointer<Common::UI::AlertPanel> _alertPanel;
    std::vector<Match::MatchEntity> _matches;
    QString _errorText;
};

}  // namespace Zelbar::Title::TabMenu::ReplayList
