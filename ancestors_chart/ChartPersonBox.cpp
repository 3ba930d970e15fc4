#include "ancestors_chart/ChartPersonBox.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "book/ChartPersonTexts.h"
#include "book/GFWachlarzDraw.h"
#include "core/Miniatury.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x808080;
constexpr int kSilver = 0xC0C0C0;
constexpr double kSmallestLayoutSize = 6.0;
// The frame: a wide white rim over the fill's edge, then the outline.
constexpr double kRimMm = 0.9;
constexpr double kOutlineMm = 0.3;
// The text's padding beyond the rim, and its share of a large box.
constexpr double kTextClearanceMm = 1.0;
constexpr double kTextPaddingShare = 0.05;
const QString kEllipsis = QStringLiteral("\u2026");

// Names the gradient of each box; never reset while the program runs.
int gGradientCounter = 1;

bool isUnknownSex(int sex) { return sex != 0 && sex != 1 && sex != -1; }

// Where a box's picture goes, by its generation.
enum class Placement { None, InsideTop, AboveFull, AboveOuterHalf, AboveInnerHalf, InsideOuterQuarter, Row };

Placement placementFor(int generation, bool marital, int slotCount) {
    if (generation == 0)
        return Placement::Row;
    const int g = marital ? generation : generation - 1;  // the other views have one generation more
    const bool sixteenSlots = slotCount == 16;
    if (generation < 1)
        return Placement::None;
    if (g <= 1)
        return Placement::InsideTop;
    if (g == 4)
        return Placement::AboveFull;
    if (g == 3 && sixteenSlots)
        return Placement::AboveOuterHalf;
    if (g == 2 || g == 3)
        return Placement::AboveInnerHalf;
    return Placement::InsideOuterQuarter;
}

// The lines of a text that `room` lines hold: blank lines take no room;
// when some are left out, the last one kept ends with "…", cut to the
// width at `size` where needed.
QStringList keptLines(GF_WachlarzDraw& engine, const QStringList& lines, int fontId, double size, double width,
                      int room) {
    QStringList kept;
    int filled = 0;
    for (const QString& line : lines) {
        const bool blank = line.trimmed().isEmpty();
        if (!blank && filled == room) {
            while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
                kept.removeLast();
            if (kept.isEmpty())
                return kept;
            QString last = kept.last().trimmed();
            while (!last.isEmpty() && engine.TextWidth(fontId, last + kEllipsis, size) > width)
                last.chop(1);
            kept.last() = last.trimmed() + kEllipsis;
            return kept;
        }
        kept << line;
        if (!blank)
            ++filled;
    }
    return kept;
}

}  // namespace

QString GetSexIconPath(int sex) {
    if (sex == 0)
        return ProgramImgPath(QStringLiteral("k2.png"));
    if (sex == 1)
        return ProgramImgPath(QStringLiteral("m2.png"));
    return QString();
}

QString ChartPersonUnionText(const YV_Osoba& person) {
    return (person.ZwData.ToDisplayText(false, true) + ' ' + person.ZwMsc).trimmed();
}

bool HasPersonPhoto(const GF_WachlarzDraw& engine, qint64 number, int kind) {
    const GF_WachlarzProjekt& project = *engine.Project;
    if (project.PageSchematGraficznyZdjecia == 0)
        return false;
    if (project.PageSchematGraficznyZdjeciaPokazAvatarPlci)
        return true;
    const YV_Osoba* person = project.OsobyWykresu.FindPerson(number, kind);
    if (!person)
        return false;
    const QString path = person->GetPhotoPath(false, project);
    return !path.isEmpty() && QFileInfo::exists(path);
}

double ChartBoxTextPadding(const GF_WachlarzDraw& engine, double width, double height) {
    return std::max(engine.MmToPoints(kRimMm + kTextClearanceMm), kTextPaddingShare * std::min(width, height));
}

