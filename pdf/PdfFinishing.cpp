#include "pdf/PdfFinishing.h"
// qpdf 11 asks which pointer type its older interface should use.
#define POINTERHOLDER_TRANSITION 4

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/FileBytes.h"
#include "pdf/PdfFileInputSource.h"
#include "platform/AtomicFile.h"

namespace {

// Viewer preferences by option number, as the callers pass them. Options
// 1-6 and 9 are switches (value 0 off, anything else on); the others choose
// one name of a list by its position from 1. Options 12 and 13 set the
// page layout and page mode of the catalogue, the rest go into its
// /ViewerPreferences dictionary. The calls made with every page set-up -
// (3, 1), (10, 2), (12, 2) - make the viewer fit its window to the page,
// leave print scaling to the viewer and show the pages in one scrolling
// column.
struct Preference {
    int option;
    const char* key;
    std::vector<const char*> names;  // empty for a switch
    bool inCatalog;
};

const std::vector<Preference>& Preferences() {
    static const std::vector<Preference> table = {
        {1, "/HideToolbar", {}, false},
        {2, "/HideMenubar", {}, false},
        {3, "/FitWindow", {}, false},
        {4, "/CenterWindow", {}, false},
        {5, "/DisplayDocTitle", {}, false},
        {6, "/HideWindowUI", {}, false},
        {7, "/NonFullScreenPageMode", {"/UseNone", "/UseOutlines", "/UseThumbs", "/UseOC"}, false},
        {8, "/Direction", {"/L2R", "/R2L"}, false},
        {9, "/PickTrayByPDFSize", {}, false},
        {10, "/PrintScaling", {"/None", "/AppDefault"}, false},
        {11, "/Duplex", {"/Simplex", "/DuplexFlipShortEdge", "/DuplexFlipLongEdge"}, false},
        {12, "/PageLayout",
         {"/SinglePage", "/OneColumn", "/TwoColumnLeft", "/TwoColumnRight", "/TwoPageLeft", "/TwoPageRight"},
         true},
        {13, "/PageMode", {"/UseNone", "/UseOutlines", "/UseThumbs", "/FullScreen"}, true},
    };
    return table;
}

const Preference* FindPreference(int option) {
    for (const Preference& p : Preferences())
        if (p.option == option)
            return &p;
    return nullptr;
}

void ApplyViewerPreferences(QPDF& pdf, const QMap<int, int>& preferences) {
    if (preferences.isEmpty())
        return;
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle prefs = root.getKey("/ViewerPreferences");
    if (!prefs.isDictionary())
        prefs = QPDFObjectHandle::newDictionary();
    for (auto it = preferences.constBegin(); it != preferences.constEnd(); ++it) {
        const Preference* p = FindPreference(it.key());
        if (!p)
            continue;
        QPDFObjectHandle value;
        if (p->names.empty()) {
            value = QPDFObjectHandle::newBool(it.value() != 0);
        } else if (it.value() >= 1 && it.value() <= int(p->names.size())) {
            value = QPDFObjectHandle::newName(p->names[it.value() - 1]);
        } else {
            continue;  // out of the list: leave the viewer's default
        }
        (p->inCatalog ? root : prefs).replaceKey(p->key, value);
    }
    if (prefs.getKeys().size() > 0)
        root.replaceKey("/ViewerPreferences", prefs);
}

void ApplyInformation(QPDF& pdf, const QMap<int, QString>& information) {
    static const char* const kKeys[] = {nullptr, "/Author", "/Title", "/Subject", "/Keywords", "/Creator",
                                        "/Producer"};
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    for (auto it = information.constBegin(); it != information.constEnd(); ++it) {
        if (it.key() < 1 || it.key() > 6)
            continue;
        // An empty text removes the entry rather than writing an empty one.
        if (it.value().isEmpty())
            info.removeKey(kKeys[it.key()]);
        else
            info.replaceKey(kKeys[it.key()], QPDFObjectHandle::newUnicodeString(it.value().toStdString()));
    }
}

bool IsSubsetTagged(const std::string& name) {
    if (name.size() < 8 || name[6] != '+')
        return false;
    for (int i = 0; i < 6; ++i)
        if (name[i] < 'A' || name[i] > 'Z')
            return false;
    return true;
}

std::string TagFor(const std::string& name, int serial) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(name) + QByteArray::number(serial), QCryptographicHash::Md5);
    std::string tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + quint8(digest[i]) % 26);
    return tag + "+" + name;
}

