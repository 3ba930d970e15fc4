/*
 * Handles two exchanges with the print service: fetching the price list and uploading an encrypted
 * copy of a chart PDF as an order. Both go to the same path and differ by their "action" field.
 * The outcome of a request is read from shared reply values rather than from a return value. These
 * describe the latest request, so PriceListFailureText belongs directly after a failed
 * FetchPriceList, before anything else is sent.
 */
#include "relatives_tree/PrintOrder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "core/FileNames.h"
#include "core/OnlineHelpers.h"
#include "core/ProgramUser.h"
#include "core/TextConversion.h"
#include "pdf/PdfLibrary.h"
#include "platform/Paths.h"

const QString PrintOrderPath = QStringLiteral("/vkprint.php");
const QString PrintTermsUrl = QStringLiteral("https://www.relavo.pl/regulamin-wydrukow");
const QString PriceListUnavailableText = QStringLiteral("Nie można pobrać aktualnego cennika wydruku.");
const QString EncryptionFailedText = QStringLiteral("Błąd podczas szyfrowania pliku PDF.");
const QString OrderNotSentText = QStringLiteral(
    "Nie udało się wysłać zamówienia wydruku. Sprawdź połączenie z internetem i spróbuj ponownie.");

namespace {

// AES-256; the copy may be printed (also at high quality) and nothing else.
constexpr int kEncryptionStrength = 3;

// Ties a key of the reply to the price member it fills, with the default and the accepted range.
// The one table serves both for announcing the keys before a request and for reading them after
// it, so a new price needs just a new row here and its member.
struct PriceRule {
    const char* key;
    double PrintOrderPrices::*price;
    int def, least, greatest;
};
const PriceRule kPriceRules[] = {
    {"Tuba", &PrintOrderPrices::Tuba, 10, 10, 100},
    {"Wysylka", &PrintOrderPrices::Wysylka, 20, 15, 100},
    {"CenaMinimalna", &PrintOrderPrices::CenaMinimalna, 40, 30, 100},
    {"CenaZaMetr", &PrintOrderPrices::CenaZaMetr, 125, 50, 300},
};

}  // namespace

double PrintOrderPrices::PrintCost(int lengthCm) const {
    // The centimetres become metres, and the last factor turns tenths of PLN into PLN. With the
    // default prices 250 cm costs 2.5 × 125 × 0.1 = 31.25, which is raised to 40, while 400 cm
    // costs 50.
    const double cost = lengthCm * 0.01 * CenaZaMetr * 0.1;
    return cost < CenaMinimalna ? CenaMinimalna : cost;
}

double PrintOrderPrices::TotalCost(int lengthCm) const { return PrintCost(lengthCm) + Tuba + Wysylka; }

PrintOrderPrices& CurrentPrintOrderPrices() {
    static PrintOrderPrices prices;
    return prices;
}

int ParsePriceListInt(const QString& text, int def, int least, int greatest) {
    // Decimal only: the general reader would also take "$1F" or "0x20".
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    // A fraction such as "12.5" fails the pattern too and gives the default instead of being cut
    // to 12.
    if (!decimal.match(trimmed).hasMatch())
        return def;
    return StrToIntInRange(trimmed, def, least, greatest);
}

bool FetchPriceList(PrintOrderPrices& prices) {
    // The keys have to be in the list before the request, because the prices are looked up in it
    // afterwards. A key whose value is still empty then yields the default of its rule.
    for (const PriceRule& rule : kPriceRules)
        ReplyExtraKeys.Add(QString::fromLatin1(rule.key), QString());
    UTILStrStrList fields;
    fields.Add(QStringLiteral("action"), QStringLiteral("getprice"));
    fields.Add(QStringLiteral("user"), ProgramUserId);
    PostFormGetToken(MakerServerHost, PrintOrderPath, fields, nullptr, QString(), true);
    // The price values are read from a 200 reply only; a server error that
    // still says "OK" would otherwise pass off old or default prices.
    if (LastReplyStatus != QLatin1String("OK") || LastReplyHttpStatus != 200)
        return false;
    prices.CennikText = LastReplyMessage;
    for (const PriceRule& rule : kPriceRules)
        prices.*rule.price = ParsePriceListInt(ReplyExtraKeys.ValueOf(QString::fromLatin1(rule.key)), rule.def,
                                               rule.least, rule.greatest);
    return true;
}

