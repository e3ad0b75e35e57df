#pragma once

#include <QQmlEngine>
#include <QString>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"

namespace Zelbar::Title {

// The title's social-media button: the page is the operator's remote parameter
// "social_media" ({"Url": "https://..."}); without one the button stays hidden.
class SocialMediaController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ Available NOTIFY Changed)

public:
    static inline const QString ParameterKey = QStringLiteral("social_media");

    using SceneController::SceneController;
    void Start() override;
    void OnDisable() override;

    bool Available() const { return !_url.isEmpty(); }
    QString Url() const { return _url; }
    // Opens the page in the browser.
    Q_INVOKABLE void Open() const;

    // The page of the parameter's value: a web address only, else none.
    static QString PageOf(const QJsonObject& parameter);

Q_SIGNALS:
    void Changed();

private:
    QString _url;
    Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title
