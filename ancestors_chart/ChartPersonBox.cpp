#include "ancestors_chart/ChartPersonBox.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "book/ChartPersonTexts.h"
#include "book/GFWachlarzDraw.h"
#include "core/Miniatury.h"
#include "pdf/PdfLibrary.h"
#include "projects/ChartPointers.h"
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

namespace {

// One box drawn step by step: its person and what it shows, the frame
// record, the fill, the frame, the number bubble, the picture and the
// text. Lengths are points of the drawing page.
class PersonBox {
public:
    PersonBox(GF_WachlarzDraw& engine, const ChartBoxRequest& box)
        : e(engine), p(*engine.Project), marital(p.ProbanKsiegaMalzenska),
          siblingsView(!marital && p.ProbantAddRodzenstwo), x(box.X), y(box.Y), w(box.Width), h(box.Height),
          left(x < engine.PageWidth / 2), generation_(box.Generation), number_(box.Number), kind_(box.Kind),
          sex_(box.DefaultSex), addFrame_(number_ == -1 && kind_ == YV_Osoba::KindChildrenRow) {}

    ChartBoxDrawing Draw() {
        if (!e.TemplateToFill && !findContent())
            return drawn_;  // left out of the export: nothing, not even a frame
        recordFrame();
        chooseFill();
        drawFrame();
        drawBubble();
        standSiblingAsProbant();
        drawPicture();
        fitTextBox();
        drawText();
        return drawn_;
    }

private:
    // The person, the union text and the picture; false when the box is
    // left out.
    bool findContent() {
        if (generation_ > 0)
            person_ = p.OsobyWykresu.FindPerson(number_, kind_);
        else if (generation_ == 0)
            person_ = p.OsobyWykresu.FindChild(number_);
        if (!person_ && generation_ != 0 && p.SkipEmptyFrameInDrawing(generation_, e.ScreenMode))
            return false;
        if (person_) {
            person_ = &ChartShownPerson(p, *person_);
            if (kind_ == YV_Osoba::KindChildrenRow || (!marital && number_ == 1))
                sex_ = person_->Plec;
            // A box pointing to an ancestor's first box shows his name and
            // number only: his photo stands in the first box.
            if (!person_->IsRepeat())
                choosePicture();
        } else if (kind_ == 10) {
            findUnionText();
        } else if (generation_ > 1) {
            continuedFrom_ = ChartPointerBelow(p, number_, kind_);
            if (continuedFrom_)
                drawn_.ContinuedAt = continuedFrom_->NumerPierwszegoWystapienia;
        }
        if (addFrame_)
            drawn_.Picture = ProgramImgPath(QStringLiteral("plus.png"));
        return true;
    }

    // The person's photo (on screen its thumbnail), or the silhouette of
    // his sex where the photo style asks for one.
    void choosePicture() {
        QString path = p.PageSchematGraficznyZdjecia == 0 ? QString() : person_->GetPhotoPath(false, p);
        // On screen the cached thumbnail stands in for the photo (a program
        // without a thumbnail folder shows the photo itself).
        if (e.ScreenMode && p.ZdjeciaOsobyStyle != 2 && !path.isEmpty() && !Miniatury().Folder.isEmpty())
            path = Miniatury().GetThumbnail(path);
        if (!path.isEmpty() && QFileInfo::exists(path))
            drawn_.Picture = path;
        if ((drawn_.Picture.isEmpty() && p.PageSchematGraficznyZdjecia > 0 && p.ZdjeciaOsobyStyle == 1) ||
            p.ZdjeciaOsobyStyle == 2) {
            drawn_.Picture = GetSexIconPath(person_->Plec);
            drawn_.Silhouette = !drawn_.Picture.isEmpty();
        }
    }

    // The couple's union: in the couple view on the spouses, else on the
    // probant's parents.
    void findUnionText() {
        static constexpr std::pair<int, int> kCouple[] = {{1, 1}, {1, 2}}, kParents[] = {{2, 1}, {3, 1}};
        const YV_Osoba* partner = nullptr;
        for (const auto& [n, k] : marital ? kCouple : kParents) {
            if ((partner = p.OsobyWykresu.FindPerson(n, k)))
                break;
        }
        if (partner)
            unionText_ = ChartPersonUnionText(*partner);
    }

    // A template to fill keeps its frames too: its links, number bubbles and
    // captions are drawn from them.
    void recordFrame() {
        if (kind_ != 10) {
            e.Frames.emplace_back(int(number_), kind_, x, y, w, h);
            drawn_.Framed = true;
        }
        drawn_.Drawn = true;
        drawn_.HasPerson = person_ != nullptr;
        drawn_.Sex = sex_;
    }

