/*
 * Declares the wrapper around the navigation chart together with the event names that callers
 * submit to it. C++ code reaches the one object through Instance() and QML through create(). An
 * event goes in by SubmitEvent, and its effect comes back through ActiveStateChanged and the
 * activeState property.
 */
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
    // The chart matches events by their text, not by the constant's name, and the two can differ:
    // TitleOpenNews sends "OpenNews".
    static inline const QString CompleteLoading = QStringLiteral("CompleteLoading");
    static inline const QString ConnectionFailed = QStringLiteral("ConnectionFailed");
    static inline const QString TitleOpenNews = QStringLiteral("OpenNews");
    static inline const QString MatchFound = QStringLiteral("MatchFound");
    static inline const QString MatchStart = QStringLiteral("MatchStart");
    static inline const QString MatchRestart = QStringLiteral("MatchRestart");
    // Same text as CompleteLoading, so the chart cannot tell the two apart and its current state
    // decides what happens. The copy needs CompleteLoading to be initialised above it.
    static inline const QString TitleCompleteLoading = CompleteLoading;
    // The spelling of this text is part of the match, so it can only change together with the
    // chart.
    static inline const QString TitleWaitingGoBackToHomeRatingMatch =
        QStringLiteral("WatingGoBackToHomeRatingMatch");
    static inline const QString TitleWaitingGoBackToHomeFreeMatch =
        QStringLiteral("WatingGoBackToHomeFreeMatch");
    static inline const QString TitleWaitingGoBackToRoom = QStringLiteral("WatingGoBackToRoom");
    static inline const QString MatchAgainWaitingGoBackToMatchResult =
        QStringLiteral("WatingGoBackToMatchResult");
    static inline const QString MatchAgain = QStringLiteral("MatchAgain");
    static inline const QString RoomMatchAgain = QStringLiteral("RoomMatchAgain");
    static inline const QString MatchOpenHelp = QStringLiteral("MatchOpenHelp");
    static inline const QString MatchEnded = QStringLiteral("MatchEnded");
    // The shell's own events: the title screen was loaded again, and its views.
    static inline const QString TitleSceneLoaded = QStringLiteral("TitleSceneLoaded");
    static inline const QString OpenTabMenu = QStringLiteral("OpenTabMenu");
    static inline const QString CloseView = QStringLiteral("CloseView");
    static inline const QString OpenRoomTab = QStringLiteral("OpenRoomTab");
    static inline const QString OpenSoloTab = QStringLiteral("OpenSoloTab");
    static inline const QString OpenHomeTab = QStringLiteral("OpenHomeTab");

    static Navigation& Instance();
    static Navigation* create(QQmlEngine*, QJSEngine*);
    // No default: QML would make a second chart of its own instead of calling create().
    explicit Navigation(QObject* parent);

    // The event is queued, so ActiveState may still give the old state on return; wait for
    // ActiveStateChanged instead. An event for which the current state has no transition is
    // dropped.
    Q_INVOKABLE void SubmitEvent(const QString& name);
    QString ActiveState() const;
    // Tells whether the chart parsed without errors, not whether a state is active yet.
    bool IsReady() const;

Q_SIGNALS:
    void ActiveStateChanged(const QString& state);

private:
    std::unique_ptr<QScxmlStateMachine> _machine;
    // The name announced last, kept to send the signal only on a real change.
    QString _lastActive;
};

}  // namespace Zelbar::Common::Navigation
