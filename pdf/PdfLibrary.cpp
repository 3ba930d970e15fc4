#include "pdf/PdfLibrary.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "core/WorkBeside.h"
#include "pdf/PdfFinishing.h"
#include "pdf/PdfImageFiles.h"
#include "pdf/PdfPageWriter.h"
#include "pdf/PdfRecording.h"
#include "pdf/PdfTextLayout.h"
#include "pdf/PdfTextShapes.h"
#include "platform/AtomicFile.h"

using namespace PdfRecording;

namespace {

// Line boxes within this much of the box height still count as fitting.
constexpr double kFitSlack = 0.01;
// A4 portrait in points, the size of a new document's first page.
const QSizeF kA4(595.276, 841.89);

double UnitFactor(int units) {
    switch (units) {
    case 1: return 72.0 / 25.4;  // millimetres
    case 2: return 72.0;         // inches
    default: return 1.0;         // points
    }
}

QRgb ToRgb(double r, double g, double b) {
    auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return qRgb(c(r), c(g), c(b));
}

// Drawing options of paths and shapes: 0 outline, 1 fill, 2 fill and
// outline; 3 (which the statistics pies pass) is taken as 2, and anything
// else outlines.
quint8 PaintModeFor(int option) {
    switch (option) {
    case 1: return Fill;
    case 2:
    case 3: return FillAndStroke;
    default: return Stroke;
    }
}

// Line breaks and other control characters have no glyphs; a single drawn
// line leaves them out (tabs become blanks).
QString SingleLine(const QString& text) {
    // Most texts hold no control character (category Cc: U+0000-U+001F and
    // U+007F-U+009F): they are measured and drawn as they are, uncopied.
    const auto control = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    if (std::none_of(text.begin(), text.end(), control))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == '\t')
            out += ' ';
        else if (c.category() != QChar::Other_Control)
            out += c;
    }
    return out;
}

QString TrimEnd(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

}  // namespace

struct PdfLibrary::Private {
    Document doc;
    int selected = 0;  // index into doc.pages
    int units = 0;
    double scale = 1.0;
    QString version = QStringLiteral("1.6");
    QMap<int, QString> information;
    QMap<int, int> preferences;
    PdfEncryption encryption;
    QString error;
    int systemError = 0;  // errno of a failed save
    std::function<void(int, int)> saveProgress;
    std::function<void(SaveStage)> saveStage;
    int saveWorkers = 0;

    // Graphics state.
    Style style;
    std::vector<Style> savedStyles;
    QPainterPath path;
    QHash<QString, int> gradients;  // name -> index into doc.gradients

    // Text state.
    int font = 0;
    double textSize = 12.0;
    QRgb textColour = qRgb(0, 0, 0);
    int align = 0;
    bool kerning = true;
    QString separator = QStringLiteral("\n");
    mutable int metricsFont = 0;
    mutable bool metricsKerning = true;
    mutable std::optional<QFontMetricsF> metrics;

    // Pictures.
    int image = 0;
    QHash<QString, int> imageByFile;  // canonical path -> image id sharing its pixels
    std::map<int, QByteArray> buffers;
    int nextBuffer = 1;

    double F() const { return UnitFactor(units) * scale; }
    QPointF P(double x, double y) const { return QPointF(x * F(), y * F()); }
    QRectF R(double x, double y, double w, double h) const { return QRectF(P(x, y), QSizeF(w * F(), h * F())).normalized(); }
    Page& Current() { return doc.pages[selected]; }
    const Page& Current() const { return doc.pages[selected]; }

    void Record(Op op) {
        Page& page = Current();
        page.ops.push_back(std::move(op));
        page.drawn = true;
    }
    int StyleNow() { return doc.StyleId(style); }

