#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickPaintedItem>

namespace Zelbar::Common::UI {

// One of the sixteen grade pictures, painted in code: a shield in the tier's metal with a die
// face whose pips count the steps inside the tier, wings from silver up, a crown for the legend.
class GradeBadge : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gradeId READ GradeId WRITE SetGradeId NOTIFY GradeIdChanged)

public:
    static constexpr int GradeCount = 16;

    explicit GradeBadge(QQuickItem* parent = nullptr);

    // The picture of `gradeId` ("0" to "15"; anything else is the lowest grade) on a clear
    // square of `size` pixels.
    static QImage Paint(const QString& gradeId, int size);

    QString GradeId() const { return _gradeId; }
    void SetGradeId(const QString& gradeId);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void GradeIdChanged();

private:
    QString _gradeId = QStringLiteral("0");
};

}  // namespace Zelbar::Common::UI