void DrawNumberBubble(GF_WachlarzDraw& engine, double cx, double cy, double radiusMm, double textMm, qint64 number) {
    const GF_WachlarzProjekt& project = *engine.Project;
    const double r = engine.MmToPoints(radiusMm);
    engine.SetLineAndFillColor(project.PageSchematGraficznyKolorIndexLinia, kWhite);
    engine.Pdf->DrawCircle(cx, cy, r, 2);
    engine.SetTextColor(project.PageSchematGraficznyKolorIndex);
    engine.DrawFittedText(engine.ChartLabelFont, QString::number(number), 1, cx - r, cy - r, QString(),
                          engine.MmToPoints(textMm), 2 * r, 2 * r, false, 0, false);
}

double DrawCenteredLines(GF_WachlarzDraw& engine, int alignment, int fontId, double startSize, const QString& text,
                         double x, double y, double width, double height, double margin, int textColour,
                         QStringList* lines, const ChartCornerMark& mark) {
    const GF_WachlarzProjekt& project = *engine.Project;
    const double innerWidth = width - 2 * margin, innerHeight = height - 2 * margin;
    x += margin;
    y += margin;
    double size = engine.StartFontSize > 0 ? engine.StartFontSize : startSize;

    // Measuring: the person font for every run, upright, at the size tried.
    GF_WachlarzDraw::RichTextStyle style;
    style.BoldFont = style.RegularFont = style.BoldItalicFont = fontId;
    style.ItalicFont = -1;
    style.BreakWideWords = false;  // a line too wide is made smaller below
    const GF_WachlarzDraw::RichTextStyle saved = engine.RichText;
    const auto layOut = [&] {
        style.BodySize = int(size);
        engine.RichText = style;
        bool pageBroken = false, tooWide = false;
        const double used = engine.DrawRichText(false, text, false, x, y, size, innerWidth, 0, pageBroken, tooWide);
        return tooWide || used > innerHeight;
    };
    bool overflow = layOut();
    while (overflow && size > kSmallestLayoutSize) {
        size = std::max(kSmallestLayoutSize, size - 1);
        overflow = layOut();
    }
    if (size < engine.SmallestFontSize)
        engine.SmallestFontSize = size;
    // A text capped below the size it fits at is laid out again at the size
    // it is drawn at, so that its block is as high as the lines it shows.
    if (project.MaxFontSize > 0 && size > project.MaxFontSize) {
        size = project.MaxFontSize;
        layOut();
    }
    engine.RichText = saved;

    // Blank lines are left out of the block, which is centred on the lines
    // drawn. What the height does not hold is cut after the last line it
    // holds.
    const double lineHeight = engine.FontLineHeight(fontId, size);
    const QStringList laidOut = keptLines(engine, engine.LineList, fontId, size, innerWidth,
                                          lineHeight > 0 ? int(std::floor(innerHeight / lineHeight + 1e-6)) : 0);
    if (lines)
        *lines = laidOut;
    engine.SetTextColor(textColour);  // measuring reset it
    const int drawn = int(std::count_if(laidOut.begin(), laidOut.end(),
                                        [](const QString& line) { return !line.trimmed().isEmpty(); }));
    double yl = y + (innerHeight - drawn * lineHeight) / 2;
    const double centre = x + innerWidth / 2;
    for (const QString& line : laidOut) {
        if (line.trimmed().isEmpty())
            continue;
        // Beside the corner mark the line is narrower, still centred: at the
        // line's top the mark reaches furthest in.
        double lineWidth = innerWidth;
        if (mark.Size > 0) {
            const double clearance = engine.MmToPoints(0.5);
            const double markLeft = mark.TopRight.x() - mark.Size + (yl - mark.TopRight.y()) - clearance;
            lineWidth = std::clamp(2 * (markLeft - centre), 0.0, innerWidth);
        }
        engine.DrawFittedText(fontId, line, alignment, centre - lineWidth / 2, yl, QString(), size, lineWidth,
                              innerHeight, false, 1, true);
        yl += lineHeight;
    }
    return size;
}

