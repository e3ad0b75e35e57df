/*
 * Turns a grade id into a badge picture. Paint reads the id as a number, finds its tier, step and
 * metal, then draws from back to front: wings, shield, crown, die face. The item's paint() calls
 * it at the screen's pixel density and centres the result. Lengths are fractions of the shield or
 * die face, so the badge keeps its shape at different sizes.
 */
#include "Common/UI/GradeBadge.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <array>
#include <cmath>
#include <vector>

namespace Zelbar::Common::UI {

namespace {
// The order matters: Paint compares tiers with >=, so a new tier must stand at its rank.
enum class Tier { Iron, Bronze, Silver, Gold, Platinum, Legend };

// `light` and `dark` make the shield's gradient, and `light` also fills the wings; `edge` draws
// the outlines and fills the pips.
struct Metal {
    QColor light;
    QColor dark;
    QColor edge;
};

Metal MetalOf(Tier tier) {
    switch (tier) {
        case Tier::Iron:
            return {{176, 180, 186}, {88, 92, 99}, {52, 54, 58}};
        case Tier::Bronze:
            return {{232, 164, 110}, {140, 78, 38}, {84, 44, 20}};
        case Tier::Silver:
            return {{236, 243, 252}, {140, 156, 176}, {70, 80, 96}};
        case Tier::Gold:
            return {{255, 228, 130}, {200, 140, 20}, {112, 72, 6}};
        case Tier::Platinum:
            return {{226, 255, 250}, {96, 184, 190}, {34, 96, 110}};
        case Tier::Legend:
            return {{255, 150, 245}, {170, 16, 160}, {80, 0, 80}};
    }
    return {};
}

// The grade's tier and its step inside the tier (1 for the lowest step, 0 for the single grades).
std::pair<Tier, int> TierOf(int grade) {
    if (grade <= 0) {
        return {Tier::Iron, 0};
    }
    // Each tier subtracts the last grade of the one below, so steps restart at 1: grade 7 is
    // silver 2, grade 10 is gold 2, grade 14 is platinum 3.
    if (grade <= 5) {
        return {Tier::Bronze, grade};
    }
    if (grade <= 8) {
        return {Tier::Silver, grade - 5};
    }
    if (grade <= 11) {
        return {Tier::Gold, grade - 8};
    }
    if (grade <= 14) {
        return {Tier::Platinum, grade - 11};
    }
    return {Tier::Legend, 0};
}

int GradeOf(const QString& gradeId) {
    bool ok = false;
    const int grade = gradeId.toInt(&ok);
    // Text that is no number, and numbers outside 0 to 15 such as "16" or "-1", become grade 0, so
    // TierOf gets a grade in range.
    return ok && grade >= 0 && grade < GradeBadge::GradeCount ? grade : 0;
}

// Runs clockwise from the top point: a straight line down to the right shoulder at 16% of the
// height, a curve to the bottom tip, then the same curve mirrored up the left side. The two
// curves' control points must stay mirrored (0.78 and 0.22 of the width) or the shield turns
// lopsided.
QPainterPath Shield(const QRectF& box) {
    QPainterPath path;
    const double w = box.width();
    const double h = box.height();
    path.moveTo(box.left() + w * 0.5, box.top());
    path.lineTo(box.right(), box.top() + h * 0.16);
    path.cubicTo(box.right(), box.top() + h * 0.62, box.left() + w * 0.78, box.top() + h * 0.86,
                 box.left() + w * 0.5, box.bottom());
    path.cubicTo(box.left() + w * 0.22, box.top() + h * 0.86, box.left(), box.top() + h * 0.62,
                 box.left(), box.top() + h * 0.16);
    path.closeSubpath();
    return path;
}

void PaintWings(QPainter& painter, const QRectF& shield, const Metal& metal, int feathers) {
    painter.setPen(QPen(metal.edge, shield.width() * 0.025));
    painter.setBrush(metal.light);
    // `side` mirrors the wing: -1 draws to the left of the centre, 1 to the right.
    for (const int side : {-1, 1}) {
        const double root = shield.center().x() + side * shield.width() * 0.42;
        for (int i = 0; i < feathers; ++i) {
            // Each feather sits lower and is shorter than the one above: starts at 0.22, 0.36 and
            // 0.50 of the height, reaches of 0.34, 0.27 and 0.20 of the width. A sixth feather
            // would get a negative reach and point inwards.
            const double y = shield.top() + shield.height() * (0.22 + 0.14 * i);
            const double reach = shield.width() * (0.34 - 0.07 * i);
            QPainterPath feather;
            feather.moveTo(root, y);
            feather.quadTo(root + side * reach * 0.7, y - shield.height() * 0.1,
                           root + side * reach, y - shield.height() * 0.02);
            feather.quadTo(root + side * reach * 0.6, y + shield.height() * 0.08, root,
                           y + shield.height() * 0.1);
            painter.drawPath(feather);
        }
    }
}

void PaintCrown(QPainter& painter, const QRectF& shield, const Metal& metal) {
    const double w = shield.width();
    // The base lies slightly below the shield's top point, so the crown overlaps the shield and
    // must be painted after it.
    const double base = shield.top() + shield.height() * 0.04;
    QPainterPath crown;
    crown.moveTo(shield.center().x() - w * 0.3, base);
    crown.lineTo(shield.center().x() - w * 0.36, base - w * 0.22);
    crown.lineTo(shield.center().x() - w * 0.15, base - w * 0.1);
    crown.lineTo(shield.center().x(), base - w * 0.28);
    crown.lineTo(shield.center().x() + w * 0.15, base - w * 0.1);
    crown.lineTo(shield.center().x() + w * 0.36, base - w * 0.22);
    crown.lineTo(shield.center().x() + w * 0.3, base);
    crown.closeSubpath();
    painter.setPen(QPen(metal.edge, w * 0.025));
    painter.setBrush(QColor(255, 214, 90));
    painter.drawPath(crown);
}

// A die face in the middle of the shield: `pips` from one to five, none for the single grades.
void PaintDieFace(QPainter& painter, const QRectF& shield, const Metal& metal, int pips,
                  bool legend) {
    const double side = shield.width() * 0.46;
    const QRectF face(shield.center().x() - side / 2, shield.top() + shield.height() * 0.26, side,
                      side);
    painter.setPen(QPen(metal.edge, side * 0.06));
    painter.setBrush(QColor(250, 246, 236));
    painter.drawRoundedRect(face, side * 0.2, side * 0.2);
    // Indexed by the number of pips; places are columns and rows from 0 to 2 on a 3 by 3 grid.
    // Entry 0 is empty and leaves the face blank for iron and legend.
    static const std::array<std::vector<QPointF>, 6> layouts = {{
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    }};
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal.edge);
    const double step = side * 0.28;
    const double radius = side * (pips == 1 ? 0.13 : 0.09);
    // Bronze has the most steps, five, which is also the last layout; a longer tier needs more
    // entries here, as at() throws beyond them.
    for (const auto& place : layouts.at(static_cast<std::size_t>(pips))) {
        // Subtracting (1, 1) puts the grid's middle on the face's centre: place (2, 0) lands 0.28
        // of the side to the right and as much above it.
        painter.drawEllipse(face.center() + (place - QPointF(1, 1)) * step, radius, radius);
    }
    if (legend) {
        // A five-pointed star instead of pips.
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, as y grows downwards, and turns 36 degrees a point; even points
            // lie on the outer radius, odd ones on the inner.
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2 == 0 ? 0.42 : 0.18) * side;
            const QPointF point = face.center() + QPointF(std::cos(angle), std::sin(angle)) * r;
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        painter.setBrush(metal.dark);
        painter.drawPath(star);
    }
}
}  // namespace