    // The selected font, or a plain one when the caller selected none, so
    // that text is never silently lost.
    int TextFont() {
        if (!doc.fonts.Contains(font))
            font = doc.fonts.Add(QStringLiteral("Arial"));
        return font;
    }
    // Metric queries are const for the caller; the fallback font they may
    // add changes nothing the caller can see but the selected id.
    void EnsureFont() const { const_cast<Private*>(this)->TextFont(); }
    // The selected font at the reference size, for text widths; Em()
    // scales its values to the text size.
    const QFontMetricsF& Metrics() const {
        if (!metrics || metricsFont != font || metricsKerning != kerning) {
            metrics = doc.fonts.ReferenceMetrics(font, kerning);
            metricsFont = font;
            metricsKerning = kerning;
        }
        return *metrics;
    }
    double Em() const { return textSize / PdfFontTable::kReferenceSize; }
    // Ascent and descent in PDF points, both positive.
    double Ascent() const { return doc.fonts.At(font).ascent * Em(); }
    double Descent() const { return doc.fonts.At(font).descent * Em(); }
    // Line advance in PDF points: ascent, descent and the font's own gap.
    double LineAdvance() const {
        const PdfFontTable::Entry& e = doc.fonts.At(font);
        return (e.ascent + e.descent + e.leading) * Em();
    }
    // Width in PDF points of a text as the selected font shows it. Shaping
    // is the dear part of a text's width, and books and charts measure the
    // same words again and again: short texts keep their width at the
    // reference size for the rest of the document.
    double Advance(const QString& text) const {
        if (text.size() > kCachedAdvanceLength)
            return Metrics().horizontalAdvance(doc.fonts.Shown(font, text)) * Em();
        // A word too wide for its line is measured character by character:
        // single characters of the common alphabets are kept in a table.
        if (text.size() == 1 && text[0].unicode() < kTabledCharacters && font >= 0)
            return CharacterAdvance(text) * Em();
        const PdfFontText key{font, kerning, text};
        auto it = advances.constFind(key);
        if (it == advances.constEnd())
            it = advances.insert(key, Metrics().horizontalAdvance(doc.fonts.Shown(font, text)));
        return it.value() * Em();
    }
    static constexpr qsizetype kCachedAdvanceLength = 40;
    mutable QHash<PdfFontText, double> advances;  // reference-size widths of short texts
    // Latin, Latin-1 and the Latin Extended letters.
    static constexpr char16_t kTabledCharacters = 0x250;
    // Reference-size widths of single characters, by font and kerning (a
    // character alone has no kerning, but the metrics are taken per font
    // setting as for any text); NaN until measured.
    mutable std::vector<std::vector<double>> characterAdvances;
    double CharacterAdvance(const QString& character) const {
        const size_t table = size_t(font) * 2 + (kerning ? 1 : 0);
        if (characterAdvances.size() <= table)
            characterAdvances.resize(table + 1);
        std::vector<double>& widths = characterAdvances[table];
        if (widths.empty())
            widths.assign(kTabledCharacters, std::numeric_limits<double>::quiet_NaN());
        double& width = widths[character[0].unicode()];
        if (std::isnan(width))
            width = Metrics().horizontalAdvance(doc.fonts.Shown(font, character));
        return width;
    }
    std::vector<PdfTextLine> Lines(const QString& text, double widthPoints, bool wrap, int maxLines = -1,
                                   const QString& wideWordMark = QString()) const {
        return LayOutTextLines(text, widthPoints, wrap, separator,
                               [this](const QString& s) { return Advance(s); }, maxLines, wideWordMark);
    }
    void RecordText(const QPointF& baseline, const QString& text) {
        Record(TextOp{baseline, doc.SharedText(doc.fonts.Shown(font, text)), font, float(textSize), textColour, style.opacity,
                      kerning});
    }

    int AddImage(QImage image) {
        if (image.isNull() || image.width() < 1 || image.height() < 1)
            return 0;
        doc.images.push_back(std::move(image));
        this->image = int(doc.images.size());
        return this->image;
    }

    // Writes the finished document to `out`.
    bool Build(QIODevice& out);
    // One stage of a save, beside the calling thread when it is reported.
    bool stage(SaveStage which, const std::function<bool()>& work);
};

PdfLibrary::PdfLibrary() : d(std::make_unique<Private>()) {
    Page first;
    first.size = kA4;
    d->doc.pages.push_back(std::move(first));
}

PdfLibrary::~PdfLibrary() = default;

// ---- Document ------------------------------------------------------------------

