// relavo-dev draw-templates SHAPES_DIR IMG_DIR
//
// Draws the program's own template pictures: the running-header lines and
// title ornaments as transparent PNG files under SHAPES_DIR ("Lines/line_N.png",
// "Ornaments/ornament_N.png", to be enciphered by encipher-templates), and the
// plain background pictures straight into IMG_DIR (textures with their
// screen variants and previews, the default background and the tree picture).

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtMath>

#include "tools/Commands.h"

namespace {

const QColor kInk(92, 66, 40);  // sepia, like old family documents

// The fill is required, since a new QImage holds uninitialised pixels.
QImage transparentImage(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Leaves the brush empty because drawPath also fills open paths, as if a straight edge closed
// them. The drawing functions switch to kInk for solid shapes and must switch back before stroking
// another curve.
void setupPainter(QPainter& p, qreal width) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A curl ending at `end`: a spiral of `turns` turns that leaves its centre
// and reaches `end` at `endAngle`. With `increasing` the angle grows along
// the way out; a line that arrives at `end` runs on into the curl when it
// arrives against the spiral's own outward direction.
QPainterPath curl(QPointF end, qreal radius, qreal turns, qreal endAngle, bool increasing) {
    // Works back from the wanted end: radius 13 and angle pi put the centre 13 to the right of
    // `end`.
    const QPointF centre = end - QPointF(radius * qCos(endAngle), radius * qSin(endAngle));
    const qreal sweep = (increasing ? 1 : -1) * turns * 2 * M_PI;
    QPainterPath path;
    // 48 segments a turn, so 1.2 turns give 57. Below 1/48 turn the count would be 0 and `t` would
    // divide by zero.
    const int steps = int(turns * 48);
    for (int i = 0; i <= steps; ++i) {
        // 0 at the centre and 1 at the rim. It scales the radius and unwinds the sweep together,
        // so the last point falls on `end`.
        const qreal t = qreal(i) / steps;
        const qreal angle = endAngle - sweep * (1 - t);
        const QPointF point = centre + QPointF(radius * t * qCos(angle), radius * t * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// A leaf between two points, as two arcs.
QPainterPath leaf(QPointF from, QPointF to, qreal width) {
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const qreal len = qSqrt(d.x() * d.x() + d.y() * d.y());
    // The control points stand `width` off the axis, but a quadratic arc reaches only half as far:
    // width 22 bulges 11 to each side, 22 across. `from` and `to` must differ, or `len` is 0.
    const QPointF off = n / len * width;
    QPainterPath path(from);
    path.quadTo(from + d / 2 + off, to);
    path.quadTo(from + d / 2 - off, from);
    return path;
}

// Maps x to 2 * axisX - x: the transform called last meets the points first, so x is negated and
// then shifted. With the axis at 300, 60 becomes 540.
QPainterPath mirrored(const QPainterPath& path, qreal axisX) {
    QTransform t;
    t.translate(2 * axisX, 0);
    t.scale(-1, 1);
    return t.map(path);
}

// --- Header lines (1200 x 60) -------------------------------------------

QImage headerLine(int n) {
    QImage image = transparentImage(1200, 60);
    QPainter p(&image);
    setupPainter(p, 2);
    const qreal y = 30, cx = 600;
    if (n == 1) {
        // Two thin rules with a diamond in the middle.
        p.drawLine(QPointF(20, y - 4), QPointF(cx - 26, y - 4));
        p.drawLine(QPointF(20, y + 4), QPointF(cx - 26, y + 4));
        p.drawLine(QPointF(cx + 26, y - 4), QPointF(1180, y - 4));
        p.drawLine(QPointF(cx + 26, y + 4), QPointF(1180, y + 4));
        QPolygonF diamond({{cx, y - 14}, {cx + 16, y}, {cx, y + 14}, {cx - 16, y}});
        p.setBrush(kInk);
        p.drawPolygon(diamond);
    } else if (n == 2) {
        // A rule that swells towards the middle, a dot at each end.
        QPainterPath swell(QPointF(40, y));
        // Control points 9 above and below lift each edge by 4.5 at the middle, so the filled
        // shape is 9 thick there and runs to a point at both ends.
        swell.quadTo(QPointF(cx, y - 9), QPointF(1160, y));
        swell.quadTo(QPointF(cx, y + 9), QPointF(40, y));
        p.setBrush(kInk);
        p.drawPath(swell);
        p.drawEllipse(QPointF(22, y), 6, 6);
        p.drawEllipse(QPointF(1178, y), 6, 6);
    } else {
        // A rule that ends in two curls facing each other in the middle.
        p.drawLine(QPointF(20, y), QPointF(cx - 60, y));
        p.drawLine(QPointF(cx + 60, y), QPointF(1180, y));
        const QPointF end(cx - 26, y - 12);
        QPainterPath left(QPointF(cx - 60, y));
        left.cubicTo(QPointF(cx - 44, y), QPointF(cx - 36, y - 12), end);
        // The curl is a subpath of its own, drawn from its centre outwards, and meets the line at
        // `end`.
        left.addPath(curl(end, 13, 1.2, M_PI, false));
        p.drawPath(left);
        p.drawPath(mirrored(left, cx));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(cx, y + 7), 5, 5);
    }
    return image;
}

// --- Title ornaments (600 x 300) -----------------------------------------

void drawFlourish(QPainter& p) {
    const qreal cx = 300, cy = 150;
    const QPointF end(cx - 232, cy - 14);
    QPainterPath main(QPointF(cx, cy));
    main.cubicTo(QPointF(cx - 60, cy - 70), QPointF(cx - 150, cy + 40), end);
    QPainterPath half = main;
    half.addPath(curl(end, 24, 1.3, M_PI / 2, false));
    // A second, smaller tendril growing out of the main line.
    const QPointF from = main.pointAtPercent(0.45);
    const QPointF tip(cx - 175, cy + 38);
    // Needed because the current point is now the end of the first curl, where the tendril would
    // otherwise start.
    half.moveTo(from);
    half.cubicTo(from + QPointF(-10, 30), tip + QPointF(30, 10), tip);
    half.addPath(curl(tip, 12, 1.1, M_PI / 2, false));
    p.drawPath(half);
    p.drawPath(mirrored(half, cx));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx, cy), 8, 8);
}

void drawTree(QPainter& p) {
    const qreal cx = 300;
    QPainterPath trunk(QPointF(cx - 14, 285));
    trunk.cubicTo(QPointF(cx - 8, 230), QPointF(cx - 12, 190), QPointF(cx - 4, 160));
    trunk.lineTo(QPointF(cx + 4, 160));
    trunk.cubicTo(QPointF(cx + 12, 190), QPointF(cx + 8, 230), QPointF(cx + 14, 285));
    trunk.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(trunk);
    p.setBrush(Qt::NoBrush);
    // Branches, each ending in a small leaf: a family spreading out.
    QRandomGenerator random(7);
    for (int i = 0; i < 9; ++i) {
        // Nine branches fan from -160 to -20 degrees; negative angles point up, since y grows
        // downwards. Their lengths repeat 95, 113, 131, so neighbours differ.
        const qreal angle = qDegreesToRadians(-160.0 + i * 17.5);
        const qreal length = 95 + (i % 3) * 18;
        const QPointF base(cx, 170);
        const QPointF tip = base + QPointF(length * qCos(angle), length * 0.9 * qSin(angle));
        QPainterPath branch(base);
        branch.quadTo(base + (tip - base) * 0.5 + QPointF(0, -18), tip);
        p.drawPath(branch);
        p.setBrush(kInk);
        p.drawPath(leaf(tip, tip + (tip - base) * 0.22, 7));
        p.setBrush(Qt::NoBrush);
    }
    p.drawLine(QPointF(cx - 120, 286), QPointF(cx + 120, 286));
}

void drawWreath(QPainter& p) {
    const QPointF centre(300, 150);
    p.setBrush(kInk);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath stem;
        for (int i = 0; i <= 40; ++i) {
            // Runs from 100 to 240 degrees. For side 1 the stem starts near (321, 268), swings out
            // to about x 420 and stops near (360, 46); side -1 mirrors it, which leaves the wreath
            // open at the top.
            const qreal a = qDegreesToRadians(100.0 + i * 3.5);
            const QPointF point = centre + QPointF(side * -120 * qCos(a), 120 * qSin(a));
            i == 0 ? stem.moveTo(point) : stem.lineTo(point);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        p.setBrush(kInk);
        for (int i = 1; i <= 8; ++i) {
            const qreal a = qDegreesToRadians(100.0 + i * 17);
            const QPointF on = centre + QPointF(side * -120 * qCos(a), 120 * qSin(a));
            const QPointF outward = (on - centre) * 0.22;
            // The stem's own direction of growth here, scaled to 14. Added to the outward part,
            // 22% of the radius 120, it slants the leaf towards the stem's tip.
            const QPointF along(side * 14 * qSin(a), 14 * qCos(a));
            p.drawPath(leaf(on, on + outward + along, 6));
        }
    }
    p.drawEllipse(QPointF(300, 276), 7, 7);
}

void drawRosetteDivider(QPainter& p) {
    const QPointF c(300, 150);
    p.drawLine(QPointF(30, 150), QPointF(240, 150));
    p.drawLine(QPointF(360, 150), QPointF(570, 150));
    p.setBrush(kInk);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawPath(leaf(c, c + QPointF(46 * qCos(a), 46 * qSin(a)), 10));
    }
    // Drawn after the petals to cover the point where all eight meet. The disc is opaque white,
    // not a hole, so it stays white on a coloured page.
    p.setBrush(Qt::white);
    p.drawEllipse(c, 12, 12);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(220, 150), 5, 5);
    p.drawEllipse(QPointF(380, 150), 5, 5);
}

