/*
 * Each setter stores its values before it emits Changed, so a binding that reads the properties
 * again gets the new state.
 */
#include "Title/TabMenu/IndexItemCell.h"

namespace Zelbar::Title::TabMenu {

void IndexItemCell::Init(const QString& title) {
    _title = title;
    Q_EMIT Changed();
}

void IndexItemCell::Select() {
    _titleColor = Qt::white;
    _backColor = SelectBrown;
    Q_EMIT Changed();
}

void IndexItemCell::Deselect() {
    _titleColor = SelectBrown;
    _backColor = DeselectGray;
    Q_EMIT Changed();
}

}  // namespace Zelbar::Title::TabMenu