// Calls `visit(dictionary, name)` for every entry of each page's resource
// dictionary of a kind ("/Font", "/XObject").
template <typename Visit>
void ForEachPageResource(QPDF& pdf, const char* kind, Visit visit) {
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        QPDFObjectHandle resources = page.getKey("/Resources").getKey(kind);
        if (!resources.isDictionary())
            continue;
        for (const std::string& name : resources.getKeys())
            visit(resources, name);
    }
}

// Qt writes the subset tag into the font descriptor only; viewers and
// font lists read the font dictionaries, so the tagged name goes there too.
void TagSubsetFont(QPDFObjectHandle font, int& serial) {
    if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0"))
        return;
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() < 1)
        return;
    QPDFObjectHandle cid = descendants.getArrayItem(0);
    QPDFObjectHandle descriptor = cid.getKey("/FontDescriptor");
    if (!descriptor.isDictionary())
        return;
    const bool embedded =
        descriptor.hasKey("/FontFile2") || descriptor.hasKey("/FontFile3") || descriptor.hasKey("/FontFile");
    QPDFObjectHandle fontName = descriptor.getKey("/FontName");
    if (!embedded || !fontName.isName())
        return;
    std::string name = fontName.getName().substr(1);
    if (!IsSubsetTagged(name)) {
        name = TagFor(name, ++serial);
        descriptor.replaceKey("/FontName", QPDFObjectHandle::newName("/" + name));
    }
    font.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + name));
    cid.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + name));
}

// Only the fonts the pages use: walking every object of a large chart
// would cost more than the rest of the pass.
void TagSubsetFonts(QPDF& pdf) {
    int serial = 0;
    std::set<QPDFObjGen> seen;
    ForEachPageResource(pdf, "/Font", [&](QPDFObjectHandle fonts, const std::string& key) {
        QPDFObjectHandle font = fonts.getKey(key);
        if (!font.isIndirect() || seen.insert(font.getObjGen()).second)
            TagSubsetFont(font, serial);
    });
}

void ApplyUserUnits(QPDF& pdf, const std::vector<double>& units) {
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    for (size_t i = 0; i < pages.size() && i < units.size(); ++i)
        if (units[i] > 0 && std::abs(units[i] - 1.0) > 1e-9)
            pages[i].replaceKey("/UserUnit", QPDFObjectHandle::newReal(units[i], 6));
}

// QPdfWriter rounds page sizes to whole points and draws from the top of
// that rounded height. The exact size is restored by moving the bottom edge
// of the media box, so the top-left corner stays where the drawing starts.
void ApplyPageSizes(QPDF& pdf, const std::vector<QSizeF>& sizes) {
    std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    for (size_t i = 0; i < pages.size() && i < sizes.size(); ++i) {
        QPDFObjectHandle box = pages[i].getKey("/MediaBox");
        if (!box.isArray() || box.getArrayNItems() != 4 || sizes[i].isEmpty())
            continue;
        const double top = box.getArrayItem(3).getNumericValue();
        const double left = box.getArrayItem(0).getNumericValue();
        pages[i].replaceKey("/MediaBox", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                             QPDFObjectHandle::newReal(left, 4),
                                             QPDFObjectHandle::newReal(top - sizes[i].height(), 4),
                                             QPDFObjectHandle::newReal(left + sizes[i].width(), 4),
                                             QPDFObjectHandle::newReal(top, 4)}));
        pages[i].removeKey("/CropBox");
    }
}

