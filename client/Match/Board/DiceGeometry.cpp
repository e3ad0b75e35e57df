/*
 * Builds the textured box of a die, standing on its origin, with the wanted number of pips on top.
 * Each effective change of size, top pips or stack height rebuilds the whole mesh before its
 * signal is emitted. For each face Rebuild asks CellFor which pips it shows and
 * DiceFaceTexture::CellOf where they lie in the atlas, then writes four vertices and two
 * triangles.
 */
#include "Match/Board/DiceGeometry.h"

#include <QByteArray>
#include <algorithm>
#include <array>

#include "Match/Board/DiceFaceTexture.h"

namespace Zelbar::Match::Board {

namespace {
struct Face {
    QVector3D normal;
    QVector3D u;  // across the face's texture cell
    QVector3D v;  // up the face's texture cell
    int cell;     // atlas cell: column = cell % 3, row = cell / 3; shows cell + 1 pips
};

// Opposite faces add up to seven, as on a real die: top 1, bottom 6.
constexpr std::array<Face, 6> Faces() {
    // For each face u cross v equals the normal, which makes the quads built from them wind
    // counter-clockwise seen from outside. Opposite cells add up to 5, and CellFor relies on that.
    return {{
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 0},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 5},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 4},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 2},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3},
    }};
}

void Append(QByteArray& data, const QVector3D& p, const QVector3D& n, float s, float t) {
    // Eight floats, 32 bytes; the stride and attribute offsets in Rebuild must match this order.
    const std::array<float, 8> values{p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), s, t};
    data.append(reinterpret_cast<const char*>(values.data()), sizeof(values));
}
}  // namespace

DiceGeometry::DiceGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    Rebuild();
}

void DiceGeometry::SetSize(const QVector3D& size) {
    if (_size != size) {
        _size = size;
        Rebuild();
        Q_EMIT SizeChanged();
    }
}

void DiceGeometry::SetTopPips(int pips) {
    // Clamped before the comparison, so a 9 on a die already showing 6 neither rebuilds nor
    // signals.
    pips = std::clamp(pips, 1, 6);
    if (_topPips != pips) {
        _topPips = pips;
        Rebuild();
        Q_EMIT TopPipsChanged();
    }
}

void DiceGeometry::SetStackHeight(int height) {
    if (_stackHeight != height) {
        _stackHeight = height;
        Rebuild();
        Q_EMIT StackHeightChanged();
    }
}

int DiceGeometry::CellFor(int cell, int topPips) {
    const int top = std::clamp(topPips, 1, 6) - 1;
    // The wanted top and its opposite trade places with cells 0 and 5, and the other pair stays.
    // For three pips top is 2 and bottom 3: cells 0 and 2 swap, 5 and 3 swap, 1 and 4 keep theirs,
    // so opposite faces still add up to seven.
    const int bottom = 5 - top;
    if (cell == 0) {
        return top;
    }
    if (cell == 5) {
        return bottom;
    }
    if (cell == top) {
        return 0;
    }
    if (cell == bottom) {
        return 5;
    }
    return cell;
}

void DiceGeometry::Rebuild() {
    const QVector3D half = _size / 2.0f;
    // Raised by half the height, so the underside lies at y = 0 and the die rests on its position.
    const QVector3D centre(0.0f, half.y(), 0.0f);
    QByteArray vertices;
    QByteArray indices;
    quint32 base = 0;
    for (const auto& face : Faces()) {
        // Multiplies component by component, so a unit axis becomes the half extent along it.
        const auto scale = [&](const QVector3D& axis) { return axis * half; };
        const QVector3D middle = centre + scale(face.normal);
        const QVector3D du = scale(face.u);
        const QVector3D dv = scale(face.v);
        // CellFor counts from 0 and CellOf takes pips from 1, hence the + 1. With three on top and
        // height 2 the top face gets cell 8: column 2, row 2, so s runs from 2/3 to 1 and t from
        // 0.5 to 0.75.
        const int cell = DiceFaceTexture::CellOf(CellFor(face.cell, _topPips) + 1, _stackHeight);
        const int column = cell % DiceFaceTexture::Columns;
        const int row = cell / DiceFaceTexture::Columns;
        const float s0 = static_cast<float>(column) / DiceFaceTexture::Columns;
        const float t0 = static_cast<float>(row) / DiceFaceTexture::Rows;
        const float s1 = s0 + 1.0f / DiceFaceTexture::Columns;
        const float t1 = t0 + 1.0f / DiceFaceTexture::Rows;
        // Texture data is not flipped: t grows with the atlas image's rows.
        Append(vertices, middle - du - dv, face.normal, s0, t0);
        Append(vertices, middle + du - dv, face.normal, s1, t0);
        Append(vertices, middle + du + dv, face.normal, s1, t1);
        Append(vertices, middle - du + dv, face.normal, s0, t1);
        // The two triangles share the corners base and base + 2. Faces share no vertices, because
        // each needs its own normal and texture coordinates.
        const std::array<quint32, 6> quad{base, base + 1, base + 2, base, base + 2, base + 3};
        indices.append(reinterpret_cast<const char*>(quad.data()), sizeof(quad));
        base += 4;
    }
    // Has to come first: it drops the attributes of the previous build, which would otherwise pile
    // up with the ones added below.
    clear();
    setStride(8 * sizeof(float));
    setVertexData(vertices);
    setIndexData(indices);
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
    // 32-bit indices: the picking BVH of Qt 6.4 misreads 16-bit ones.
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    // The bounds follow the raised centre, from y = 0 to the full height, and must enclose the
    // mesh for culling and picking.
    setBounds(centre - half, centre + half);
    update();
}

}  // namespace Zelbar::Match::Board
