/*
 * Drives the print-order window against a local HTTP server and checks the price, path and
 * password helpers it relies on. The service address comes from an environment variable, so a test
 * starts its server and calls useServer before the window asks for anything. A window then goes
 * through a fixed path: Prepare with a PDF and a length, show, the price request, two consents,
 * and a click that encrypts a copy, uploads it and ends in a link or a message. Fetched prices
 * live in a process-wide object, which the fixture resets so that one test does not feed the next.
 */
#include <gtest/gtest.h>
// Has to stand before the qpdf header, which reads the macro while it is being included.
#define POINTERHOLDER_TRANSITION 4  // qpdf 11: std::shared_ptr only, no transition warning
#include <qpdf/QPDF.hh>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "core/LocalHttpServer.h"
#include "core/OnlineHelpers.h"
#include "pdf/PdfLibrary.h"
#include "platform/Shell.h"
#include "relatives_tree/windows/FormZlecenieWydruku.h"
#include "relatives_tree/PrintOrder.h"

namespace {

// A price list with no usable number: 301 is above its range, 9 is below its own, the third is
// empty and the last is text. The window then works with the defaults 125, 10, 20 and 40, while
// the message is still taken over.
const QByteArray kPriceReply =
    R"({"status":"OK","msg":"Cennik 2024","CenaZaMetr":"301","Tuba":"9","Wysylka":"","CenaMinimalna":"abc"})";
const QByteArray kOrderLink = "https://sklep.quorvane.pl/zlecenie/77?k=a&b=c";

// Lets one server play both steps of the service, told apart by the "action" field: a price
// request gets kPriceReply, whatever else arrives gets `order`.
HttpReplySpec priceOrOrder(const HttpRequestRecord& r, const HttpReplySpec& order) {
    if (r.FormValue("action") == "getprice")
        return HttpReplySpec{200, kPriceReply};
    return order;
}

// Port 0 makes the system pick a free port. The probe is destroyed on return, which frees the port
// again, so the address leads to a port where normally nobody listens.
QString closedServerUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
}

// True when the bytes are an encrypted PDF that opens with the password.
bool opensWith(const QByteArray& pdf, const char* password) {
    // qpdf throws on a wrong or absent password as well as on damaged data, and the catch turns
    // both into false.
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        // A null password opens the file as if none were given; the order test uses that to show
        // that the copy cannot be read without one.
        q.processMemoryFile("order.pdf", pdf.constData(), size_t(pdf.size()), password);
        // isEncrypted rules out a plain PDF, which would open whatever password is passed. The
        // page count shows that the content can be reached too.
        return q.isEncrypted() && q.getAllPages().size() == 1;
    } catch (...) {
        return false;
    }
}

// A chart PDF in a fresh folder, the prices forgotten, Polish number format,
// the browser replaced by a recorder and every box answered.
class PrintOrderWindow : public ::testing::Test {
protected:
    // The locale, the opener, the prices and the environment are shared by the whole process, so
    // what is replaced here has to be put back in TearDown.
    void SetUp() override {
        // The tests compare messages literally, so the Polish table must be the one loaded.
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        // With prices still stored from an earlier test the window would skip its request.
        CurrentPrintOrderPrices() = PrintOrderPrices();
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before setDefault.
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // Returning true reports the target as opened. The lambda holds `this`, so it must not
        // stay installed after the fixture is gone.
        previousOpener_ = Platform::SetShellOpener([this](const QString& target) {
            opened << target;
            return true;
        });
        pdf = dir.path() + "/drzewo.pdf";
        PdfLibrary library;
        // A library with nothing drawn saves as one page, the count opensWith looks for in the
        // uploaded copy.
        ASSERT_TRUE(library.SaveToFile(pdf));
    }
    void TearDown() override {
        Platform::SetShellOpener(previousOpener_);
        QLocale::setDefault(previousLocale_);
        qunsetenv("QUORVANE_SERVER_URL");
        CurrentPrintOrderPrices() = PrintOrderPrices();
    }

