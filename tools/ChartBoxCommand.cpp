// relavo-dev chart-box FILE.qvx --kind K --number N [--generation G]
//   [--box X,Y,W,H] [--export] [--png OUT.png] [--canvas W,H --hit X,Y ...]:
// draws one person box of a saved ancestors-chart project, as the chart
// does, on a page of the project's size (the screen's page unless
// --export) and prints JSON: the frame record (or null), the first box's
// number that an empty box above a pointer names (or null), the laid-out text
// lines, the size used and the smallest size, the picture and its
// rectangle, the fill and its transparency, the bubble. The generation
// defaults to the one of the number (0 in the row, -1 for the union box),
// the box to 180 x 70 pt at the page's centre. --png writes the 72-dpi
// picture the screen view gets; --canvas binds the screen view to a canvas
// of that size and prints, for each --hit (canvas pixels), the index of the
// frame it selects or -1.
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

#include "ancestors_chart/ChartPage.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "ancestors_chart/GFView.h"
#include "ancestors_chart/PersonBoxRules.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/Miniatury.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFiles.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

// Draws a single person box through the chart's own drawing code and reports the outcome as JSON.
// The arguments are parsed into Options, the project file is loaded into the shared project, and a
// page is opened on the shared engine from it. The request is then completed with derived defaults
// and drawn, and the same engine page is rendered for the picture and the hit tests. The engine's
// frames and font sizes are results of that drawing, so they are read before the run is ended.
// Optional fields tell an option left out from one given as zero.
struct Options {
    QString file, png;
    int kind = 0;
    qint64 number = 0;
    std::optional<int> generation;
    std::optional<QRectF> box;
    bool exportMode = false;
    std::optional<QSize> canvas;
    std::vector<QPoint> hits;
};

