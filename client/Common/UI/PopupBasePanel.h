#pragma once

#include <QPropertyAnimation>
#include <QQuickItem>

namespace Zelbar::Common::UI {

// A panel that fades in when shown and out when hidden; it starts hidden and transparent.
class PopupBasePanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int FadeMilliseconds = 300;

    explicit PopupBasePanel(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    // Gone in this frame, without the fade: nothing shows through a panel that replaces it.
    void HideAtOnce();

private:
    void FadeTo(qreal opacity);
    QPropertyAnimation _fade;
};

}  // namespace Zelbar::Common::UI