    // The address is read again for a later request: FailedOrdersShowAMessageAndNoLink changes it
    // between the prices and the order.
    static void useServer(const QString& url) { qputenv("QUORVANE_SERVER_URL", url.toUtf8()); }

    // Shows the window for `length` cm and waits until the price step ended.
    void openAndWaitForPrices(TFormZlecenieWydruku& form, int length = 320, const QString& sizeText = QString()) {
        form.Prepare(pdf, length, sizeText);
        form.show();
        // The wheel is hidden at the end of the price step whether it succeeded or failed, so a
        // caller still has to check which. qWaitFor keeps events running while it polls, for up to
        // 10 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.AdvCircularProgress1->isHidden(); }, 10000));
    }

    // click() toggles, so this suits a form whose boxes are still clear; a second call would
    // withdraw both consents.
    static void giveConsents(TFormZlecenieWydruku& form) {
        form.HTMLCheckBoxZgoda1->click();
        form.HTMLCheckBoxZgoda2->click();
    }

    // The pattern matches the names EncryptedCopyPath makes, so an entry here is an upload copy
    // that was not removed.
    QStringList leftoverCopies() const { return QDir(dir.path()).entryList({"*_encrypt.pdf"}, QDir::Files); }

    QTemporaryDir dir;
    QString pdf;
    QStringList opened;
    ScriptedAnswers answers;

private:
    QLocale previousLocale_;
    Platform::ShellOpener previousOpener_;
};

}  // namespace

// The print cost is the price × length / 1000, raised to the minimum where it is lower. With 125 a
// length of 1000 costs 125, 320 costs exactly 40, and 100 would cost 12.5 but is raised to 40. The
// total adds 10 for the tube and 20 for shipping, so 125 becomes 155.
TEST(PrintOrderPrices, CostFollowsLengthWithTheMinimum) {
    const PrintOrderPrices prices;  // the defaults
    const struct {
        int length;
        double print, total;
    } cases[] = {{320, 40, 70}, {100, 40, 70}, {1000, 125, 155}, {0, 40, 70}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(prices.PrintCost(c.length), c.print) << c.length;
        EXPECT_DOUBLE_EQ(prices.TotalCost(c.length), c.total) << c.length;
    }
}