void PdfLibrary::SetInformation(int key, const QString& value) {
    if (key == 0)
        d->version = value;
    else if (key >= 1 && key <= 6)
        d->information[key] = value;
}

QString PdfLibrary::Information(int key) const {
    return key == 0 ? d->version : d->information.value(key);
}

bool PdfLibrary::SetViewerPreference(int option, int value) {
    if (!IsKnownViewerPreference(option))
        return false;
    d->preferences[option] = value;
    return true;
}

void PdfLibrary::SetMeasurementUnits(int units) {
    if (units >= 0 && units <= 2)
        d->units = units;
}

void PdfLibrary::SetOrigin(int) {}

void PdfLibrary::SetScale(double k) {
    if (k > 0 && std::isfinite(k))
        d->scale = k;
}

double PdfLibrary::Scale() const { return d->scale; }

void PdfLibrary::SetPageUserUnit(double unit) {
    if (unit > 0 && std::isfinite(unit))
        d->Current().userUnit = unit;
}

void PdfLibrary::FinishDocument() {
    if (d->doc.pages.size() < 2 || d->doc.pages.front().drawn)
        return;
    d->doc.pages.erase(d->doc.pages.begin());
    d->selected = std::max(0, d->selected - 1);
}

bool PdfLibrary::Private::Build(QIODevice& out) {
    // The writers take and free Qt's large blocks page after page out of
    // heap reserves of their own threads (PdfPageWriter), and the finishing
    // reads the parts through one buffer it keeps (PdfFileInputSource). The
    // save sets nothing of the C library's heap: a setting would hold for
    // the rest of the process and stop the library's own sliding limits.
    PdfPageWriter::Written written;
    if (!PdfPageWriter::WritePages(doc, information.value(5), saveWorkers, saveProgress, written, error))
        return false;
    PdfFinishing finishing;
    finishing.pageSizes = std::move(written.pageSizes);
    finishing.userUnits = std::move(written.userUnits);
    finishing.version = version;
    finishing.information = information;
    finishing.viewerPreferences = preferences;
    finishing.encryption = encryption;
    std::vector<QFile*> parts;
    for (const auto& part : written.parts)
        parts.push_back(part.get());
    return stage(SaveStage::Joining, [&] { return FinishPdf(parts, finishing, out, error); });
}

bool PdfLibrary::Private::stage(SaveStage which, const std::function<bool()>& work) {
    if (!saveStage)
        return work();
    saveStage(which);
    return RunBeside(work, [&] { saveStage(which); });
}

QByteArray PdfLibrary::SaveToBytes() {
    d->error.clear();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!d->Build(buffer))
        return QByteArray();
    buffer.close();
    return bytes;
}

bool PdfLibrary::SaveToFile(const QString& path) {
    d->error.clear();
    d->systemError = 0;
    Platform::AtomicFile file(path);
    const bool built = file.open() && d->Build(file);
    // The file is synced to the disk before it replaces the old one, which
    // takes a while for a large book.
    if (!built || !d->stage(SaveStage::PuttingInPlace, [&] { return file.commit(); })) {
        // A write that failed part way makes the build fail too: the
        // system's error is the cause.
        d->systemError = file.SystemError();
        if (d->systemError != 0)
            d->error = file.errorString();
        file.cancel();
        return false;
    }
    return true;
}

QString PdfLibrary::LastError() const { return d->error; }

int PdfLibrary::LastSystemError() const { return d->systemError; }

void PdfLibrary::SetSaveWorkers(int workers) { d->saveWorkers = std::max(workers, 0); }

void PdfLibrary::SetSaveProgress(std::function<void(int page, int pages)> report) {
    d->saveProgress = std::move(report);
}

void PdfLibrary::SetSaveStageReport(std::function<void(SaveStage stage)> report) {
    d->saveStage = std::move(report);
}

// ---- Encryption ----------------------------------------------------------------

int PdfLibrary::EncodePermissions(bool print, bool copy, bool change, bool addNotes, bool fillForms,
                                  bool copyForAccessibility, bool assemble, bool printHighQuality) {
    // The permission bits of the PDF standard's /P entry.
    return (print ? 4 : 0) | (change ? 8 : 0) | (copy ? 16 : 0) | (addNotes ? 32 : 0) | (fillForms ? 256 : 0) |
           (copyForAccessibility ? 512 : 0) | (assemble ? 1024 : 0) | (printHighQuality ? 2048 : 0);
}

