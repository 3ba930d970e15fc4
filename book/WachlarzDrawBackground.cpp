// The page background of the publication engine.
#include "book/GFWachlarzDraw.h"

#include "core/Globals.h"
#include "pdf/PdfLibrary.h"
#include "pdf/StoredColours.h"
#include "projects/GFWachlarzProjekt.h"

namespace {
// Gradient names of the background; redefined on every page.
const QString kFirstBand = QStringLiteral("GF_Background_1");
const QString kSecondBand = QStringLiteral("GF_Background_2");
// The texture number that stands for the user's own picture file.
constexpr int kOwnTexture = 23;
}  // namespace

void GF_WachlarzDraw::DrawPageBackground(bool forPrint) {
    const GF_Tlo& tlo = Project->Tlo;
    const double W = PageWidth, H = PageHeight;
    switch (tlo.Type) {
    case 0:
        SetFillColor(tlo.ColorFrom);
        Pdf->DrawBox(0, 0, W, H, 1);
        return;
    case 1: {
        const int from = tlo.ColorFrom, to = tlo.ColorTo;
        const int kind = tlo.GradientType;
        if (kind >= 0 && kind <= 2) {
            const double x2 = kind == 1 ? 0 : W;
            const double y2 = kind == 0 ? 0 : H;
            DefineLinearGradient(kFirstBand, 0, 0, from, x2, y2, to);
            Pdf->DrawBox(0, 0, W, H, 1);
        } else if (kind >= 3 && kind <= 5) {
            // ColorTo on the line x = p, ColorFrom at both side edges; the
            // two bands overlap by 2 pt so no seam shows.
            const double p = W * (kind - 2) / 4.0;
            DefineLinearGradient(kFirstBand, 0, 0, from, p + 3, 0, to);
            Pdf->DrawBox(0, 0, p + 1, H, 1);
            DefineLinearGradient(kSecondBand, p - 3, 0, to, W, 0, from);
            Pdf->DrawBox(p - 1, 0, W - (p - 1), H, 1);
        } else if (kind >= 6 && kind <= 8) {
            const double q = H * (kind - 5) / 4.0;
            DefineLinearGradient(kFirstBand, 0, 0, from, 0, q + 3, to);
            Pdf->DrawBox(0, 0, W, q + 1, 1);
            DefineLinearGradient(kSecondBand, 0, q - 3, to, 0, H, from);
            Pdf->DrawBox(0, q - 1, W, H - (q - 1), 1);
        } else if (kind == 9) {
            // ColorFrom at the centre, ColorTo at the distance of the page width.
            PdfColours::DefineRadialGradient(*Pdf, kFirstBand, W / 2, H / 2, from, W, to);
            Pdf->SetFillGradient(kFirstBand);
            Pdf->DrawBox(0, 0, W, H, 1);
        }
        return;
    }
    case 2: {
        QString file = tlo.Texture == kOwnTexture
                           ? tlo.TextureCustomFile
                           : ProgramImgPath(QStringLiteral("Texture%1.jpg").arg(tlo.Texture + 1));
        if (!forPrint)
            file = tlo.TempFileReadPath();
        if (IsEditionYV() && forPrint) {
            SetFillColor(tlo.ColorTla);
            Pdf->DrawBox(0, 0, W, H, 1);
        }
        // One picture object serves every page of the document.
        if (TextureImageId == -1)
            TextureImageId = std::max(0, Pdf->AddImageFromFile(file, file.contains(QLatin1String(".png")) ? 6 : 0));
        if (TextureImageId != 0) {
            Pdf->SelectImage(TextureImageId);
            if (forPrint)
                Pdf->DrawImage(CmToPoints(ExtraWidth / 2), CmToPoints(ExtraHeight / 2), W - CmToPoints(ExtraWidth),
                               H - CmToPoints(ExtraHeight));
            else
                Pdf->DrawImage(0, 0, W, H);
        }
        return;
    }
    default:  // 3: no background
        return;
    }
}
