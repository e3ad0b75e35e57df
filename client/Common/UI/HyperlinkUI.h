#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace Zelbar::Common::UI {

// Opens the link of a tapped text in the browser: a Text's onLinkActivated hands it here.
class HyperlinkUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool OpenLink(const QString& linkId);
};

}  // namespace Zelbar::Common::UI
