#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace Zelbar::Common::Util {

// The sixteen grades ("0" lowest to "15" highest) as every screen shows them; the backend
// decides who holds which.
class Grade : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int Count = 16;

    using QObject::QObject;

    static bool IsValid(const QString& gradeId);
    // An id outside the table is an error: "Invalid Grade ID" is logged and the lowest used.
    static QString GetGradeName(const QString& gradeId);
    static QColor GetGradeColor(const QString& gradeId);
    static bool IsPlatinum(const QString& gradeId);

    Q_INVOKABLE QString name(const QString& gradeId) const { return GetGradeName(gradeId); }
    Q_INVOKABLE QColor color(const QString& gradeId) const { return GetGradeColor(gradeId); }
    Q_INVOKABLE bool platinum(const QString& gradeId) const { return IsPlatinum(gradeId); }

private:
    static int IndexOf(const QString& gradeId);
};

}  // namespace Zelbar::Common::Util