void PdfLibrary::EncryptOnSave(const QString& ownerPassword, const QString& userPassword, int strength,
                               int permissions) {
    d->encryption = {true, ownerPassword, userPassword, strength, permissions};
}

int PdfLibrary::EncryptFile(const QString& inputPath, const QString& outputPath, const QString& ownerPassword,
                            const QString& userPassword, int strength, int permissions, QString* skipped) {
    QString error;
    Platform::FileRefusal refusal = Platform::FileRefusal::None;
    if (EncryptPdfFile(inputPath, outputPath, {true, ownerPassword, userPassword, strength, permissions}, error,
                       &refusal))
        return 1;
    if (skipped && Platform::IsSkipped(refusal))
        *skipped = error;
    return 0;
}

// ---- Pages ------------------------------------------------------------------------

int PdfLibrary::PageCount() const { return int(d->doc.pages.size()); }

int PdfLibrary::AppendPage() {
    // Drawing moves on: the page left is mostly done with.
    Document::Tighten(d->Current());
    Page page;
    page.size = d->Current().size;
    d->doc.pages.push_back(std::move(page));
    d->selected = int(d->doc.pages.size()) - 1;
    return d->selected + 1;
}

int PdfLibrary::InsertPages(int beforePage, int count) {
    const int pages = PageCount();
    if (beforePage < 1 || beforePage > pages + 1 || count < 1)
        return 0;
    const QSizeF size = d->doc.pages[std::min(beforePage, pages) - 1].size;
    std::vector<Page> inserted(static_cast<size_t>(count));
    for (Page& p : inserted)
        p.size = size;
    d->doc.pages.insert(d->doc.pages.begin() + (beforePage - 1), std::make_move_iterator(inserted.begin()),
                        std::make_move_iterator(inserted.end()));
    d->selected = beforePage - 1;
    return beforePage;
}

bool PdfLibrary::SelectPage(int page) {
    if (page < 1 || page > PageCount())
        return false;
    d->selected = page - 1;
    return true;
}

int PdfLibrary::SelectedPage() const { return d->selected + 1; }

void PdfLibrary::SetPageSize(double width, double height) {
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return;
    d->Current().size = QSizeF(width * d->F(), height * d->F());
}

double PdfLibrary::PageWidth() const { return d->Current().size.width() / d->F(); }

double PdfLibrary::PageHeight() const { return d->Current().size.height() / d->F(); }

int PdfLibrary::CapturePage(int page) {
    if (page < 1 || page > PageCount() || PageCount() < 2)
        return 0;
    d->doc.captures.push_back(std::move(d->doc.pages[page - 1]));
    d->doc.pages.erase(d->doc.pages.begin() + (page - 1));
    if (d->selected > page - 1)
        --d->selected;
    d->selected = std::min(d->selected, PageCount() - 1);
    return int(d->doc.captures.size());
}

bool PdfLibrary::DrawCapturedPage(int captureId, double x, double y, double width, double height) {
    if (captureId < 1 || captureId > int(d->doc.captures.size()))
        return false;
    d->Record(CaptureOp{d->R(x, y, width, height), captureId});
    return true;
}

// ---- Graphics state -------------------------------------------------------------

void PdfLibrary::SetLineColor(double r, double g, double b) { d->style.line = ToRgb(r, g, b); }

void PdfLibrary::SetFillColor(double r, double g, double b) {
    d->style.fill = ToRgb(r, g, b);
    d->style.gradient = -1;
}

void PdfLibrary::SetLineWidth(double width) {
    if (width >= 0 && std::isfinite(width))
        d->style.lineWidth = float(width * d->F());
}

void PdfLibrary::SetLineDash(double dash, double gap) {
    d->style.dash = float(std::max(0.0, dash) * d->F());
    d->style.gap = float(std::max(0.0, gap) * d->F());
}

void PdfLibrary::SetLineCap(int cap) { d->style.cap = quint8(std::clamp(cap, 0, 2)); }

