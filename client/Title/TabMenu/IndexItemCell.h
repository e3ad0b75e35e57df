/*
 * Holds the title and colours of a list entry for QML to draw; whoever owns the list calls Init
 * once for the text and then Select or Deselect, as the cell does not react to taps here.
 */
#pragma once

#include <QColor>
#include <QQuickItem>

namespace Zelbar::Title::TabMenu {

// One selectable entry of the index lists of the tab pages.
class IndexItemCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ TitleText NOTIFY Changed)
    Q_PROPERTY(QColor titleColor READ TitleColor NOTIFY Changed)
    Q_PROPERTY(QColor backColor READ BackColor NOTIFY Changed)
    Q_PROPERTY(int index MEMBER Index NOTIFY Changed)

public:
    // The fourth number is alpha: 31 of 255 leaves the background about 12 percent opaque.
    static inline const QColor DeselectGray{20, 20, 20, 31};
    static inline const QColor SelectBrown{35, 24, 21, 255};

    using QQuickItem::QQuickItem;

    Q_INVOKABLE void Init(const QString& title);
    Q_INVOKABLE void Select();
    Q_INVOKABLE void Deselect();

    QString TitleText() const { return _title; }
    QColor TitleColor() const { return _titleColor; }
    QColor BackColor() const { return _backColor; }
    qint32 Index = 0;

Q_SIGNALS:
    void Changed();

private:
    QString _title;
    QColor _titleColor = SelectBrown;
    QColor _backColor = DeselectGray;
};

}  // namespace Zelbar::Title::TabMenu
