/*
 * Turns a grade id, the decimal text of a number from 0 to 15, into the name and colour shown for
 * it. Both lookups go through IndexOf, which answers -1 for anything that is not an id, and then
 * read that row of one shared table. IsPlatinum compares the text directly and does not consult
 * the table.
 */
#include "Common/Util/Grade.h"

#include <array>

namespace Zelbar::Common::Util {

namespace {
struct GradeRow {
    const char* name = nullptr;
    QColor color;
};

// A row's position is its grade id, so "0" is IRON, "2" is BRONZE 4 and "15" is LEGEND. Moving a
// row changes what existing ids mean.
const std::array<GradeRow, Grade::Count>& Table() {
    static const QColor iron(255, 255, 255);
    static const QColor bronze(255, 192, 160);
    static const QColor silver(203, 229, 255);
    static const QColor gold(255, 214, 143);
    static const std::array<GradeRow, Grade::Count> table = {{
        {"IRON", iron},
        {"BRONZE 5", bronze},
        {"BRONZE 4", bronze},
        {"BRONZE 3", bronze},
        {"BRONZE 2", bronze},
        {"BRONZE 1", bronze},
        {"SILVER 3", silver},
        {"SILVER 2", silver},
        {"SILVER 1", silver},
        {"GOLD 3", gold},
        {"GOLD 2", gold},
        {"GOLD 1", gold},
        {"PLATINUM 3", iron},
        {"PLATINUM 2", iron},
        {"PLATINUM 1", iron},
        {"LEGEND", QColor(255, 33, 235)},
    }};
    return table;
}
}  // namespace

int Grade::IndexOf(const QString& gradeId) {
    bool ok = false;
    const int index = gradeId.toInt(&ok);
    // "07" or " 7" are not ids of the table.
    if (!ok || index < 0 || index >= Count || QString::number(index) != gradeId) {
        return -1;
    }
    return index;
}

bool Grade::IsValid(const QString& gradeId) {
    return IndexOf(gradeId) >= 0;
}

QString Grade::GetGradeName(const QString& gradeId) {
    const int index = IndexOf(gradeId);
    if (index < 0) {
        qCritical("Invalid Grade ID: %s", qPrintable(gradeId));
        return QString::fromLatin1(Table().front().name);
    }
    return QString::fromLatin1(Table().at(static_cast<std::size_t>(index)).name);
}

QColor Grade::GetGradeColor(const QString& gradeId) {
    const int index = IndexOf(gradeId);
    if (index < 0) {
        qCritical("Invalid Grade ID: %s", qPrintable(gradeId));
        return Table().front().color;
    }
    return Table().at(static_cast<std::size_t>(index)).color;
}

bool Grade::IsPlatinum(const QString& gradeId) {
    // These ids are the three PLATINUM rows of the table and have to follow them if rows move.
    return gradeId == u"12" || gradeId == u"13" || gradeId == u"14";
}

}  // namespace Zelbar::Common::Util