    // Fill: plain by the sex's strength, or a gradient of the sex's colours.
    void chooseFill() {
        bool plain = false;
        int strength = 100;
        if (sex_ == -1 && p.PageSchematGraficznyOFillStyle == 0) {
            plain = true;
            strength = p.PageSchematGraficznyOFillStyleTransparentLevel;
        }
        if (sex_ == 0 && p.PageSchematGraficznyKFillStyle == 0) {
            plain = true;
            strength = p.PageSchematGraficznyKFillStyleTransparentLevel;
        }
        if (sex_ == 1 && p.PageSchematGraficznyMFillStyle == 0) {
            plain = true;
            strength = p.PageSchematGraficznyMFillStyleTransparentLevel;
        }
        if (isUnknownSex(sex_)) {
            plain = true;
            strength = p.PageSchematGraficznyMFillStyleTransparentLevel;
        }
        emptyUnderRule_ = !person_ && generation_ != 0 && p.SkipEmptyFrame(generation_);
        if (emptyUnderRule_) {
            plain = true;
            strength = 0;
        }
        const int part1 = isUnknownSex(sex_) ? kWhite : p.ChartColor(0, sex_);
        drawn_.GradientName = QString::number(gGradientCounter);
        if (!plain) {
            const int part2 = isUnknownSex(sex_) ? kWhite : p.ChartColor(1, sex_);
            e.SetLineColor(part1);
            e.DefineGradient(part1, part2, std::trunc(x - w), std::trunc(y), std::trunc(x + 2 * w),
                             drawn_.GradientName);
            drawn_.Gradient = true;
            drawn_.FillColour = part1;
            return;
        }
        const int fill = isUnknownSex(sex_) ? kWhite : part1;
        e.SetLineAndFillColor(isUnknownSex(sex_) ? kGrey : part1, fill);
        drawn_.Transparency = 100 - strength;
        e.Pdf->SetTransparency(drawn_.Transparency);
        drawn_.FillColour = fill;
        if (emptyUnderRule_) {
            e.DefineGradient(kWhite, kWhite, std::trunc(x - w), std::trunc(y), std::trunc(x + 2 * w),
                             drawn_.GradientName);
            e.SetLineAndFillColor(kGrey, kWhite);
            drawn_.FillColour = kWhite;
        }
    }

    // Frame: the fill, an inner white rim and the outline; the deceased
    // corner across the top right. The wide rim covers the edge of the fill,
    // so the fill needs no outline of its own.
    void drawFrame() {
        if (!addFrame_)
            e.Pdf->DrawBox(x, y, w, h, 1);
        e.Pdf->SetTransparency(0);
        e.Pdf->SetLineWidth(e.MmToPoints(kRimMm));
        e.SetLineAndFillColor(kWhite, kWhite);
        if (!addFrame_)
            e.Pdf->DrawBox(x, y, w, h, 0);
        e.Pdf->SetLineWidth(e.MmToPoints(kOutlineMm));
        drawn_.OutlineColour = emptyUnderRule_ ? kBlack : isUnknownSex(sex_) ? kGrey : p.ChartColor(2, sex_);
        e.SetLineColor(drawn_.OutlineColour);
        if (!addFrame_)
            e.Pdf->DrawBox(x, y, w, h, 0);
        if (person_ && person_->Zg)
            e.Pdf->DrawLine(x + w - e.MmToPoints(5), y, x + w, y + e.MmToPoints(5));
        ++gGradientCounter;
    }

    // The ancestor number bubble: beside the probant's box in the siblings
    // view, below it in the children view, beside the parents' boxes.
    void drawBubble() {
        if (!p.PageSchematGraficznyShowIndexGenealogiczny)
            return;
        std::optional<QPointF> centre;
        qint64 shown = number_;
        const QPointF below(x + w / 2, y + h + e.MmToPoints(3.5));
        if (siblingsView && kind_ == YV_Osoba::KindChildrenRow && number_ > 0 &&
            number_ == p.OsobyWykresu.ProbantRowNumber()) {
            // Beside the probant's box: below it stands the next sibling.
            centre = QPointF(x - e.MmToPoints(4), y + h / 2);
            shown = 1;
        } else if (!marital && !siblingsView && kind_ != YV_Osoba::KindChildrenRow && number_ == 1) {
            centre = below;
            shown = 1;
        } else if (!marital && generation_ == 2) {
            centre = QPointF(left ? x + w + e.MmToPoints(4) : x - e.MmToPoints(4), y + h / 2);
        }
        if (centre) {
            DrawNumberBubble(e, centre->x(), centre->y(), 3, 3, shown);
            drawn_.BubbleCentre = centre;
            drawn_.BubbleNumber = int(shown);
        }
    }

    // A sibling stands where the probant would: placed as the probant.
    void standSiblingAsProbant() {
        if (siblingsView && kind_ == YV_Osoba::KindChildrenRow && number_ > 0) {
            generation_ = 1;
            number_ = 1;
            kind_ = YV_Osoba::KindProbantSide;
        }
    }

    // The picture where its placement puts it, and the text box beside it.
    void drawPicture() {
        text_ = QRectF(x + e.MmToPoints(1), y, w - e.MmToPoints(2), h);
        if (drawn_.Picture.isEmpty())
            return;
        int vAlign = 2;
        const QRectF area = pictureArea(vAlign);  // left, top, right, bottom as a rectangle
        if (area.isNull())
            return;
        const bool photo = !drawn_.Silhouette && !addFrame_;
        drawn_.PictureRect =
            QRect(QPoint(int(area.left()), int(area.top())), QPoint(int(area.right()), int(area.bottom())));
        e.DrawImageInFrame(drawn_.Picture, int(area.left()), int(area.top()), int(area.right()), int(area.bottom()),
                           1.0, 1, vAlign, photo ? p.PageSchematGraficznyZdjecia : 0, false, photo ? kSilver : -1,
                           kWhite, false);
    }

