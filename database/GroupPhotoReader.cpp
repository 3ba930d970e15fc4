// The group photos of a database file: the picture's data and its markers,
// first-version markers (a centre point only) turned into marker boxes.
#include "database/DatabaseFileReader.h"
#include "database/DatabaseGlobals.h"
#include "database/ImageResolution.h"
#include "database/LoaderAttributes.h"
#include "database/VKBaza.h"
#include "database/ZG_Zdjecie.h"

namespace DatabaseLoading {

namespace {

constexpr int kDefaultLineColour = 0xFF0000;
// Box of a first-version marker when the picture's resolution is unknown.
constexpr int kDefaultMarkerWidth = 40;
constexpr int kDefaultMarkerHeight = 50;

void readText(const pugi::xml_node& node, const char* name, QString& field) {
    if (const pugi::xml_attribute a = node.attribute(name))
        field = Text(a.value());
}

void readNumber(const pugi::xml_node& node, const char* name, int& field) { field = NumberOr(node, name, field); }

// The marker box size of first-version markers: 0.4 by 0.5 inch at the
// picture's resolution. The picture is read until one reading succeeds.
class MarkerBoxSize {
public:
    explicit MarkerBoxSize(QString picture) : picture_(std::move(picture)) {}

    void Get(int& width, int& height) {
        if (!known_) {
            double w = 0, h = 0, resolution = 0;
            if (ReadImageSizeAndResolution(picture_, w, h, resolution)) {
                known_ = true;
                width_ = static_cast<int>(0.4 * resolution);
                height_ = static_cast<int>(0.5 * resolution);
            }
        }
        width = known_ ? width_ : kDefaultMarkerWidth;
        height = known_ ? height_ : kDefaultMarkerHeight;
    }

private:
    QString picture_;
    bool known_ = false;
    int width_ = 0;
    int height_ = 0;
};

ZG_Element readMarker(const pugi::xml_node& node, int position, int pictureHeight, MarkerBoxSize& boxSize) {
    ZG_Element marker;
    readText(node, "Kod", marker.Kod);
    if (marker.Kod.isEmpty())
        marker.Kod = QString::number(position);
    readText(node, "Tytul", marker.Tytul);
    readNumber(node, "IdOsoby", marker.IdOsoby);
    readNumber(node, "X", marker.X);
    readNumber(node, "Y", marker.Y);
    readText(node, "Opis", marker.Opis);
    if (QString::fromUtf8(node.attribute("VER").value()) == QLatin1String("VER2")) {
        readNumber(node, "X2", marker.X);
        readNumber(node, "Y2", marker.Y);
        readNumber(node, "W", marker.W);
        readNumber(node, "H", marker.H);
        readNumber(node, "AttachTo", marker.AttachTo);
        readNumber(node, "AttachAlign", marker.AttachAlign);
        return marker;
    }
    // A first-version marker is a centre point: it becomes a box around it
    // with its label on the nearer of the top and bottom edges.
    boxSize.Get(marker.W, marker.H);
    marker.X -= marker.W / 2;
    marker.Y -= marker.H / 2;
    marker.AttachAlign = 2;
    marker.AttachTo = marker.Y < pictureHeight / 2 ? 1 : 2;
    return marker;
}

}  // namespace

std::unique_ptr<ZG_Zdjecie> ReadGroupPhoto(const pugi::xml_node& element, const VKBaza& db) {
    auto photo = std::make_unique<ZG_Zdjecie>();
    photo->ID = RequiredNumber(element, "ID");
    readText(element, "Nazwa", photo->Nazwa);
    readText(element, "Rodzina", photo->Rodzina);
    readText(element, "Kategoria", photo->Kategoria);
    if (const pugi::xml_attribute a = element.attribute("Plik"))
        photo->SetPlik(Text(a.value()));
    readText(element, "Hash", photo->Hash);
    readNumber(element, "Prywatne", photo->Prywatne);
    readText(element, "Opis", photo->Opis);
    readNumber(element, "Szerokosc", photo->Szerokosc);
    readNumber(element, "Wysokosc", photo->Wysokosc);
    if (const pugi::xml_attribute a = element.attribute("Data"))
        photo->Data.FromStorageText(Text(a.value()));
    else
        photo->Data.Clear();
    readNumber(element, "SzerokoscEksport", photo->SzerokoscEksport);
    photo->KolorLinii = NumberOr(element, "KolorLinii", kDefaultLineColour);

    if (const pugi::xml_node markers = element.child("Znaczniki")) {
        // The picture beside the database being loaded, which is not yet
        // the current one.
        MarkerBoxSize boxSize(db.ResolveMultimediaPath(ResolveStoredMediaPath(photo->Plik, QString())));
        int position = 0;
        for (const pugi::xml_node& node : markers.children()) {
            if (node.type() != pugi::node_element)
                continue;
            photo->AddElement(readMarker(node, position++, photo->Wysokosc, boxSize));
        }
    }
    photo->NumberElements();
    return photo;
}

}  // namespace DatabaseLoading