TEST(PrintOrderPrices, PriceValuesOutsideTheirRangeFallBack) {
    // Both limits belong to the range: 300 is accepted with a greatest value of 300. A number
    // outside is replaced by the default, not moved to the nearest limit, so 301 gives 125. Blanks
    // around the number and a plus sign are accepted; hexadecimal forms, a "$" prefix, fractions
    // and numbers too large for an int are not.
    const struct {
        const char* text;
        int def, least, greatest, expected;
    } cases[] = {
        {"301", 125, 50, 300, 125}, {"300", 125, 50, 300, 300}, {"9", 10, 10, 100, 10},
        {"", 20, 15, 100, 20},      {"abc", 40, 30, 100, 40},   {" 55 ", 40, 30, 100, 55},
        {"+60", 40, 30, 100, 60},   {"0x20", 40, 10, 100, 40},  {"$20", 40, 10, 100, 40},
        {"12.5", 40, 10, 100, 40},  {"-5", 7, -10, 10, -5},     {"99999999999", 40, 10, 100, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePriceListInt(c.text, c.def, c.least, c.greatest), c.expected) << c.text;
}

TEST(PrintOrderPrices, EncryptedCopyLiesBesideThePdf) {
    EXPECT_EQ(EncryptedCopyPath("/dane/PDF/drzewo.pdf"), "/dane/PDF/drzewo_encrypt.pdf");
    EXPECT_EQ(EncryptedCopyPath("/dane/PDF/drzewo"), "/dane/PDF/drzewo_encrypt.pdf");
    // The only dot belongs to a folder, so cutting at the last dot of the whole path would lose
    // the file name.
    EXPECT_EQ(EncryptedCopyPath("/dane.v2/PDF/drzewo"), "/dane.v2/PDF/drzewo_encrypt.pdf");
    // A PDF whose name fills a file name: the copy's name is cut before its
    // " ID" ending so that "_encrypt" still fits.
    QString stem = "Krewni - Żółkiewski";
    // The limit for a file name counts bytes, and "ż" takes two in UTF-8. The loop ends with a
    // name of 250 or 251 bytes; "_encrypt" adds 8 more, which would pass 255 if the stem were not
    // cut.
    while ((stem + " ID I1.pdf").toUtf8().size() < 250)
        stem += QStringLiteral("ż");
    const QString pdf = "/dane/PDF/" + stem + " ID I1.pdf";
    const QString copy = EncryptedCopyPath(pdf);
    EXPECT_TRUE(copy.startsWith("/dane/PDF/")) << copy.toStdString();
    EXPECT_TRUE(copy.endsWith(" ID I1_encrypt.pdf")) << copy.toStdString();
    EXPECT_LE(QFileInfo(copy).fileName().toUtf8().size(), 255);
}

TEST(PrintOrderPrices, PasswordsAreTenToFourteenLettersOrDigits) {
    const QRegularExpression shape("^[A-Za-z0-9]{10,14}$");
    std::set<int> lengths;
    std::set<QString> seen;
    // With five lengths drawn evenly, the chance that 300 passwords miss one of them is
    // negligible, so the test can demand all five.
    for (int i = 0; i < 300; ++i) {
        const QString password = GenerateOrderPassword();
        ASSERT_TRUE(shape.match(password).hasMatch()) << password.toStdString();
        lengths.insert(int(password.size()));
        seen.insert(password);
    }
    EXPECT_EQ(lengths, (std::set<int>{10, 11, 12, 13, 14}));
    // A generator seeded anew with the same value on each call would show here as repeated
    // passwords.
    EXPECT_EQ(seen.size(), 300u);
}

TEST_F(PrintOrderWindow, PricesConsentsAndASuccessfulOrder) {
    LocalHttpServer server([](const HttpRequestRecord& r) {
        // In an accepted order the service's message is the link itself, placed here between two
        // raw string pieces.
        return priceOrOrder(r, HttpReplySpec{200, R"({"status":"OK","msg":")" + kOrderLink + R"("})"});
    });
    useServer(server.BaseUrl());
    TFormZlecenieWydruku form;
    openAndWaitForPrices(form);

    // Out-of-range and unreadable prices fall back to the defaults.
    EXPECT_TRUE(form.Panel2->isVisible());
    // Prepare got no size text, so the caption for a length is shown;
    // LaterOpeningsUseTheStoredPrices covers the one for a size.
    EXPECT_TRUE(form.LabelDlugosc->isVisible());
    EXPECT_FALSE(form.LabelRozmiar->isVisible());
    EXPECT_EQ(form.LabelSzerokosc->text(), "320 cm");
    // 320 × 125 / 1000 = 40, and with the tube and shipping 40 + 10 + 20 = 70.
    EXPECT_EQ(form.LabelKosztWydruku->text(), "40,00 PLN");
    EXPECT_EQ(form.LabelTuba->text(), "10,00 PLN");
    EXPECT_EQ(form.LabelKosztWysylki->text(), "20,00 PLN");
    EXPECT_EQ(form.LabelKosztCalosc->text(), "70,00 PLN");
    EXPECT_EQ(CurrentPrintOrderPrices().CennikText, "Cennik 2024");
    EXPECT_TRUE(form.ButtonZamknij->isEnabled());

    // The order needs both consents, and only while both are given.
    EXPECT_FALSE(form.ButtonZamowWydruk->isEnabled());
    form.HTMLCheckBoxZgoda1->click();
    EXPECT_FALSE(form.ButtonZamowWydruk->isEnabled());
    form.HTMLCheckBoxZgoda2->click();
    EXPECT_TRUE(form.ButtonZamowWydruk->isEnabled());
    form.HTMLCheckBoxZgoda1->click();
    EXPECT_FALSE(form.ButtonZamowWydruk->isEnabled());
    // Gives the withdrawn consent back, as the order below needs both.
    form.HTMLCheckBoxZgoda1->click();

    // The click returns once the upload has ended, so its outcome can be checked without waiting.
    form.ButtonZamowWydruk->click();

    // A successful order is told by the link alone, with no message box.
    EXPECT_TRUE(answers.Requests().empty()) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(form.HTMLabelLink->isVisible());
    EXPECT_FALSE(form.HTMLabelInfo->isVisible());
    EXPECT_TRUE(form.HTMLabelLink->text().contains("Kliknij, aby złożyć zamówienie."));
    // After a success the button and both boxes are locked, so this window cannot place the order
    // a second time; closing remains possible.
    EXPECT_FALSE(form.ButtonZamowWydruk->isEnabled());
    EXPECT_FALSE(form.HTMLCheckBoxZgoda1->isEnabled());
    EXPECT_FALSE(form.HTMLCheckBoxZgoda2->isEnabled());
    EXPECT_TRUE(form.ButtonZamknij->isEnabled());
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    EXPECT_TRUE(leftoverCopies().isEmpty());

    // One price request and one order. It must be an ASSERT because the lines below index both.
    ASSERT_EQ(server.Requests().size(), 2u);
    const auto priceFields = server.Requests()[0].FormParts();
    ASSERT_EQ(priceFields.size(), 2);
    EXPECT_EQ(priceFields[0].first, "action");
    EXPECT_EQ(priceFields[1].first, "user");
    const HttpRequestRecord& order = server.Requests()[1];
    EXPECT_EQ(order.path, "/vkprint.php");
    QStringList names;
    for (const auto& part : order.FormParts())
        names << part.first;
    // The list is compared in order, so moving a field in the upload fails here as well as
    // dropping one.
    EXPECT_EQ(names, QStringList({"action", "password", "size", "user", "filename", "file"}));
    EXPECT_EQ(order.FormValue("action"), "addzlecenie");
    EXPECT_EQ(order.FormValue("size"), "320");
    // The service gets a fixed name, not that of the chart, which is "drzewo" here.
    EXPECT_EQ(order.FormValue("filename"), "zlecenie");
    const QByteArray password = order.FormValue("password");
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{10,14}$").match(QString::fromLatin1(password)).hasMatch());
    // The password travels in the same request as the copy, and it has to be the one the copy was
    // encrypted with.
    EXPECT_TRUE(opensWith(order.FormValue("file"), password.constData()));
    EXPECT_FALSE(opensWith(order.FormValue("file"), nullptr)) << "the copy needs the password";

    // The link opens the shop; "Pokaż plik PDF" the unencrypted chart.
    emit form.HTMLabelLink->linkActivated(QString::fromUtf8(kOrderLink));
    form.ButtonPokazPlikPDF->click();
    EXPECT_EQ(opened, QStringList({QString::fromUtf8(kOrderLink), pdf}));

    // Without a browser or a PDF viewer the user is told what to open.
    Platform::SetShellOpener([](const QString&) { return false; });
    emit form.HTMLabelLink->linkActivated(QString::fromUtf8(kOrderLink));
    form.ButtonPokazPlikPDF->click();
    ASSERT_EQ(answers.Texts().size(), 2) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(answers.Texts()[0].contains(QString::fromUtf8(kOrderLink)));
    EXPECT_TRUE(answers.Texts()[1].contains(pdf));
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PrintOrderWindow, LaterOpeningsUseTheStoredPrices) {
    LocalHttpServer server([](const HttpRequestRecord&) {
        return HttpReplySpec{200, R"({"status":"OK","msg":"Cennik","CenaZaMetr":"200","Tuba":"15"})"};
    });
    useServer(server.BaseUrl());
    {
        // The scope destroys the first window, so the second can have its prices only from the
        // shared object.
        TFormZlecenieWydruku first;
        openAndWaitForPrices(first, 1000);
        // The reply names no shipping price, so the default stays: 200 + 15 + 20 = 235.
        EXPECT_EQ(first.LabelKosztCalosc->text(), "235,00 PLN");
        first.close();
    }
    TFormZlecenieWydruku second;
    second.Prepare(pdf, 250, "90 × 120 cm");
    second.show();
    // No request and no waiting: the prices are there at once.
    EXPECT_TRUE(second.AdvCircularProgress1->isHidden());
    EXPECT_TRUE(second.Panel2->isVisible());
    // Still the single request of the first window.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(second.LabelRozmiar->isVisible());
    EXPECT_FALSE(second.LabelDlugosc->isVisible());
    EXPECT_EQ(second.LabelSzerokosc->text(), "90 × 120 cm");
    // 200 × 250 / 1000 = 50, above the default minimum of 40.
    EXPECT_EQ(second.LabelKosztWydruku->text(), "50,00 PLN");
    EXPECT_FALSE(second.ButtonZamowWydruk->isEnabled());
    // Prices carry over to the next window, consents do not.
    EXPECT_FALSE(second.HTMLCheckBoxZgoda1->isChecked());
}

// Each failure is told with its cause: the service's refusal in its own
// words, a reply without them by its HTTP status, no reply by the
// connection.
TEST_F(PrintOrderWindow, PriceListFailuresCloseTheWindowAndSayWhy) {
    // A status of 0 stands for no server at all. The HTTP 500 case carries a body that claims OK:
    // the HTTP status still makes it a failure, and its "x" is not quoted because it is not a
    // refusal.
    const struct {
        const char* name;
        int status;
        QByteArray body;
        QString why;
    } cases[] = {
        {"error status with a message", 200, R"({"status":"ERROR","msg":"Serwis nieczynny"})", "Serwis nieczynny"},
        {"refused with HTTP 403", 403, R"({"status":"ERROR","msg":"Brak dostępu"})", "Brak dostępu"},
        {"HTTP 500", 500, R"({"status":"OK","msg":"x"})", "Serwer nie podał cennika (odpowiedź HTTP 500)."},
        {"not JSON", 200, "<html>Cennik</html>", "Serwer nie podał cennika (odpowiedź HTTP 200)."},
        {"closed port", 0, "", "Sprawdź połączenie z internetem i spróbuj ponownie."},
    };
    for (const auto& c : cases) {
        // Declared outside the branch so that the server lives until the end of the case.
        std::unique_ptr<LocalHttpServer> server;
        if (c.status) {
            server = std::make_unique<LocalHttpServer>(
                [&](const HttpRequestRecord&) { return HttpReplySpec{c.status, c.body}; });
            useServer(server->BaseUrl());
        } else {
            useServer(closedServerUrl());
        }
        // A recorder of its own for each case, so the texts compared below are those of this case
        // alone.
        ScriptedAnswers caseAnswers;
        TFormZlecenieWydruku form;
        openAndWaitForPrices(form);
        // The wheel is hidden before the message and the closing, so the end of the price step
        // does not yet mean that the window is gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000)) << c.name;
        EXPECT_EQ(form.result(), QDialog::Rejected) << c.name;
        // Comparing the joined texts also proves that no second box came up.
        EXPECT_EQ(caseAnswers.Texts().join('|').toStdString(), (PriceListUnavailableText + "\n\n" + c.why).toStdString())
            << c.name;
        // A failed request stores nothing, so the window opened after the loop has to ask the
        // service again.
        EXPECT_TRUE(CurrentPrintOrderPrices().CennikText.isEmpty()) << c.name;
    }

    // The next opening asks again.
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, kPriceReply}; });
    useServer(server.BaseUrl());
    TFormZlecenieWydruku form;
    openAndWaitForPrices(form);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(form.isVisible());
}