    // The picture's area by its placement (null: none); moves the text box
    // aside where the picture stands inside the box.
    QRectF pictureArea(int& vAlign) {
        const double mm1 = e.MmToPoints(1), mm2 = e.MmToPoints(2);
        switch (placementFor(generation_, marital, p.ChartSlotCount())) {
        case Placement::InsideTop:
            text_.setTop(y + 0.4 * h);
            text_.setHeight(0.6 * h);
            return QRectF(QPointF(x, y + mm2), QPointF(x + w, y + 0.4 * h));
        case Placement::AboveFull:
            return QRectF(QPointF(x, y - h), QPointF(x + w, y - mm1));
        case Placement::AboveOuterHalf:
            return left ? QRectF(QPointF(x, y - h), QPointF(x + w / 2, y - mm1))
                        : QRectF(QPointF(x + w / 2, y - h), QPointF(x + w, y - mm1));
        case Placement::AboveInnerHalf:
            return left ? QRectF(QPointF(x + w / 2, y - h), QPointF(x + w, y - mm1))
                        : QRectF(QPointF(x, y - h), QPointF(x + w / 2, y - mm1));
        case Placement::InsideOuterQuarter:
            vAlign = 1;
            text_.setWidth(0.75 * w - mm2);
            text_.moveLeft(left ? x + 0.25 * w + mm1 : x + mm1);
            return left ? QRectF(QPointF(x + mm1, y + mm1), QPointF(x + 0.25 * w - mm1, y + h - mm1))
                        : QRectF(QPointF(x + 0.75 * w + mm1, y + mm1), QPointF(x + w - mm1, y + h - mm1));
        case Placement::Row:
            vAlign = 1;
            text_ = QRectF(x + 0.3 * w + mm1, y, 0.7 * w - mm2, h);
            return addFrame_ ? QRectF(QPointF(x + mm1, y + mm1), QPointF(x + w - mm1, y + h - mm1))
                             : QRectF(QPointF(x + mm1, y + mm2), QPointF(x + 0.3 * w - mm1, y + h - mm1));
        case Placement::None:
            break;
        }
        return QRectF();
    }

    // The text keeps inside the box's padding, off the frame's rim; its size
    // starts from the text box of the placement.
    void fitTextBox() {
        startSize_ = 0.2 * text_.height();
        const double padding = ChartBoxTextPadding(e, w, h);
        text_ = text_.intersected(QRectF(x + padding, y + padding, w - 2 * padding, h - 2 * padding));
        drawn_.TextBox = text_;
    }

    // The person's label fitted to the text box, or the union text.
    void drawText() {
        const int textColour = p.ChartTextColor(sex_);
        e.SetTextColor(textColour);
        if (person_) {
            ChartCornerMark mark;
            if (person_->Zg)
                mark = {QPointF(x + w, y), e.MmToPoints(5)};
            drawn_.TextSize =
                DrawCenteredLines(e, 1, e.ChartPersonFont, startSize_, ChartPersonLabel(p, *person_), text_.x(),
                                  text_.y(), text_.width(), text_.height(), 0, textColour, &drawn_.Lines, mark);
        } else if (continuedFrom_) {
            drawn_.TextSize = DrawCenteredLines(e, 1, e.ChartPersonFont, startSize_,
                                                ChartContinuedLabel(*continuedFrom_, kind_), text_.x(), text_.y(),
                                                text_.width(), text_.height(), 0, textColour, &drawn_.Lines);
        } else if (kind_ == 10) {
            e.DrawFittedText(e.ChartPersonFont, unionText_, 1, text_.x(), text_.y(), QString(), p.MaxFontSize,
                             text_.width(), text_.height(), false, 0, true);
            drawn_.Lines = QStringList{unionText_};
            drawn_.TextSize = p.MaxFontSize;
        }
        e.SetTextColor(kBlack);
    }

    GF_WachlarzDraw& e;
    const GF_WachlarzProjekt& p;
    const bool marital, siblingsView;
    const double x, y, w, h;
    const bool left;  // in the left half of the page
    int generation_;
    qint64 number_;
    int kind_;
    int sex_;  // the sex its colours follow
    const bool addFrame_;
    const YV_Osoba* person_ = nullptr;
    const YV_Osoba* continuedFrom_ = nullptr;  // an empty box above this pointer
    QString unionText_;
    bool emptyUnderRule_ = false;  // an empty box the empty-frame rule draws invisible
    QRectF text_;
    double startSize_ = 0;
    ChartBoxDrawing drawn_;
};

}  // namespace

ChartBoxDrawing DrawPersonBox(GF_WachlarzDraw& engine, const ChartBoxRequest& box) {
    return PersonBox(engine, box).Draw();
}
