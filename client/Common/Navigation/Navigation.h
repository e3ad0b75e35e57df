#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QScxmlStateMachine>
#include <memory>

namespace Zelbar::Common::Navigation {

// The shell's navigation graph, a state chart driven by named events such as
// "CompleteLoading" and "ConnectionFailed".
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString activeState READ ActiveState NOTIFY ActiveStateChanged)

public:
    static inline const QString CompleteLoading = QStringLiteral("CompleteLoading");
    static inline const QString ConnectionFailed = QStringLiteral("ConnectionFailed");
    static inline const QString MatchFound = QStringLiteral("MatchFound");
    static inline const QString MatchStart = QStringLiteral("MatchStart");
    static inline const QString MatchEnded = QStringLiteral("MatchEnded");
    static inline const QString MatchOpenHelp = QStringLiteral("MatchOpenHelp");

    static Navigation& Instance();
    static Navigation* create(QQmlEngine*, QJSEngine*);
    explicit Navigation(QObject* parent = nullptr);

    Q_INVOKABLE void SubmitEvent(const QString& name);
    QString ActiveState() const;
    bool IsReady() const;

Q_SIGNALS:
    void ActiveStateChanged(const QString& state);

private:
    std::unique_ptr<QScxmlStateMachine> _machine;
};

}  // namespace Zelbar::Common::Navigation