ChartBoxDrawing DrawPersonBox(GF_WachlarzDraw& engine, const ChartBoxRequest& box) {
    const GF_WachlarzProjekt& project = *engine.Project;
    const bool marital = project.ProbanKsiegaMalzenska;
    const bool siblingsView = !marital && project.ProbantAddRodzenstwo;
    const double x = box.X, y = box.Y, w = box.Width, h = box.Height;
    const bool left = x < engine.PageWidth / 2;
    int generation = box.Generation;
    qint64 number = box.Number;
    int kind = box.Kind;
    ChartBoxDrawing result;
    int sex = box.DefaultSex;

    // The person, the union text and the picture.
    const YV_Osoba* person = nullptr;
    QString unionText;
    const bool addFrame = number == -1 && kind == YV_Osoba::KindChildrenRow;
    if (!engine.TemplateToFill) {
        if (generation > 0)
            person = project.OsobyWykresu.FindPerson(number, kind);
        else if (generation == 0)
            person = project.OsobyWykresu.FindChild(number);
        if (!person && generation != 0 && project.SkipEmptyFrameInDrawing(generation, engine.ScreenMode))
            return result;  // left out of the export: nothing, not even a frame
        if (person) {
            if (kind == YV_Osoba::KindChildrenRow || (!marital && number == 1))
                sex = person->Plec;
            QString path = project.PageSchematGraficznyZdjecia == 0 ? QString() : person->GetPhotoPath(false, project);
            // On screen the cached thumbnail stands in for the photo (a
            // program without a thumbnail folder shows the photo itself).
            if (engine.ScreenMode && project.ZdjeciaOsobyStyle != 2 && !path.isEmpty() &&
                !Miniatury().Folder.isEmpty())
                path = Miniatury().GetThumbnail(path);
            if (!path.isEmpty() && QFileInfo::exists(path))
                result.Picture = path;
            if ((result.Picture.isEmpty() && project.PageSchematGraficznyZdjecia > 0 &&
                 project.ZdjeciaOsobyStyle == 1) ||
                project.ZdjeciaOsobyStyle == 2) {
                result.Picture = GetSexIconPath(person->Plec);
                result.Silhouette = !result.Picture.isEmpty();
            }
        } else if (kind == 10) {
            // The couple's union: in the couple view on the spouses, else on
            // the probant's parents.
            static constexpr std::pair<int, int> kCouple[] = {{1, 1}, {1, 2}}, kParents[] = {{2, 1}, {3, 1}};
            const YV_Osoba* partner = nullptr;
            for (const auto& [n, k] : marital ? kCouple : kParents) {
                if ((partner = project.OsobyWykresu.FindPerson(n, k)))
                    break;
            }
            if (partner)
                unionText = ChartPersonUnionText(*partner);
        }
        if (addFrame)
            result.Picture = ProgramImgPath(QStringLiteral("plus.png"));
    }
    // A template to fill keeps its frames too: its links, number bubbles and
    // captions are drawn from them.
    if (kind != 10) {
        engine.Frames.emplace_back(int(number), kind, x, y, w, h);
        result.Framed = true;
    }
    result.Drawn = true;
    result.HasPerson = person != nullptr;
    result.Sex = sex;

    // Fill: plain by the sex's strength, or a gradient of the sex's colours.
    bool plain = false;
    int strength = 100;
    if (sex == -1 && project.PageSchematGraficznyOFillStyle == 0) {
        plain = true;
        strength = project.PageSchematGraficznyOFillStyleTransparentLevel;
    }
    if (sex == 0 && project.PageSchematGraficznyKFillStyle == 0) {
        plain = true;
        strength = project.PageSchematGraficznyKFillStyleTransparentLevel;
    }
    if (sex == 1 && project.PageSchematGraficznyMFillStyle == 0) {
        plain = true;
        strength = project.PageSchematGraficznyMFillStyleTransparentLevel;
    }
    if (isUnknownSex(sex)) {
        plain = true;
        strength = project.PageSchematGraficznyMFillStyleTransparentLevel;
    }
    const bool emptyUnderRule = !person && generation != 0 && project.SkipEmptyFrame(generation);
    if (emptyUnderRule) {
        plain = true;
        strength = 0;
    }
    const int part1 = isUnknownSex(sex) ? kWhite : project.ChartColor(0, sex);
    result.GradientName = QString::number(gGradientCounter);
    if (!plain) {
        const int part2 = isUnknownSex(sex) ? kWhite : project.ChartColor(1, sex);
        engine.SetLineColor(part1);
        engine.DefineGradient(part1, part2, std::trunc(x - w), std::trunc(y), std::trunc(x + 2 * w),
                              result.GradientName);
        result.Gradient = true;
        result.FillColour = part1;
    } else {
        const int fill = isUnknownSex(sex) ? kWhite : part1;
        engine.SetLineAndFillColor(isUnknownSex(sex) ? kGrey : part1, fill);
        result.Transparency = 100 - strength;
        engine.Pdf->SetTransparency(result.Transparency);
        result.FillColour = fill;
        if (emptyUnderRule) {
            engine.DefineGradient(kWhite, kWhite, std::trunc(x - w), std::trunc(y), std::trunc(x + 2 * w),
                                  result.GradientName);
            engine.SetLineAndFillColor(kGrey, kWhite);
            result.FillColour = kWhite;
        }
    }

    // Frame: the fill, an inner white rim and the outline; the deceased
    // corner across the top right. The wide rim covers the edge of the fill,
    // so the fill needs no outline of its own.
    if (!addFrame)
        engine.Pdf->DrawBox(x, y, w, h, 1);
    engine.Pdf->SetTransparency(0);
    engine.Pdf->SetLineWidth(engine.MmToPoints(kRimMm));
    engine.SetLineAndFillColor(kWhite, kWhite);
    if (!addFrame)
        engine.Pdf->DrawBox(x, y, w, h, 0);
    engine.Pdf->SetLineWidth(engine.MmToPoints(kOutlineMm));
    result.OutlineColour = emptyUnderRule ? kBlack : isUnknownSex(sex) ? kGrey : project.ChartColor(2, sex);
    engine.SetLineColor(result.OutlineColour);
    if (!addFrame)
        engine.Pdf->DrawBox(x, y, w, h, 0);
    if (person && person->Zg)
        engine.Pdf->DrawLine(x + w - engine.MmToPoints(5), y, x + w, y + engine.MmToPoints(5));
    ++gGradientCounter;

    // Ancestor number bubble.
    if (project.PageSchematGraficznyShowIndexGenealogiczny) {
        std::optional<QPointF> centre;
        qint64 shown = number;
        const QPointF below(x + w / 2, y + h + engine.MmToPoints(3.5));
        if (siblingsView && kind == YV_Osoba::KindChildrenRow && number > 0 &&
            number == project.OsobyWykresu.ProbantRowNumber()) {
            // Beside the probant's box: below it stands the next sibling.
            centre = QPointF(x - engine.MmToPoints(4), y + h / 2);
            shown = 1;
        } else if (!marital && !siblingsView && kind != YV_Osoba::KindChildrenRow && number == 1) {
            centre = below;
            shown = 1;
        } else if (!marital && generation == 2) {
            centre = QPointF(left ? x + w + engine.MmToPoints(4) : x - engine.MmToPoints(4), y + h / 2);
        }
        if (centre) {
            DrawNumberBubble(engine, centre->x(), centre->y(), 3, 3, shown);
            result.BubbleCentre = centre;
            result.BubbleNumber = int(shown);
        }
    }
    // A sibling stands where the probant would: placed as the probant.
    if (siblingsView && kind == YV_Osoba::KindChildrenRow && number > 0) {
        generation = 1;
        number = 1;
        kind = YV_Osoba::KindProbantSide;
    }

    // Picture and the text box beside it.
    QRectF text(x + engine.MmToPoints(1), y, w - engine.MmToPoints(2), h);
    if (!result.Picture.isEmpty()) {
        const double mm1 = engine.MmToPoints(1), mm2 = engine.MmToPoints(2);
        QRectF area;  // left, top, right, bottom as a rectangle
        int vAlign = 2;
        switch (placementFor(generation, marital, project.ChartSlotCount())) {
        case Placement::InsideTop:
            area = QRectF(QPointF(x, y + mm2), QPointF(x + w, y + 0.4 * h));
            text.setTop(y + 0.4 * h);
            text.setHeight(0.6 * h);
            break;
        case Placement::AboveFull:
            area = QRectF(QPointF(x, y - h), QPointF(x + w, y - mm1));
            break;
        case Placement::AboveOuterHalf:
            area = left ? QRectF(QPointF(x, y - h), QPointF(x + w / 2, y - mm1))
                        : QRectF(QPointF(x + w / 2, y - h), QPointF(x + w, y - mm1));
            break;
        case Placement::AboveInnerHalf:
            area = left ? QRectF(QPointF(x + w / 2, y - h), QPointF(x + w, y - mm1))
                        : QRectF(QPointF(x, y - h), QPointF(x + w / 2, y - mm1));
            break;
        case Placement::InsideOuterQuarter:
            vAlign = 1;
            area = left ? QRectF(QPointF(x + mm1, y + mm1), QPointF(x + 0.25 * w - mm1, y + h - mm1))
                        : QRectF(QPointF(x + 0.75 * w + mm1, y + mm1), QPointF(x + w - mm1, y + h - mm1));
            text.setWidth(0.75 * w - mm2);
            text.moveLeft(left ? x + 0.25 * w + mm1 : x + mm1);
            break;
        case Placement::Row:
            vAlign = 1;
            area = addFrame ? QRectF(QPointF(x + mm1, y + mm1), QPointF(x + w - mm1, y + h - mm1))
                            : QRectF(QPointF(x + mm1, y + mm2), QPointF(x + 0.3 * w - mm1, y + h - mm1));
            text = QRectF(x + 0.3 * w + mm1, y, 0.7 * w - mm2, h);
            break;
        case Placement::None:
            break;
        }
        if (!area.isNull()) {
            const bool photo = !result.Silhouette && !addFrame;
            result.PictureRect = QRect(QPoint(int(area.left()), int(area.top())),
                                       QPoint(int(area.right()), int(area.bottom())));
            engine.DrawImageInFrame(result.Picture, int(area.left()), int(area.top()), int(area.right()),
                                    int(area.bottom()), 1.0, 1, vAlign,
                                    photo ? project.PageSchematGraficznyZdjecia : 0, false,
                                    photo ? kSilver : -1, kWhite, false);
        }
    }
    // The text keeps inside the box's padding, off the frame's rim; its
    // size starts from the text box of the placement.
    const double startSize = 0.2 * text.height();
    const double padding = ChartBoxTextPadding(engine, w, h);
    text = text.intersected(QRectF(x + padding, y + padding, w - 2 * padding, h - 2 * padding));
    result.TextBox = text;

    // Text.
    const int textColour = project.ChartTextColor(sex);
    engine.SetTextColor(textColour);
    if (person) {
        ChartCornerMark mark;
        if (person->Zg)
            mark = {QPointF(x + w, y), engine.MmToPoints(5)};
        result.TextSize = DrawCenteredLines(engine, 1, engine.ChartPersonFont, startSize,
                                            ChartPersonLabel(project, *person), text.x(), text.y(), text.width(),
                                            text.height(), 0, textColour, &result.Lines, mark);
    } else if (kind == 10) {
        engine.DrawFittedText(engine.ChartPersonFont, unionText, 1, text.x(), text.y(), QString(),
                              project.MaxFontSize, text.width(), text.height(), false, 0, true);
        result.Lines = QStringList{unionText};
        result.TextSize = project.MaxFontSize;
    }
    engine.SetTextColor(kBlack);
    return result;
}