// Without a network, shown modally as the generation window shows it: while
// its message is up the window already shows no waiting wheel, its buttons
// stand at the bottom and "Zamknij" works; then it closes.
TEST_F(PrintOrderWindow, WithoutANetworkTheMessageComesWithAWindowThatCanBeClosed) {
    useServer(closedServerUrl());
    TFormZlecenieWydruku form;
    form.Prepare(pdf, 320, QString());
    // Filled in while the message is up, the moment a user would see the window behind it.
    struct {
        QString text;
        bool wheelHidden = false, closable = false, buttonsAtTheBottom = false;
    } seen;
    // The answerer is called in place of the message box, which lets it inspect the window at that
    // point of the modal run.
    const Msg::Answerer previous = Msg::SetAnswerer([&](const Msg::Request& r) {
        seen.text = r.text;
        seen.wheelHidden = form.AdvCircularProgress1->isHidden();
        // FormCloseQuery tells whether closing would be allowed without closing the window.
        seen.closable = form.ButtonZamknij->isEnabled() && form.FormCloseQuery();
        seen.buttonsAtTheBottom = form.Panel1->geometry().bottom() == form.rect().bottom();
        return Msg::Reply{Msg::Ok, QString()};
    });
    // Should the window stay open, exec ends here with Accepted, which the check for Rejected
    // turns into a failure.
    QTimer::singleShot(15000, &form, [&] { form.done(QDialog::Accepted); });  // never hangs
    const int result = form.exec();
    // The answerer refers to the locals `seen` and `form`, so it is taken out before they go.
    Msg::SetAnswerer(previous);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(seen.text.toStdString(),
              (PriceListUnavailableText + "\n\nSprawdź połączenie z internetem i spróbuj ponownie.").toStdString());
    EXPECT_TRUE(seen.wheelHidden);
    EXPECT_TRUE(seen.closable);
    EXPECT_TRUE(seen.buttonsAtTheBottom);
}