GradeBadge::GradeBadge(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QImage GradeBadge::Paint(const QString& gradeId, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    const int grade = GradeOf(gradeId);
    const auto [tier, step] = TierOf(grade);
    const Metal metal = MetalOf(tier);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The margins leave room for the ornaments: at size 100 the shield spans x 20 to 80, the
    // longest feather ends near 96 and the crown's middle point near y 6.
    const QRectF shield(s * 0.2, s * 0.2, s * 0.6, s * 0.74);

    // Wings go first so that the shield covers their roots, which start inside its outline.
    if (tier >= Tier::Silver) {
        PaintWings(painter, shield, metal, tier >= Tier::Gold ? 3 : 2);
    }
    QLinearGradient shine(shield.topLeft(), shield.bottomRight());
    shine.setColorAt(0.0, metal.light);
    shine.setColorAt(0.55, metal.dark);
    shine.setColorAt(1.0, metal.light.darker(130));
    painter.setPen(QPen(metal.edge, s * 0.03));
    painter.setBrush(shine);
    painter.drawPath(Shield(shield));
    if (tier == Tier::Legend) {
        PaintCrown(painter, shield, metal);
    }
    PaintDieFace(painter, shield, metal, step, tier == Tier::Legend);
    return image;
}

void GradeBadge::SetGradeId(const QString& gradeId) {
    // Setting the same id again neither repaints nor notifies.
    if (_gradeId != gradeId) {
        _gradeId = gradeId;
        update();
        Q_EMIT GradeIdChanged();
    }
}

void GradeBadge::paint(QPainter* painter) {
    const int side = static_cast<int>(std::min(width(), height()));
    // An item without a size yet has nothing to draw.
    if (side <= 0) {
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Painted in device pixels to stay sharp: a side of 40 at ratio 2 gives an 80 pixel image,
    // which the ratio set below brings back to 40 units when drawn.
    QImage image = Paint(_gradeId, static_cast<int>(side * ratio));
    image.setDevicePixelRatio(ratio);
    painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), image);
}

}  // namespace Zelbar::Common::UI