std::string RandomPassword() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string password;
    for (int i = 0; i < 32; ++i)
        password += kLetters[QRandomGenerator::system()->bounded(int(sizeof(kLetters)) - 1)];
    return password;
}

// The eight permission flags as qpdf takes them; the /P bits are those of
// the PDF standard (print 4, modify 8, copy 16, notes 32, forms 256,
// accessibility 512, assemble 1024, high-quality print 2048). Strength 3
// (and anything unknown) is AES-256; 0 to 2 are AES-128, since the RC4
// ciphers the older codes stood for are broken. Readers of revision 6 always
// allow extraction for accessibility, whatever the flag says.
//
// Without an owner password a reader takes the user password for it, and
// whoever opens the file may do everything: the permissions would be for
// show. An empty owner password is therefore replaced by a random one that
// nobody knows, so that the permissions given hold.
void ApplyEncryption(QPDFWriter& writer, const PdfEncryption& e) {
    if (!e.enabled)
        return;
    const int p = e.permissions;
    const bool print = p & 4, modify = p & 8, copy = p & 16, notes = p & 32, forms = p & 256,
               accessibility = p & 512, assemble = p & 1024, printHigh = p & 2048;
    const qpdf_r3_print_e printing = !print ? qpdf_r3p_none : printHigh ? qpdf_r3p_full : qpdf_r3p_low;
    const std::string owner = e.ownerPassword.isEmpty() ? RandomPassword() : e.ownerPassword.toStdString();
    const std::string user = e.userPassword.toStdString();
    if (e.strength >= 0 && e.strength <= 2) {
        // Revision 4 passwords are in PDFDocEncoding.
        const std::string owner4 = QUtil::utf8_to_pdf_doc(owner);
        const std::string user4 = QUtil::utf8_to_pdf_doc(user);
        writer.setR4EncryptionParametersInsecure(user4.c_str(), owner4.c_str(), accessibility, copy, assemble, notes,
                                                 forms, modify, printing, true, true);
    } else {
        writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), accessibility, copy, assemble, notes, forms,
                                         modify, printing, true);
    }
}

// Hands what qpdf writes straight on to a device, so that no copy of the
// whole file is held in memory on the way.
class DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
    void write(unsigned char const* data, size_t length) override {
        while (length > 0) {
            const qint64 n = device_.write(reinterpret_cast<const char*>(data), qint64(length));
            if (n <= 0)
                throw std::runtime_error(device_.errorString().toStdString());
            data += n;
            length -= size_t(n);
        }
    }
    void finish() override {}

private:
    QIODevice& device_;
};

void Write(QPDF& pdf, const QString& version, const PdfEncryption& encryption, QIODevice& out) {
    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setMinimumPDFVersion(version.isEmpty() ? std::string("1.6") : version.toStdString());
    ApplyEncryption(writer, encryption);
    writer.write();
}

QString VersionOrDefault(const QString& version) {
    // Anything but a plain "major.minor" is ignored; /UserUnit needs 1.6.
    static const QStringList known = {"1.4", "1.5", "1.6", "1.7", "2.0"};
    return known.contains(version.trimmed()) ? version.trimmed() : QStringLiteral("1.6");
}

// A picture drawn on pages of several parts was written once by each
// part's writer; the pages are made to share the first copy, and the others
// are left out of the file. Pictures are told apart by their bytes and
// settings, and by those of what they refer to (a transparency mask).
std::string PictureKey(QPDFObjectHandle value, int depth = 0) {
    if (depth > 4)
        return value.unparse();
    if (value.isArray()) {
        std::string key = "[";
        for (int i = 0; i < value.getArrayNItems(); ++i)
            key += PictureKey(value.getArrayItem(i), depth + 1) + " ";
        return key + "]";
    }
    if (value.isDictionary() || value.isStream()) {
        QPDFObjectHandle dict = value.isStream() ? value.getDict() : value;
        std::string key = "<<";
        for (const std::string& name : dict.getKeys()) {
            if (value.isStream() && name == "/Length")
                continue;  // the writer's own object numbers; the bytes tell the length
            key += name + " " + PictureKey(dict.getKey(name), depth + 1) + " ";
        }
        key += ">>";
        if (value.isStream()) {
            const std::shared_ptr<Buffer> data = value.getRawStreamData();
            key += QCryptographicHash::hash(QByteArrayView(data->getBuffer(), qsizetype(data->getSize())),
                                            QCryptographicHash::Sha256)
                       .toHex()
                       .toStdString();
        }
        return key;
    }
    return value.unparseResolved();
}

