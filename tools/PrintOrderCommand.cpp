// relavo-dev print-order LENGTH [PDF]: asks the plotter service (the
// maker's server, or QUORVANE_SERVER_URL) for its price list and prints the
// cost lines of a print LENGTH cm long as the print-order window shows
// them; with PDF it also sends the order (an encrypted copy) and prints the
// order link or the service's message.
#include <QTextStream>

#include "core/Globals.h"
#include "core/OnlineHelpers.h"
#include "relatives_tree/PrintOrder.h"
#include "tools/Commands.h"

namespace {

int runPrintOrder(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool ok = false;
    const int length = args.value(0).toInt(&ok);
    if (!ok || length <= 0) {
        err << "error: give the print length in centimetres\n";
        return 1;
    }
    InitializeDevStartup();
    out << "server: " << ServerRequestUrl(MakerServerHost, PrintOrderPath).toString() << "\n";
    PrintOrderPrices prices;
    if (!FetchPriceList(prices)) {
        err << PriceListFailureText() << " (status \"" << LastReplyStatus << "\")\n";
        return 2;
    }
    const QString pln = QStringLiteral(" PLN");
    out << "cennik: " << prices.CennikText << "\n";
    out << "Długość wydruku: " << length << SuffixCm << "\n";
    out << "Koszt wydruku: " << FormatNumber(prices.PrintCost(length), 2) << pln << "\n";
    out << "Tuba ochronna: " << FormatNumber(prices.Tuba, 2) << pln << "\n";
    out << "Koszt wysyłki: " << FormatNumber(prices.Wysylka, 2) << pln << "\n";
    out << "Koszt realizacji zamówienia: " << FormatNumber(prices.TotalCost(length), 2) << pln << "\n";
    if (args.size() < 2)
        return 0;
    const PrintOrderOutcome outcome = SendPrintOrder(args.at(1), length, nullptr);
    if (!outcome.Accepted) {
        err << outcome.Message << "\n";
        return 3;
    }
    out << "link: " << outcome.Link << "\n";
    return 0;
}

const DevCommandRegistration registration(
    "print-order", "LENGTH [PDF]  (price lines of a print LENGTH cm long; with PDF the order is sent)",
    runPrintOrder);

}  // namespace