void drawArch(QPainter& p) {
    QPainterPath arch(QPointF(60, 240));
    // The curve stays below its control points: its top is at (240 + 3 * 60 + 3 * 60 + 240) / 8 =
    // 105. The dot drawn last, centred at 96 with radius 9, rests on it.
    arch.cubicTo(QPointF(60, 60), QPointF(540, 60), QPointF(540, 240));
    p.drawPath(arch);
    QPainterPath inner(QPointF(90, 250));
    inner.cubicTo(QPointF(90, 95), QPointF(510, 95), QPointF(510, 250));
    p.drawPath(inner);
    const QPainterPath foot = curl(QPointF(60, 240), 14, 1.2, M_PI, false);
    p.drawPath(foot);
    p.drawPath(mirrored(foot, 300));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(300, 96), 9, 9);
}

void drawHeartSpirals(QPainter& p) {
    const qreal cx = 300;
    const QPointF end(cx - 120, 96);
    QPainterPath half(QPointF(cx, 250));
    half.cubicTo(QPointF(cx - 40, 200), QPointF(cx - 125, 170), end);
    // Angle pi puts the curl's centre at x 216, inside the heart. The line arrives going up,
    // against the spiral's outward direction there, so one runs on into the other.
    half.addPath(curl(end, 36, 1.1, M_PI, false));
    p.drawPath(half);
    p.drawPath(mirrored(half, cx));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx, 262), 6, 6);
}