void SharePictures(QPDF& pdf) {
    std::map<std::string, QPDFObjectHandle> first;
    std::map<QPDFObjGen, QPDFObjectHandle> shared;  // picture -> its first copy
    ForEachPageResource(pdf, "/XObject", [&](QPDFObjectHandle pictures, const std::string& name) {
        QPDFObjectHandle picture = pictures.getKey(name);
        if (!picture.isIndirect() || !picture.isStream() ||
            !picture.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            return;
        auto known = shared.find(picture.getObjGen());
        if (known == shared.end()) {
            const auto it = first.emplace(PictureKey(picture), picture).first;
            known = shared.emplace(picture.getObjGen(), it->second).first;
        }
        if (known->second.getObjGen() != picture.getObjGen())
            pictures.replaceKey(name, known->second);
    });
}

}  // namespace

bool IsKnownViewerPreference(int option) { return FindPreference(option) != nullptr; }

bool FinishPdf(const std::vector<QFile*>& parts, const PdfFinishing& finishing, QIODevice& out, QString& error) {
    if (parts.empty()) {
        error = QStringLiteral("Nothing was written.");
        return false;
    }
    try {
        // The first part is the document; the others lend it their pages,
        // whose contents are read from them as the document is written.
        std::vector<std::unique_ptr<QPDF>> pdfs;
        for (size_t i = 0; i < parts.size(); ++i) {
            auto pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            const std::string name = "part " + std::to_string(i + 1);
            pdf->processInputSource(std::make_shared<PdfFileInputSource>(*parts[i], name));
            pdfs.push_back(std::move(pdf));
        }
        QPDF& pdf = *pdfs.front();
        if (pdfs.size() > 1) {
            QPDFPageDocumentHelper document(pdf);
            for (size_t i = 1; i < pdfs.size(); ++i) {
                for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*pdfs[i]).getAllPages())
                    document.addPage(page, false);
                // The copied pages read their contents from the part's file,
                // not from its objects.
                pdfs[i].reset();
            }
            SharePictures(pdf);
        }
        ApplyInformation(pdf, finishing.information);
        ApplyPageSizes(pdf, finishing.pageSizes);
        ApplyUserUnits(pdf, finishing.userUnits);
        ApplyViewerPreferences(pdf, finishing.viewerPreferences);
        TagSubsetFonts(pdf);
        Write(pdf, VersionOrDefault(finishing.version), finishing.encryption, out);
        return true;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
}

bool EncryptPdfFile(const QString& inputPath, const QString& outputPath, const PdfEncryption& encryption,
                    QString& error, Platform::FileRefusal* refusal) {
    QFile input;
    const Platform::FileRefusal opened = Platform::OpenRegularFile(inputPath, kLargestEncryptedPdf, input, &error);
    if (refusal)
        *refusal = opened;
    if (Platform::IsSkipped(opened))
        error = SkippedFileText(inputPath, opened, kLargestEncryptedPdf);
    else if (opened == Platform::FileRefusal::Missing)
        error = QStringLiteral("no such file");
    if (opened != Platform::FileRefusal::None)
        return false;
    // Read a block at a time and written as it goes: the copy of a large
    // chart never stands whole in memory.
    Platform::AtomicFile out(outputPath);
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processInputSource(std::make_shared<PdfFileInputSource>(input, inputPath.toStdString()));
        if (!out.open()) {
            error = out.errorString();
            return false;
        }
        Write(pdf, QStringLiteral("1.6"), encryption, out);
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

