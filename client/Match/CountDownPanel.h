#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace Zelbar::Match {

// The big number of the start countdown. The layout shows `displayText` and plays its expanding
// copy every time Expand arrives.
class CountDownPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY ShownChanged)
    Q_PROPERTY(QString displayText READ DisplayText NOTIFY Expand)

public:
    explicit CountDownPanel(QObject* parent = nullptr);

    void Show();
    void Hide();
    void DisplayAndExpandText(const QString& text);
    bool IsShown() const { return _shown; }
    QString DisplayText() const { return _displayText; }

Q_SIGNALS:
    void ShownChanged();
    void Expand(const QString& text);

private:
    bool _shown = false;
    QString _displayText;
};

}  // namespace Zelbar::Match
