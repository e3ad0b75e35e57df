#pragma once

#include <QObject>

#include "Common/Streams/DisposalGroup.h"

namespace Zelbar::Title::Start {

// State of one run of the start sequence, from signing in on. Made anew for every run.
class StartViewModel : public QObject {
    Q_OBJECT

public:
    explicit StartViewModel(QObject* parent = nullptr);

    // Signs in (or takes the user already signed in) and publishes the player id on LoggedIn.
    void LogIn();

Q_SIGNALS:
    void LoggedIn(const QString& playerId);
    void ErrorMessage(const QString& message);

private:
    Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title::Start