TEST_F(PrintOrderWindow, ClosingIsRefusedWhileThePricesAreFetched) {
    // The reply is held back for 700 ms, so the timer at 400 ms strikes while the window is still
    // waiting.
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, kPriceReply, "application/json", 700}; });
    useServer(server.BaseUrl());
    TFormZlecenieWydruku form;
    bool refused = false, stillOpen = false;
    QTimer::singleShot(400, [&] {
        refused = !form.FormCloseQuery() && !form.ButtonZamknij->isEnabled();
        // close() asks the window first and is refused, so the window stays visible.
        form.close();
        stillOpen = form.isVisible();
    });
    openAndWaitForPrices(form);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Panel2->isVisible());
}

TEST_F(PrintOrderWindow, NothingCanStartOrCloseDuringAnUpload) {
    // Prices come without delay and the order's answer is held back for 600 ms, so the timer set
    // just before the click strikes during the upload.
    LocalHttpServer server([](const HttpRequestRecord& r) {
        return priceOrOrder(r, HttpReplySpec{200, R"({"status":"OK","msg":")" + kOrderLink + R"("})",
                                             "application/json", 600});
    });
    useServer(server.BaseUrl());
    TFormZlecenieWydruku form;
    openAndWaitForPrices(form);
    giveConsents(form);
    bool locked = false, stillOpen = false;
    QTimer::singleShot(250, [&] {
        locked = !form.ButtonZamowWydruk->isEnabled() && !form.ButtonZamknij->isEnabled() &&
                 !form.HTMLCheckBoxZgoda1->isEnabled() && form.ProgressBar1->isVisible();
        // Calls the handler directly, since a click on the disabled button would not reach it.
        form.ButtonZamowWydrukClick();  // a second order over the same copy
        form.close();
        stillOpen = form.isVisible();
    });
    form.ButtonZamowWydruk->click();
    EXPECT_TRUE(locked);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(server.Requests().size(), 2u) << "one price request and one order";
    EXPECT_TRUE(form.HTMLabelLink->isVisible());
    EXPECT_TRUE(leftoverCopies().isEmpty());
}

