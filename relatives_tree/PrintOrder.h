#pragma once
#include <QString>

#include "platform/Progress.h"

// The print order of a chart PDF at the maker's plotter service: the price
// list, the cost of a print by its length, and the order itself (an
// encrypted copy of the PDF uploaded with a random password). The window
// TFormZlecenieWydruku only shows what these give.

// The service's price list. The values are kept for the whole run of the
// program once a request succeeded (CennikText not empty).
struct PrintOrderPrices {
    double Tuba = 10;           // protective tube, PLN
    double Wysylka = 20;        // shipping, PLN
    double CenaMinimalna = 40;  // least amount charged for the print, PLN
    double CenaZaMetr = 125;    // one running metre in tenths of PLN (125 = 12.50 PLN)
    QString CennikText;         // message of the last successful price request

    // The print itself: metres × price per metre, never below the minimum.
    double PrintCost(int lengthCm) const;
    // Print, tube and shipping.
    double TotalCost(int lengthCm) const;
};

// The program-wide price list, kept between openings of the window.
PrintOrderPrices& CurrentPrintOrderPrices();

// The path of the order service on the maker's server.
extern const QString PrintOrderPath;
// The terms of the print service, linked from the second consent.
extern const QString PrintTermsUrl;

// A price from the reply: the trimmed text as a decimal integer with an
// optional sign when it lies within least..greatest, otherwise the default
// (also for an empty text).
int ParsePriceListInt(const QString& text, int def, int least, int greatest);

// Asks the service for the price list. On the status "OK" of an HTTP 200
// reply fills the prices
// (each out-of-range or unreadable value falls back to its default) and the
// price-list text and returns true; otherwise the prices are left as they
// were and the result is false.
bool FetchPriceList(PrintOrderPrices& prices);

// A new password of 10 to 14 letters and digits from the system's random
// source.
QString GenerateOrderPassword();

// The encrypted copy beside the PDF: chart.pdf gives chart_encrypt.pdf; a
// name without an extension gets "_encrypt.pdf" appended. A name too long
// for the ending is cut first (FitFileName).
QString EncryptedCopyPath(const QString& pdfPath);

struct PrintOrderOutcome {
    bool Accepted = false;
    QString Link;     // the order page in the maker's shop when accepted
    QString Message;  // the text to show otherwise
};

// Encrypts a copy of the PDF with a new password, uploads it with the order
// (`progress`, which may be empty, follows the transfer) and deletes the copy
// whatever the reply. Accepted only on the status "OK" with an address to
// go to; any other outcome carries a message for the user.
PrintOrderOutcome SendPrintOrder(const QString& pdfPath, int lengthCm, const ProgressReport& progress);

// What the user is told when FetchPriceList failed: PriceListUnavailableText
// and why, from the request's reply: no reply at all (the connection), the
// service's refusal in its own words, or the HTTP status of a reply without
// them.
QString PriceListFailureText();

// Messages of the print order.
extern const QString PriceListUnavailableText;
extern const QString EncryptionFailedText;
extern const QString OrderNotSentText;