void drawThreeLeaves(QPainter& p) {
    p.drawLine(QPointF(60, 200), QPointF(540, 200));
    p.setBrush(kInk);
    const QPointF base(300, 200);
    p.drawPath(leaf(base, QPointF(300, 70), 22));
    p.drawPath(leaf(base, QPointF(210, 110), 18));
    p.drawPath(leaf(base, QPointF(390, 110), 18));
    p.drawEllipse(QPointF(60, 200), 5, 5);
    p.drawEllipse(QPointF(540, 200), 5, 5);
}

QImage ornament(int n) {
    QImage image = transparentImage(600, 300);
    QPainter p(&image);
    setupPainter(p, 4);
    switch (n) {
    case 1: drawFlourish(p); break;
    case 2: drawTree(p); break;
    case 3: drawWreath(p); break;
    case 4: drawRosetteDivider(p); break;
    case 5: drawArch(p); break;
    case 6: drawHeartSpirals(p); break;
    default: drawThreeLeaves(p); break;
    }
    return image;
}

// --- Background pictures ----------------------------------------------

// Soft paper: a base colour with gentle, blurred grain (smooth pictures
// compress to small JPEG files).
QImage paper(int size, QColor base, int grain, int seed, bool weave) {
    const int cell = 8;
    // The size must be a multiple of 8 for the noise to wrap evenly, and at least 8, or `w` below
    // is 0 and the modulo fails.
    const int n = size / cell + 2;
    // The fixed seed gives the same values on every run. The row length `n` follows the size, so
    // one texture at 64 and at 256 pixels shares its colour and grain but not its pattern.
    QRandomGenerator random(seed);
    std::vector<int> noise(n * n);
    for (int& v : noise)
        v = int(random.bounded(2 * grain + 1)) - grain;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Bilinear noise, wrapped so the texture tiles.
            const qreal fx = qreal(x) / cell, fy = qreal(y) / cell;
            const int ix = int(fx), iy = int(fy);
            const qreal tx = fx - ix, ty = fy - iy;
            const int w = size / cell;
            // At size 256 `w` is 32: pixel 255 lies in cell 31, and its right neighbour 32 wraps
            // to cell 0, with which the next tile begins.
            auto at = [&](int a, int b) { return noise[(b % w) * n + (a % w)]; };
            qreal v = at(ix, iy) * (1 - tx) * (1 - ty) + at(ix + 1, iy) * tx * (1 - ty) +
                      at(ix, iy + 1) * (1 - tx) * ty + at(ix + 1, iy + 1) * tx * ty;
            if (weave)
                v += 3 * qSin(x * 0.9) + 3 * qSin(y * 0.9);
            // One shift for all three channels changes the brightness and hardly the hue. The
            // clamp matters because qRgb keeps only the low 8 bits of a channel; the present
            // textures go no higher than 250.
            image.setPixel(x, y, qRgb(qBound(0, base.red() + int(v), 255), qBound(0, base.green() + int(v), 255),
                                      qBound(0, base.blue() + int(v), 255)));
        }
    }
    return image;
}