// Reads exactly count comma-separated numbers, or nothing at all if the count differs or one part
// is not a number. Blanks around a part are allowed: "10, 20,180,70" with count 4 is accepted,
// while "10,,180,70" fails on its empty second part.
std::optional<std::vector<double>> numbers(const QString& text, int count) {
    const QStringList parts = text.split(',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        values.push_back(part.trimmed().toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

// Each lambda checks and stores one option's value and returns false to reject it. The final
// result depends on error being empty, so the caller must pass in an empty string.
bool parse(const QStringList& args, Options& o, QString& error) {
    // Needed because 0 is both the default and a value that can be given, so the stored numbers
    // cannot show whether the option was present.
    bool haveKind = false, haveNumber = false;
    const auto kind = [&](const QString& v) {
        bool ok = false;
        o.kind = v.toInt(&ok);
        haveKind = true;
        return ok;
    };
    const auto number = [&](const QString& v) {
        bool ok = false;
        o.number = v.toLongLong(&ok);
        haveNumber = true;
        return ok;
    };
    const auto generation = [&](const QString& v) {
        bool ok = false;
        o.generation = v.toInt(&ok);
        return ok;
    };
    // The position may be anything, even negative, but width and height must be above zero;
    // otherwise the option is refused and the default box is not used in its place.
    const auto box = [&](const QString& v) {
        const auto r = numbers(v, 4);
        if (!r || (*r)[2] <= 0 || (*r)[3] <= 0)
            return false;
        o.box = QRectF((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
        return true;
    };
    const auto canvas = [&](const QString& v) {
        const auto r = numbers(v, 2);
        if (r)
            o.canvas = QSize(int((*r)[0]), int((*r)[1]));
        return r.has_value();
    };
    // May be given repeatedly; the points are kept in order and reported in that order. Fractions
    // are cut off, so "10.9,20" becomes the pixel 10, 20.
    const auto hit = [&](const QString& v) {
        const auto r = numbers(v, 2);
        if (r)
            o.hits.push_back(QPoint(int((*r)[0]), int((*r)[1])));
        return r.has_value();
    };
    if (!DevOptions()
             .Flag("--export", o.exportMode)
             .Value("--kind", kind)
             .Value("--number", number)
             .Value("--generation", generation)
             .Text("--png", o.png)
             .Value("--box", box)
             .Value("--canvas", canvas)
             .Value("--hit", hit)
             .Plain(o.file)
             .Parse(args, error))
        return false;
    // Checked after all arguments are read, so the order of options does not matter and --hit may
    // come before --canvas.
    if (o.file.isEmpty() || !haveKind || !haveNumber)
        error = "a chart project file, --kind and --number are needed";
    else if (!o.hits.empty() && !o.canvas)
        error = "--hit needs --canvas";
    return error.isEmpty();
}

// Derives the generation from the number of binary digits, since a person's parents have twice the
// number and twice plus one. Number 1 gives 1, numbers 2 and 3 give 2, and 5 goes 5, 2, 1, 0 in
// three steps and gives 3. The union box is tested first, so its number plays no part.
int generationOf(qint64 number, int kind) {
    if (kind == 10)
        return -1;
    if (kind == YV_Osoba::KindChildrenRow || number < 1)
        return 0;
    int g = 0;
    for (qint64 n = number; n > 0; n >>= 1)
        ++g;
    return g;
}

// Stored colours hold red in the lowest byte, so the bytes are written out from low to high:
// 0x2C5AA0 becomes "#a05a2c". The zero padding keeps every colour at six digits.
QString colourText(int stored) {
    return QStringLiteral("#%1%2%3")
        .arg(stored & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((stored >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((stored >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// Returns 2 for bad arguments and 1 when the project cannot be read or the picture cannot be
// written. The JSON is gathered in full and printed last, so a failed run leaves no partial output
// on standard output.
int runChartBox(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    QString error;
    if (!parse(args, o, error)) {
        err << "error: " << error << "\n";
        return 2;
    }
    // As the ancestors-chart edition starts, with its data folders.
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/proavix");
    ProgramStartup::SetupSettings();
    ProgramStartup::SetDataFolders(DataRoot);
    GF_WachlarzProjekt& project = Projekt();
    // The file test comes first, so a missing path or a folder is refused without the loader being
    // called.
    if (!QFileInfo(o.file).isFile() || !ExchangeChartProjectFile(project, true, o.file, true)) {
        err << "error: cannot read the chart project " << o.file << "\n";
        return 1;
    }

    GF_WachlarzDraw& engine = WachlarzDraw();
    // The project must already be loaded here, as the page takes its size from it. The last
    // argument asks for the screen page and is therefore the reverse of --export.
    BeginChartPage(engine, project, !o.exportMode);
    // A starting value above any real font size, so that drawing text can lower it. If it is still
    // 999999 afterwards, no text size was recorded and the result shows null.
    engine.SmallestFontSize = 999999;
    engine.StartFontSize = 0;
    const bool marital = project.ProbanKsiegaMalzenska;
    ChartBoxRequest request;
    request.Number = o.number;
    request.Kind = o.kind;
    // A generation given on the command line wins even when it is 0 or -1, because only its
    // absence leads to the derived one.
    request.Generation = o.generation.value_or(generationOf(o.number, o.kind));
    // The union box gets -1. A box in the children's row gets 2 only if the book is not a marital
    // one and the project adds siblings, otherwise 0. Other boxes take the preset that follows
    // from their number and kind.
    request.DefaultSex = o.kind == 10                          ? -1
                         : o.kind == YV_Osoba::KindChildrenRow ? (!marital && project.ProbantAddRodzenstwo ? 2 : 0)
                                                               : PersonBoxRules::PresetSex(o.number, o.kind, marital);
    // Half the box size is taken off the page centre: on a page of 595 x 842 the default box
    // starts at 207.5, 386.
    const QRectF box = o.box.value_or(QRectF(engine.PageWidth / 2 - 90, engine.PageHeight / 2 - 35, 180, 70));
    request.X = box.x();
    request.Y = box.y();
    request.Width = box.width();
    request.Height = box.height();
    const ChartBoxDrawing drawing = DrawPersonBox(engine, request);

    QJsonObject result;
    result["file"] = o.file;
    result["mode"] = o.exportMode ? "export" : "screen";
    result["page"] = QJsonArray{engine.PageWidth, engine.PageHeight};
    result["box"] = QJsonObject{{"x", box.x()},
                                {"y", box.y()},
                                {"width", box.width()},
                                {"height", box.height()},
                                {"generation", request.Generation},
                                {"number", double(request.Number)},
                                {"kind", request.Kind},
                                {"defaultSex", request.DefaultSex}};
    result["drawn"] = drawing.Drawn;
    result["person"] = drawing.HasPerson;
    // Zero means that there is no continuation, and it is written as null.
    result["continuedAt"] = drawing.ContinuedAt ? QJsonValue(drawing.ContinuedAt) : QJsonValue();
    // The last frame belongs to this box only if the drawing made one; otherwise the list could be
    // empty, so it is not touched. The index reported is the one that a hit on this frame gives
    // further down.
    if (drawing.Framed) {
        const FrameObject& f = engine.Frames.back();
        result["frame"] = QJsonObject{{"index", engine.FrameCount() - 1},
                                      {"number", f.Number},
                                      {"kind", f.Kind},
                                      {"x", f.X},
                                      {"y", f.Y},
                                      {"width", f.Width},
                                      {"height", f.Height}};
    } else {
        result["frame"] = QJsonValue::Null;
    }
    result["lines"] = QJsonArray::fromStringList(drawing.Lines);
    result["size"] = drawing.TextSize;
    result["smallestSize"] = engine.SmallestFontSize < 999999 ? QJsonValue(engine.SmallestFontSize) : QJsonValue();
    result["textBox"] = QJsonArray{drawing.TextBox.x(), drawing.TextBox.y(), drawing.TextBox.width(),
                                   drawing.TextBox.height()};
    result["sex"] = drawing.Sex;
    result["picture"] = drawing.Picture.isEmpty() ? QJsonValue() : QJsonValue(drawing.Picture);
    result["silhouette"] = drawing.Silhouette;
    // Written as left, top, right and bottom, unlike the text box, which has width and height.
    // QRect's right() is the last pixel inside, hence the added 1: left 10 and width 50 give
    // right() 59 and the output 60.
    const QRect& r = drawing.PictureRect;
    result["pictureRect"] = drawing.Picture.isEmpty() ? QJsonValue()
                                                      : QJsonValue(QJsonArray{r.left(), r.top(), r.right() + 1,
                                                                              r.bottom() + 1});
    result["fill"] = QJsonObject{{"gradient", drawing.Gradient},
                                 {"gradientName", drawing.Gradient ? QJsonValue(drawing.GradientName) : QJsonValue()},
                                 {"colour", colourText(drawing.FillColour)},
                                 {"transparency", drawing.Transparency}};
    result["outline"] = colourText(drawing.OutlineColour);
    result["bubble"] = drawing.BubbleCentre ? QJsonValue(QJsonObject{{"x", drawing.BubbleCentre->x()},
                                                                     {"y", drawing.BubbleCentre->y()},
                                                                     {"number", drawing.BubbleNumber}})
                                            : QJsonValue();

    // The page is rendered only if a picture or a canvas is wanted, and one rendering serves both.
    if (!o.png.isEmpty() || o.canvas) {
        const QImage picture = RenderChartPage(engine);
        if (!o.png.isEmpty() && !picture.save(o.png)) {
            err << "error: cannot write " << o.png << "\n";
            return 1;
        }
        if (o.canvas) {
            // The view is given its picture, bound to the canvas and painted before its margin,
            // centring and zoom are read, since these depend on the canvas size.
            GFView view(engine);
            view.LoadImages(&picture, nullptr);
            QImage canvas(*o.canvas, QImage::Format_RGB32);
            view.SetCanvas(true, &canvas, canvas.width(), canvas.height());
            view.Paint();
            QJsonArray hits;
            for (const QPoint& hit : o.hits) {
                // Canvas pixels to the drawing area: less the margin and the centring.
                const double x = std::trunc(hit.x() - view.Margin() - view.CentringOffset().x());
                // Truncation goes towards zero: pixel 400 less a margin of 10 and an offset of
                // 95.5 is 294.5 and is tested as 294.
                const double y = std::trunc(hit.y() - view.Margin() - view.CentringOffset().y());
                // The answer is left in the view as its selected frame, so it is read before the
                // next point is tested.
                view.HitTest(x, y);
                hits.append(QJsonObject{{"x", hit.x()}, {"y", hit.y()}, {"frame", view.SelectedFrame()}});
            }
            result["view"] = QJsonObject{{"zoom", view.Zoom()},
                                         {"offset", QJsonArray{view.CentringOffset().x(), view.CentringOffset().y()}}};
            result["hits"] = hits;
        }
    }
    // Comes after the view and the frames have been used for the last time, as both rely on the
    // engine's open run.
    engine.EndRun();
    out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}

const DevCommandRegistration registration(
    "chart-box",
    "FILE.qvx --kind K --number N [--generation G] [--box X,Y,W,H] [--export] [--png OUT.png] "
    "[--canvas W,H --hit X,Y ...]  (one ancestors-chart box as JSON)",
    runChartBox);

}  // namespace