void PdfLibrary::SetLineJoin(int join) { d->style.join = quint8(std::clamp(join, 0, 2)); }

void PdfLibrary::SetTransparency(int percent) { d->style.opacity = float(1.0 - std::clamp(percent, 0, 100) / 100.0); }

void PdfLibrary::SaveGraphicsState() {
    d->savedStyles.push_back(d->style);
    d->Record(SaveOp{});
}

bool PdfLibrary::RestoreGraphicsState() {
    if (d->savedStyles.empty())
        return false;
    d->style = d->savedStyles.back();
    d->savedStyles.pop_back();
    d->Record(RestoreOp{});
    return true;
}

// ---- Paths ----------------------------------------------------------------------------

void PdfLibrary::StartPath(double x, double y) { d->path.moveTo(d->P(x, y)); }

void PdfLibrary::AddLineToPath(double x, double y) { d->path.lineTo(d->P(x, y)); }

void PdfLibrary::AddCurveToPath(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    d->path.cubicTo(d->P(c1x, c1y), d->P(c2x, c2y), d->P(x, y));
}

void PdfLibrary::AddBoxToPath(double x, double y, double width, double height) {
    d->path.addRect(d->R(x, y, width, height));
}

void PdfLibrary::ClosePath() { d->path.closeSubpath(); }

void PdfLibrary::DrawPath(int option) {
    if (!d->path.isEmpty()) {
        d->path.setFillRule(Qt::WindingFill);  // the PDF's default fill rule
        d->Record(PathOp{d->path, d->StyleNow(), PaintModeFor(option)});
    }
    d->path = QPainterPath();
}

void PdfLibrary::SetClippingPath() {
    d->path.setFillRule(Qt::WindingFill);
    d->Record(ClipOp{d->path});
    d->path = QPainterPath();
}

// ---- Shapes -----------------------------------------------------------------------------

void PdfLibrary::DrawLine(double x1, double y1, double x2, double y2) {
    d->Record(LineOp{QLineF(d->P(x1, y1), d->P(x2, y2)), d->StyleNow()});
}

void PdfLibrary::DrawBox(double x, double y, double width, double height, int option) {
    d->Record(RectOp{d->R(x, y, width, height), d->StyleNow(), PaintModeFor(option)});
}

void PdfLibrary::DrawRoundedBox(double x, double y, double width, double height, double radius, int option) {
    QPainterPath path;
    const double r = std::max(0.0, radius * d->F());
    path.addRoundedRect(d->R(x, y, width, height), r, r);
    d->Record(PathOp{path, d->StyleNow(), PaintModeFor(option)});
}

void PdfLibrary::DrawCircle(double cx, double cy, double radius, int option) {
    QPainterPath path;
    const double r = std::abs(radius) * d->F();
    path.addEllipse(d->P(cx, cy), r, r);
    d->Record(PathOp{path, d->StyleNow(), PaintModeFor(option)});
}

void PdfLibrary::DrawPie(double cx, double cy, double radius, double startAngle, double endAngle, int pieSlice,
                         int option) {
    const double r = std::abs(radius) * d->F();
    const QPointF centre = d->P(cx, cy);
    const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Qt's arcs count counterclockwise as seen, like the callers' angles.
    QPainterPath path;
    if (pieSlice == 1)
        path.moveTo(centre);
    else
        path.arcMoveTo(bounds, startAngle);
    path.arcTo(bounds, startAngle, endAngle - startAngle);
    path.closeSubpath();
    d->Record(PathOp{path, d->StyleNow(), PaintModeFor(option)});
}

// ---- Gradients ------------------------------------------------------------------------

int PdfLibrary::DefineLinearGradient(const QString& name, double x1, double y1, double r1, double g1, double b1,
                                     double x2, double y2, double r2, double g2, double b2, int) {
    Gradient g{d->P(x1, y1), d->P(x2, y2), QColor::fromRgb(ToRgb(r1, g1, b1)), QColor::fromRgb(ToRgb(r2, g2, b2))};
    d->doc.gradients.push_back(g);
    d->gradients.insert(name, int(d->doc.gradients.size()) - 1);
    return 1;
}

