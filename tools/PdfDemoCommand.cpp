// relavo-dev pdf-demo OUT.pdf [--password PW]: writes a demonstration
// document through the PDF layer - pages of three sizes, one inserted before
// page 1 and one drawn on again after later pages, Polish text in every
// mapped font with text boxes and a turned text, a gradient, a clip, a
// transparent shape, a pie, a JPEG from a file and a PNG from memory - and
// OUT.pdf.png, the 72-dpi picture of its first page. With --password the
// file is encrypted: it opens with PW and allows printing only.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include "platform/RunFolder.h"
#include <QTextStream>
#include <QUuid>

#include "pdf/PdfLibrary.h"
#include "tools/Commands.h"

namespace {

const QString kPolish = QStringLiteral("Łódź, Żółć, Ślęża");

// Stored font names as projects keep them; the font mapping picks the
// installed family for each.
const QStringList kFontNames = {"Arial", "Times New Roman", "Courier New", "Segoe UI",
                                "Tahoma", "Verdana", "Georgia", "Calibri"};

QImage SamplePicture(int w, int h, QColor a, QColor b) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.6));
    return image;
}

void DrawFontSamples(PdfLibrary& pdf) {
    double y = 40;
    pdf.SetTextColor(0, 0, 0);
    pdf.SetTextSize(11);
    for (const QString& name : kFontNames) {
        for (const QString& style : {QString(), QStringLiteral(" [Bold]"), QStringLiteral(" [Italic]")}) {
            pdf.AddFont(name + style);
            pdf.DrawText(40, y, name + style + ": " + kPolish);
            y += pdf.LineHeight();
        }
    }
    // Wingdings codes come out as the symbols they stand for.
    pdf.AddFont("Wingdings");
    pdf.SetTextSize(16);
    pdf.DrawText(40, y + 10, QStringLiteral("JKL"));
}

void DrawTextBoxes(PdfLibrary& pdf) {
    const QString text = QStringLiteral("Ród Kowalskich z Żółkiewki: pradziadek Grzegorz Brzęczyszczykiewicz "
                                        "urodził się w Chrząszczyżewoszycach, powiat Łękołody.");
    pdf.AddFont("Times New Roman");
    pdf.SetTextSize(10);
    pdf.SetLineColor(0.6, 0.6, 0.6);
    pdf.SetLineWidth(0.5);
    const int options[] = {1, 0, 2};  // top, centred, bottom
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 175;
        pdf.DrawBox(x, 420, 160, 120, 0);
        pdf.SetTextAlign(i);
        pdf.DrawTextBox(x + 5, 425, 150, 110, text, options[i]);
    }
    pdf.SetTextAlign(0);
    pdf.AddFont("Arial [BoldItalic]");
    pdf.SetTextSize(14);
    pdf.SetTextColor(0.6, 0.1, 0.1);
    pdf.DrawRotatedTextBox(560, 780, 220, 24, 90, kPolish, 5);
}

void DrawShapes(PdfLibrary& pdf, const QString& jpegPath, const QByteArray& png) {
    pdf.DefineLinearGradient("demo", 40, 40, 1, 0.9, 0.6, 40, 200, 0.8, 0.3, 0.1);
    pdf.SetLineColor(0.3, 0.1, 0);
    pdf.SetLineWidth(2);
    pdf.SetFillGradient("demo");
    pdf.DrawRoundedBox(40, 40, 300, 160, 12, 2);

    // A picture clipped to an ellipse.
    if (pdf.AddImageFromFile(jpegPath, 6) > 0) {
        pdf.SaveGraphicsState();
        pdf.StartPath(520, 40);
        pdf.AddCurveToPath(620, 40, 620, 200, 520, 200);
        pdf.AddCurveToPath(420, 200, 420, 40, 520, 40);
        pdf.ClosePath();
        pdf.SetClippingPath();
        pdf.DrawImage(400, 40, 240, 160);
        pdf.RestoreGraphicsState();
    }
    // A transparent square over a circle.
    pdf.SetFillColor(0.1, 0.4, 0.8);
    pdf.DrawCircle(120, 320, 70, 2);
    pdf.SetTransparency(50);
    pdf.SetFillColor(0.9, 0.2, 0.2);
    pdf.DrawBox(120, 260, 140, 120, 1);
    pdf.SetTransparency(0);
    // A pie of two sectors.
    pdf.SetLineWidth(3);
    pdf.SetLineColor(1, 1, 1);
    pdf.SetFillColor(0.85, 0.4, 0.5);
    pdf.DrawPie(420, 320, 80, 0, 130, 1, 3);
    pdf.SetFillColor(0.3, 0.5, 0.85);
    pdf.DrawPie(420, 320, 80, 130, 360, 1, 3);
    // A PNG from memory, kept in proportion in its box.
    if (pdf.AddImageFromData(png, 6) > 0) {
        pdf.SetLineWidth(0.5);
        pdf.SetLineColor(0.5, 0.5, 0.5);
        pdf.DrawBox(560, 240, 200, 160, 0);
        pdf.DrawImageInBox(560, 240, 200, 160, 1, 1, 0);
    }
    pdf.SetLineColor(0, 0, 0);
    pdf.SetLineDash(6, 3);
    pdf.SetLineWidth(1);
    pdf.DrawLine(40, 470, 800, 470);
    pdf.SetLineDash(0, 0);
}