TEST_F(PrintOrderWindow, FailedOrdersShowAMessageAndNoLink) {
    const struct {
        const char* name;
        HttpReplySpec order;
        QString message;
    } cases[] = {
        {"refused", {200, R"({"status":"ERROR","msg":"Plik jest za duży."})"}, "Plik jest za duży."},
        {"HTTP 500 without JSON", {500, "<html>Internal Server Error</html>", "text/html"}, OrderNotSentText},
        {"OK without a link", {200, R"({"status":"OK","msg":""})"}, OrderNotSentText},
        {"no reply", {0, ""}, UploadTransferFailureText},
    };
    for (const auto& c : cases) {
        // Without the reset the second case would use the prices of the first and send no price
        // request to its own server.
        CurrentPrintOrderPrices() = PrintOrderPrices();
        LocalHttpServer server([&](const HttpRequestRecord& r) { return priceOrOrder(r, c.order); });
        useServer(server.BaseUrl());
        ScriptedAnswers caseAnswers;
        TFormZlecenieWydruku form;
        openAndWaitForPrices(form);
        giveConsents(form);
        // The server keeps running; changing the address now lets the price step succeed and makes
        // just the upload fail.
        if (c.order.status == 0)
            useServer(closedServerUrl());  // the prices came, the order finds nobody

        form.ButtonZamowWydruk->click();

        EXPECT_EQ(caseAnswers.Texts().join('|').toStdString(), c.message.toStdString()) << c.name;
        EXPECT_FALSE(form.HTMLabelLink->isVisible()) << c.name;
        // "Cennik 2024" is the message of the price reply and must not turn up where the order's
        // link belongs.
        EXPECT_FALSE(form.HTMLabelLink->text().contains("Cennik")) << c.name;
        EXPECT_TRUE(form.HTMLabelInfo->isVisible()) << c.name;
        // Still priced: the user may try again with a new password and copy.
        EXPECT_TRUE(form.ButtonZamowWydruk->isEnabled()) << c.name;
        EXPECT_TRUE(form.ButtonZamknij->isEnabled()) << c.name;
        EXPECT_TRUE(leftoverCopies().isEmpty()) << c.name;
    }
}