int PdfLibrary::DefineRadialGradient(const QString& name, double cx, double cy, double r1, double g1, double b1,
                                     double radius, double r2, double g2, double b2) {
    if (!(radius > 0) || !std::isfinite(radius))
        return 0;
    const QPointF centre = d->P(cx, cy);
    Gradient g{centre, centre, QColor::fromRgb(ToRgb(r1, g1, b1)), QColor::fromRgb(ToRgb(r2, g2, b2)),
               radius * d->F()};
    d->doc.gradients.push_back(g);
    d->gradients.insert(name, int(d->doc.gradients.size()) - 1);
    return 1;
}

bool PdfLibrary::SetFillGradient(const QString& name) {
    const auto it = d->gradients.constFind(name);
    if (it == d->gradients.constEnd())
        return false;
    d->style.gradient = it.value();
    return true;
}

// ---- Fonts ---------------------------------------------------------------------------------

int PdfLibrary::AddFont(const QString& fontKey) {
    d->font = d->doc.fonts.Add(fontKey);
    return d->font;
}

bool PdfLibrary::SelectFont(int fontId) {
    if (!d->doc.fonts.Contains(fontId))
        return false;
    d->font = fontId;
    return true;
}

int PdfLibrary::SelectedFont() const { return d->font; }

// ---- Text ------------------------------------------------------------------------------------

void PdfLibrary::SetTextSize(double size) {
    if (size > 0 && std::isfinite(size))
        d->textSize = size;
}

double PdfLibrary::TextSize() const { return d->textSize; }

void PdfLibrary::SetTextColor(double r, double g, double b) { d->textColour = ToRgb(r, g, b); }

void PdfLibrary::SetTextAlign(int align) { d->align = std::clamp(align, 0, 2); }

int PdfLibrary::TextAlign() const { return d->align; }

void PdfLibrary::SetTextOptions(int options) { d->kerning = options != 1; }

void PdfLibrary::SetTextSeparator(const QString& separator) { d->separator = separator; }

void PdfLibrary::DrawText(double x, double y, const QString& text) {
    const QString line = SingleLine(text);
    if (line.isEmpty())
        return;
    d->TextFont();
    const QPointF at = d->P(x, y);
    const double shift = d->align == 1 ? d->Advance(line) / 2 : d->align == 2 ? d->Advance(line) : 0.0;
    d->RecordText(QPointF(at.x() - shift, at.y()), line);
}

double PdfLibrary::TextWidth(const QString& text) const {
    d->EnsureFont();
    return d->Advance(SingleLine(text)) / d->F();
}

double PdfLibrary::WordWidth(const QString& word) const {
    d->EnsureFont();
    return ::WordWidth(SingleLine(word), [this](const QString& s) { return d->Advance(s); }) / d->F();
}

double PdfLibrary::LineHeight() const {
    d->EnsureFont();
    return d->LineAdvance() / d->F();
}

double PdfLibrary::TextAscent() const {
    d->EnsureFont();
    return d->Ascent() / d->F();
}

double PdfLibrary::TextDescent() const {
    d->EnsureFont();
    return -d->Descent() / d->F();
}

QString PdfLibrary::WrapText(double width, const QString& separator, const QString& text) const {
    d->EnsureFont();
    const std::vector<PdfTextLine> lines = d->Lines(text, width * d->F(), true);
    QString out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].text;
        if (i + 1 < lines.size())
            out += lines[i].forced ? lines[i].breakAfter : separator;
    }
    return out;
}

int PdfLibrary::WrappedLineCount(double width, const QString& text, int limit) const {
    d->EnsureFont();
    return int(d->Lines(WithoutTrailingBreaks(text, d->separator), width * d->F(), true, limit).size());
}