int RunPdfDemo(const QStringList& args) {
    QTextStream err(stderr);
    QString out, password;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--password" && i + 1 < args.size())
            password = args[++i];
        else if (out.isEmpty())
            out = args[i];
    }
    if (out.isEmpty()) {
        err << "usage: relavo-dev pdf-demo OUT.pdf [--password PW]\n";
        return 2;
    }
    Platform::RunFolder temp;
    const QString jpegPath = temp.filePath("photo.jpg");
    SamplePicture(480, 320, QColor(40, 90, 60), QColor(220, 200, 120)).save(jpegPath, "JPG", 85);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        SamplePicture(160, 200, QColor(90, 40, 120), QColor(240, 180, 200)).save(&buffer, "PNG");
    }

    PdfLibrary pdf;
    pdf.SetInformation(0, "1.6");
    pdf.SetInformation(2, QStringLiteral("Demonstracja warstwy PDF"));
    pdf.SetInformation(5, QStringLiteral("relavo-dev pdf-demo"));
    // Page 1: A4 portrait with the text samples (begun, finished later).
    pdf.SetMeasurementUnits(0);
    pdf.SetPageSize(595.28, 841.89);
    pdf.SetOrigin(1);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
    DrawFontSamples(pdf);
    // Page 2: A3 landscape with the shapes and pictures.
    pdf.AppendPage();
    pdf.SetPageSize(1190.55, 841.89);
    DrawShapes(pdf, jpegPath, png);
    // Page 3: a small card.
    pdf.AppendPage();
    pdf.SetPageSize(400, 250);
    pdf.AddFont("Georgia [Bold]");
    pdf.SetTextSize(20);
    pdf.SetTextAlign(1);
    pdf.SetTextColor(0, 0, 0);
    pdf.DrawText(200, 130, kPolish);
    // Back to page 1 for its text boxes, after the later pages were drawn.
    pdf.SelectPage(1);
    DrawTextBoxes(pdf);
    // A cover inserted before page 1.
    pdf.InsertPages(1, 1);
    pdf.SetPageSize(420, 595.28);
    pdf.SetFillColor(0.95, 0.93, 0.85);
    pdf.DrawBox(0, 0, 420, 595.28, 1);
    pdf.AddFont("Times New Roman [Bold]");
    pdf.SetTextSize(28);
    pdf.SetTextColor(0.2, 0.1, 0);
    pdf.SetTextAlign(1);
    pdf.DrawTextBox(20, 200, 380, 120, QStringLiteral("Księga rodu\n") + kPolish, 0);

    if (!password.isEmpty())
        pdf.EncryptOnSave(QUuid::createUuid().toString(QUuid::WithoutBraces), password, 3,
                          PdfLibrary::EncodePermissions(true, false, false, false, false, false, false, true));
    if (!pdf.SaveToFile(out)) {
        err << "cannot write " << out << ": " << pdf.LastError() << "\n";
        return 1;
    }
    QFile picture(out + ".png");
    if (!picture.open(QIODevice::WriteOnly) || picture.write(pdf.RenderPageToBytes(72, 1, 5)) <= 0) {
        err << "cannot write " << picture.fileName() << "\n";
        return 1;
    }
    QTextStream(stdout) << out << ": " << pdf.PageCount() << " pages\n";
    return 0;
}

const DevCommandRegistration kRegistration("pdf-demo", "OUT.pdf [--password PW]", RunPdfDemo);

}  // namespace