// A chart that is gone, or one larger than the copy is made of (told why,
// with its size), sends nothing.
TEST_F(PrintOrderWindow, EncryptionFailureSendsNothing) {
    const QString large = dir.path() + "/ogromne.pdf";
    // 50LL << 30 is 50 GiB; the LL keeps the shift from overflowing an int. A sparse file has that
    // size while taking hardly any disk space.
    ASSERT_TRUE(MakeSparseFile(large, 50LL << 30));
    const struct {
        QString pdf;
        QString told;
    } cases[] = {
        {dir.path() + "/brak.pdf", EncryptionFailedText},
        {large, EncryptionFailedText + "\n\n" + LangManager().FormatText("PLIK_ZA_DUZY", large, "50 GB", "4 GB")},
    };
    for (const auto& c : cases) {
        CurrentPrintOrderPrices() = PrintOrderPrices();  // the prices are asked for again
        LocalHttpServer server([](const HttpRequestRecord& r) { return priceOrOrder(r, HttpReplySpec{200, "{}"}); });
        useServer(server.BaseUrl());
        ScriptedAnswers caseAnswers;
        TFormZlecenieWydruku form;
        form.Prepare(c.pdf, 320, QString());
        form.show();
        // Panel2 appears once prices are there, so this waits for a successful price step, not
        // merely for its end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel2->isVisible(); }, 10000));
        giveConsents(form);
        form.ButtonZamowWydruk->click();
        EXPECT_EQ(caseAnswers.Texts().join('|').toStdString(), c.told.toStdString());
        // The price request alone: the encryption fails before anything is uploaded.
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_TRUE(form.ButtonZamowWydruk->isEnabled());
    }
}