std::vector<PdfTextLine> PdfLibrary::WrapTextToLineList(double width, int maxLines, const QString& text,
                                                        const QString& mark, bool cutWideWords) const {
    d->EnsureFont();
    const double room = width * d->F();
    maxLines = std::max(1, maxLines);
    std::vector<PdfTextLine> lines = d->Lines(WithoutTrailingBreaks(text, d->separator), room, true, maxLines + 1,
                                              cutWideWords ? mark : QString());
    const bool cut = int(lines.size()) > maxLines;
    lines.resize(std::min(lines.size(), size_t(maxLines)));
    for (PdfTextLine& line : lines)
        line.text = SingleLine(TrimEnd(line.text));
    if (cut) {
        // Cut at the end of a word or of a part after its comma, the last
        // where the mark fits beside it; a line without one (a single word)
        // by whole characters (clusters). Then drop what would stand before
        // the mark without meaning: blanks and separators.
        QString& last = lines.back().text;
        const auto fits = [&](qsizetype length) { return d->Advance(last.left(length) + mark) <= room + kFitSlack; };
        if (!fits(last.size())) {
            const std::vector<qsizetype> ends = LineCutEnds(last);
            const auto end = std::find_if(ends.rbegin(), ends.rend(), fits);
            if (end != ends.rend()) {
                last.truncate(*end);
            } else {
                QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, last);
                clusters.toEnd();
                while (!last.isEmpty() && !fits(last.size()))
                    last.truncate(std::max<qsizetype>(0, clusters.toPreviousBoundary()));
            }
        }
        while (!last.isEmpty() && (last.back().isSpace() || last.back() == QLatin1Char(',') ||
                                   last.back() == QLatin1Char(';')))
            last.chop(1);
        last += mark;
    }
    return lines;
}

QString PdfLibrary::WrapTextToLines(double width, int maxLines, const QString& text, const QString& mark) const {
    QStringList kept;
    for (const PdfTextLine& line : WrapTextToLineList(width, maxLines, text, mark))
        kept << line.text;
    return kept.join(QLatin1Char('\n'));
}

int PdfLibrary::DrawTextBox(double x, double y, double width, double height, const QString& text, int options) {
    d->TextFont();
    const QRectF box = d->R(x, y, width, height);
    const double ascent = d->Ascent();
    const double lineHeight = d->LineAdvance();
    // Only the lines the box holds are laid out.
    int room = -1;
    if (lineHeight > 0)
        room = int(std::clamp(std::floor((box.height() + kFitSlack) / lineHeight), 0.0, double(INT_MAX)));
    const std::vector<PdfTextLine> lines =
        d->Lines(WithoutTrailingBreaks(text, d->separator), box.width(), (options & 4) == 0, room);
    const int fitting = int(lines.size());
    const double block = fitting * lineHeight;
    // Options: the low two bits place the block (0 centred, 1 top, 2 bottom,
    // 3 top as 1, which the chart legends pass); 4 turns wrapping off, so 5
    // is a top-aligned box of the text's own lines.
    const int vertical = options & 3;
    double top = box.top();
    if (vertical == 0)
        top += (box.height() - block) / 2;  // centred
    else if (vertical == 2)
        top += box.height() - block;  // bottom
    for (int i = 0; i < fitting; ++i) {
        const QString line = SingleLine(TrimEnd(lines[size_t(i)].text));
        if (line.isEmpty())
            continue;
        double left = box.left();
        if (d->align == 1)
            left += (box.width() - d->Advance(line)) / 2;
        else if (d->align == 2)
            left += box.width() - d->Advance(line);
        d->RecordText(QPointF(left, top + i * lineHeight + ascent), line);
    }
    return fitting;
}

int PdfLibrary::DrawRotatedTextBox(double x, double y, double width, double height, double angle,
                                   const QString& text, int options) {
    const QPointF pivot = d->P(x, y);
    QTransform turn;
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(-angle);  // y grows downward: a negative turn is counterclockwise as seen
    turn.translate(-pivot.x(), -pivot.y());
    d->Record(SaveOp{});
    d->doc.transforms.push_back(turn);
    d->Record(TransformOp{int(d->doc.transforms.size()) - 1});
    const int lines = DrawTextBox(x, y, width, height, text, options);
    d->Record(RestoreOp{});
    return lines;
}

// ---- Images -------------------------------------------------------------------------------------

void PdfLibrary::SetImageOptions(int, int, int) {}