QString PriceListFailureText() {
    QString why;
    // The connection is tested first, since without a reply there is no refusal to quote. A reply
    // that says "OK" with an HTTP status other than 200 reaches the last branch, so its message is
    // not shown as the reason.
    if (LastReplyHttpStatus == 0)
        why = NoConnectionAdvice;
    else if (LastReplyStatus != QLatin1String("OK") && !LastReplyMessage.trimmed().isEmpty())
        why = LastReplyMessage.trimmed();
    else
        why = QStringLiteral("Serwer nie podał cennika (odpowiedź HTTP %1).").arg(LastReplyHttpStatus);
    return PriceListUnavailableText + QStringLiteral("\n\n") + why;
}

QString GenerateOrderPassword() {
    static const QString characters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QRandomGenerator* random = QRandomGenerator::system();
    // The upper bound of bounded() is exclusive: 15 is never drawn here, and the index drawn in
    // the loop stays below the number of characters.
    const int length = random->bounded(10, 15);
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i)
        password += characters.at(random->bounded(int(characters.size())));
    return password;
}

QString EncryptedCopyPath(const QString& pdfPath) {
    const QString ending = QStringLiteral("_encrypt.pdf");
    const QString folder = Platform::ExtractFilePath(pdfPath);
    const QString name = Platform::ExtractFileName(pdfPath);
    // Cutting by the length of the extension leaves a name without one whole.
    const QString base = name.left(name.size() - Platform::ExtractFileExt(name).size());
    // A PDF whose name fills a file name leaves room for the ending.
    return folder + FitFileName(base, FileNameBytes(ending)) + ending;
}

PrintOrderOutcome SendPrintOrder(const QString& pdfPath, int lengthCm, const ProgressReport& progress) {
    PrintOrderOutcome outcome;
    // The same password fills both password arguments of the encryption and travels in the order's
    // fields, so the receiver can open the copy. It is not kept after the call.
    const QString password = GenerateOrderPassword();
    const QString copy = EncryptedCopyPath(pdfPath);
    const int permissions = PdfLibrary::EncodePermissions(true, false, false, false, false, false, false, true);
    QString skipped;
    if (PdfLibrary::EncryptFile(pdfPath, copy, password, password, kEncryptionStrength, permissions, &skipped) == 0) {
        // A chart that is no regular file or too large is told why.
        outcome.Message = skipped.isEmpty() ? EncryptionFailedText : EncryptionFailedText + "\n\n" + skipped;
        // Without an encrypted copy nothing is uploaded; Accepted is still false from its initial
        // value.
        return outcome;
    }
    UTILStrStrList fields;
    fields.Add(QStringLiteral("action"), QStringLiteral("addzlecenie"));
    fields.Add(QStringLiteral("size"), QString::number(lengthCm));
    fields.Add(QStringLiteral("password"), password);
    fields.Add(QStringLiteral("user"), ProgramUserId);
    UploadFileWithProgress(progress, MakerServerHost, PrintOrderPath, fields, copy, QStringLiteral("zlecenie"));
    // Removed before the reply is judged, so that accepted and refused orders alike leave no copy
    // behind.
    QFile::remove(copy);
    // An accepted order without an address would leave the user nowhere to
    // finish it; a refusal without a message would show an empty box.
    if (LastReplyStatus == QLatin1String("OK") && !LastReplyMessage.trimmed().isEmpty()) {
        outcome.Accepted = true;
        outcome.Link = LastReplyMessage.trimmed();
    } else {
        outcome.Message = LastReplyStatus != QLatin1String("OK") && !LastReplyMessage.trimmed().isEmpty()
                              ? LastReplyMessage
                              : OrderNotSentText;
    }
    return outcome;
}