QImage texture(int n, int size) {
    switch (n) {
    case 1: return paper(size, QColor(240, 228, 200), 10, 11, false);  // parchment
    case 2: return paper(size, QColor(232, 228, 218), 6, 12, true);    // linen
    case 3: return paper(size, QColor(226, 234, 240), 8, 13, false);   // pale blue paper
    default: return paper(size, QColor(236, 232, 222), 14, 14, false); // stone grey
    }
}

QImage defaultBackground() {
    QImage image(600, 424, QImage::Format_RGB32);
    QPainter p(&image);
    // The corners are about 367 from the centre, so with radius 380 they come close to the outer
    // colour.
    QRadialGradient g(QPointF(300, 212), 380);
    g.setColorAt(0, QColor(252, 248, 238));
    g.setColorAt(1, QColor(226, 212, 184));
    p.fillRect(image.rect(), g);
    return image;
}

QImage treePicture() {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(QColor(250, 246, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(118, 84, 52));
    QPainterPath trunk(QPointF(180, 360));
    trunk.cubicTo(QPointF(190, 300), QPointF(185, 250), QPointF(194, 200));
    trunk.lineTo(QPointF(206, 200));
    trunk.cubicTo(QPointF(215, 250), QPointF(210, 300), QPointF(220, 360));
    trunk.closeSubpath();
    p.drawPath(trunk);
    // The crown: overlapping discs in three greens.
    QRandomGenerator random(21);
    const QColor greens[3] = {QColor(86, 130, 62), QColor(110, 152, 74), QColor(140, 176, 92)};
    for (int i = 0; i < 60; ++i) {
        const qreal a = random.bounded(2 * M_PI);
        // An even spread of radii crowds the discs near the centre. As the trunk is painted
        // earlier, the crown lies over it.
        const qreal r = random.bounded(110.0);
        const QPointF c(200 + r * qCos(a), 150 + r * 0.75 * qSin(a));
        p.setBrush(greens[i % 3]);
        p.drawEllipse(c, 26 + random.bounded(14), 24 + random.bounded(12));
    }
    p.setBrush(QColor(150, 124, 90));
    // Painted last, so the ground strip from 358 to 364 covers the trunk's lower edge at 360.
    p.drawRect(QRectF(100, 358, 200, 6));
    return image;
}

// The format is named because Qt cannot tell one from the suffix ".preview". Folders are made
// first, since QImage::save creates none.
bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format, quality)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

int run(const QStringList& args) {
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: relavo-dev draw-templates SHAPES_DIR IMG_DIR\n";
        return 2;
    }
    const QString shapes = args[0], img = args[1];
    bool ok = true;
    // `&=` does not short-circuit, so after a failed save the other pictures are still written and
    // the exit code becomes 1.
    for (int n = 1; n <= 3; ++n)
        ok &= save(headerLine(n), QString("%1/Lines/line_%2.png").arg(shapes).arg(n), "PNG");
    for (int n = 1; n <= 7; ++n)
        ok &= save(ornament(n), QString("%1/Ornaments/ornament_%2.png").arg(shapes).arg(n), "PNG");
    for (int n = 1; n <= 4; ++n) {
        // Books and charts print the texture; the chart editor's screen view
        // shows the "H" picture; the settings windows show the previews.
        ok &= save(texture(n, 256), QString("%1/Texture%2.jpg").arg(img).arg(n), "JPG", 80);
        ok &= save(texture(n, 384), QString("%1/Texture%2H.jpg").arg(img).arg(n), "JPG", 75);
        // Drawn afresh at 64 pixels rather than scaled down, so the grain keeps its 8 pixel cells.
        // Both previews of a texture show the same picture.
        ok &= save(texture(n, 64), QString("%1/Texture%2.preview").arg(img).arg(n), "JPG", 80);
        ok &= save(texture(n, 64), QString("%1/Texture%2H.preview").arg(img).arg(n), "JPG", 80);
    }
    ok &= save(defaultBackground(), img + "/Backgrounds/background_01.png", "PNG");
    ok &= save(treePicture(), img + "/tree.jpg", "JPG", 80);
    return ok ? 0 : 1;
}

DevCommandRegistration registration("draw-templates", "SHAPES_DIR IMG_DIR", run);

}  // namespace