int PdfLibrary::AddImageFromFile(const QString& path, int) {
    const QFileInfo info(path);
    // One picture per file, whatever names lead to it; read and told by
    // the name given.
    const QString key = info.canonicalFilePath();
    if (key.isEmpty())
        return 0;
    const auto known = d->imageByFile.constFind(key);
    if (known != d->imageByFile.constEnd())
        return d->AddImage(d->doc.images[known.value() - 1]);  // shares the pixels
    const int id = d->AddImage(PdfImageFiles::Read(path, key));
    if (id > 0)
        d->imageByFile.insert(key, id);
    return id;
}

int PdfLibrary::CreateBuffer(int size) {
    if (size < 0)
        return 0;
    const int id = d->nextBuffer++;
    d->buffers[id] = QByteArray(size, '\0');
    return id;
}

bool PdfLibrary::CopyToBuffer(int bufferId, const QByteArray& bytes) {
    const auto it = d->buffers.find(bufferId);
    if (it == d->buffers.end())
        return false;
    const qsizetype n = std::min(bytes.size(), it->second.size());
    std::copy_n(bytes.constData(), n, it->second.data());
    return true;
}

void PdfLibrary::ReleaseBuffer(int bufferId) { d->buffers.erase(bufferId); }

int PdfLibrary::AddImageFromBuffer(int bufferId, int options) {
    const auto it = d->buffers.find(bufferId);
    return it == d->buffers.end() ? 0 : AddImageFromData(it->second, options);
}

int PdfLibrary::AddImageFromData(const QByteArray& bytes, int) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return d->AddImage(reader.read());
}

bool PdfLibrary::SelectImage(int imageId) {
    if (imageId < 1 || imageId > int(d->doc.images.size()))
        return false;
    d->image = imageId;
    return true;
}

int PdfLibrary::ImageWidth() const { return d->image > 0 ? d->doc.images[d->image - 1].width() : 0; }

int PdfLibrary::ImageHeight() const { return d->image > 0 ? d->doc.images[d->image - 1].height() : 0; }

void PdfLibrary::DrawImage(double x, double y, double width, double height) {
    if (d->image < 1)
        return;
    d->Record(ImageOp{d->R(x, y, width, height), d->image, d->style.opacity});
}

void PdfLibrary::DrawImageInBox(double x, double y, double width, double height, int hAlign, int vAlign,
                                int stretch) {
    const int pw = ImageWidth(), ph = ImageHeight();
    if (pw < 1 || ph < 1)
        return;
    if (stretch == 1) {
        DrawImage(x, y, width, height);
        return;
    }
    const double ratio = std::min(width / pw, height / ph);
    const double w = pw * ratio, h = ph * ratio;
    const double dx = hAlign == 1 ? (width - w) / 2 : hAlign == 2 ? width - w : 0.0;
    const double dy = vAlign == 1 ? (height - h) / 2 : vAlign == 2 ? height - h : 0.0;
    DrawImage(x + dx, y + dy, w, h);
}

// ---- Rendering ----------------------------------------------------------------------------------

QImage PdfLibrary::RenderPage(int page, double dpi) const {
    if (page < 1 || page > PageCount() || !(dpi > 0))
        return QImage();
    const Page& p = d->doc.pages[page - 1];
    const double zoom = dpi / 72.0;
    const double w = std::ceil(p.size.width() * zoom - 1e-6), h = std::ceil(p.size.height() * zoom - 1e-6);
    // Beyond the raster painter's reach, or more than 1 GB of pixels.
    if (w < 1 || h < 1 || w > 32767 || h > 32767 || w * h * 4 > 1024.0 * 1024 * 1024)
        return QImage();
    QImage image(int(w), int(h), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Fonts are sized for 72 dpi and scaled with everything else, so the
    // text stands exactly where the PDF has it.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
    // The screen draws a new picture after every change: the glyphs of its
    // texts are kept from one picture to the next, by each thread that draws.
    static thread_local PdfTextShapes shapes;
    PlayPage(d->doc, p, painter, shapes);
    painter.end();
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    return image;
}

QByteArray PdfLibrary::RenderPageToBytes(double dpi, int page, int format) const {
    const QImage image = RenderPage(page, dpi);
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const char* kind = format == 0 ? "BMP" : format == 1 ? "JPG" : "PNG";
    if (!image.save(&buffer, kind, format == 1 ? 90 : -1))
        return QByteArray();
    return bytes;
}
