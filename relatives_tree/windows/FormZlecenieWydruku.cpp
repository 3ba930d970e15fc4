/*
 * Runs the dialog that prices the printing of one PDF, collects two consents and uploads the
 * order. ShowForPdf prepares the window and runs it; its first showing starts FormActivate, which
 * hides the content behind a waiting wheel and leads to Timer1Timer, where prices are fetched if
 * none are held yet. Ticking both consents enables the order button, and its click sends the file
 * and ends in either a link or an error message. Prepare must come before the showing, since it
 * arms activationPending_. The wheel's visibility and uploading_ together decide whether the
 * window may close.
 */
#include "relatives_tree/windows/FormZlecenieWydruku.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/OpenForUser.h"
#include "platform/MessageService.h"
#include "platform/windows/PaddedButton.h"
#include "platform/windows/ProgressPanel.h"
#include "relatives_tree/PrintOrder.h"

namespace {

const QString kConsent1 = QStringLiteral(
    "Wyrażam zgodę na przekazanie pliku graficznego na serwer operatora usługi, firmy Quorvane Sp. z o.o. "
    "(dane rejestrowe i adres siedziby podano w Regulaminie), w celu wydruku na ploterze.");
// The %1 is filled with PrintTermsUrl in buildWindow; a click on the link goes through openLink.
const QString kConsent2 = QStringLiteral(
    "Akceptuję wycenę i zapoznałem się z warunkami usługi wydruku na ploterze opisanymi w "
    "<a href=\"%1\">Regulaminie</a> (sekcja: Zamówienia). ");
// Stays in view until an order is accepted, when the link label takes its place.
const QString kInfo = QStringLiteral(
    "Po kliknięciu na przycisk: <B>Zamów wydruk</B> plik do wydruku zostanie zaszyfrowany losowym hasłem i "
    "wysłany na serwer. Po wysłaniu pojawi się unikatowy link, który po kliknięciu, przekieruje Cię na stronę "
    "sklepu firmowego Quorvane Sp. z o.o. celem dokończenia procesu zamówienia wydruku (w tym wyboru sposobu "
    "dostawy oraz dokonania płatności za wydruk zgodnie z przedstawioną wyceną). ");

// The waiting wheel shown while the prices are fetched: twelve spokes, the
// bright one moving on every 100 ms.
class CircularProgress : public QWidget {
public:
    // The timer is a child of the widget and is deleted with it. It ticks from construction on,
    // also while the wheel is hidden, when update() paints nothing.
    explicit CircularProgress(QWidget* parent) : QWidget(parent) {
        auto* timer = new QTimer(this);
        timer->setInterval(100);
        connect(timer, &QTimer::timeout, this, [this] {
            step_ = (step_ + 1) % 12;
            update();
        });
        timer->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With the origin in the centre, each spoke is the same upward line, turned 30 degrees
        // further each time; twelve turns make the full circle.
        p.translate(width() / 2.0, height() / 2.0);
        const double radius = std::min(width(), height()) / 2.0;
        for (int i = 0; i < 12; ++i) {
            QColor colour = palette().color(QPalette::Highlight);
            // Opacity runs from 0.15 to 1.0 by distance from step_; adding 12 keeps the remainder
            // from going negative. At step_ 3, spoke 2 gives (2 - 3 + 12) % 12 = 11 and is fully
            // opaque, while spoke 3 gives 0 and is the faintest. On the next tick spoke 3 becomes
            // the bright one.
            colour.setAlphaF(0.15 + 0.85 * ((i - step_ + 12) % 12) / 11.0);
            p.setPen(QPen(colour, radius / 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
            p.rotate(30);
        }
    }

private:
    int step_ = 0;
};

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The fixed size also gives FormActivate known dimensions for centring the wheel.
TFormZlecenieWydruku::TFormZlecenieWydruku(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormZlecenieWydruku"));
    setWindowTitle(QStringLiteral("Zamówienie wydruku"));
    buildWindow();
    setFixedSize(615, 482);
}

// Everything that must vanish during the wait goes into Panel2, while the buttons sit in Panel1
// and stay in view. The wheel and the timer belong to the dialog itself.
void TFormZlecenieWydruku::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* body = new QVBoxLayout(Panel2);

    AdvGroupBox1 = new QGroupBox(QStringLiteral(" Wycena "), Panel2);
    AdvGroupBox1->setObjectName(QStringLiteral("AdvGroupBox1"));
    auto* grid = new QGridLayout(AdvGroupBox1);
    LabelDlugosc = new QLabel(QStringLiteral("Długość wydruku:"), AdvGroupBox1);
    LabelDlugosc->setObjectName(QStringLiteral("LabelDlugosc"));
    LabelRozmiar = new QLabel(QStringLiteral("Rozmiar wydruku:"), AdvGroupBox1);
    LabelRozmiar->setObjectName(QStringLiteral("LabelRozmiar"));
    LabelSzerokosc = valueLabel(AdvGroupBox1, QStringLiteral("LabelSzerokosc"));
    // Both captions share one grid cell; Timer1Timer shows just one of them, depending on whether
    // a size text was given.
    grid->addWidget(LabelDlugosc, 0, 0);
    grid->addWidget(LabelRozmiar, 0, 0);
    grid->addWidget(LabelSzerokosc, 0, 1);
    // Holds the addresses of the label members, so the loop can create each label and store it in
    // its field. The table order is the order of the rows.
    const std::pair<QLabel**, std::pair<const char*, const char*>> lines[] = {
        {&LabelKosztWydruku, {"LabelKosztWydruku", "Koszt wydruku:"}},
        {&LabelTuba, {"LabelTuba", "Tuba ochronna:"}},
        {&LabelKosztWysylki, {"LabelKosztWysylki", "Koszt wysyłki:"}},
        {&LabelKosztCalosc, {"LabelKosztCalosc", "Koszt realizacji zamówienia:"}},
    };
    // Row 0 is taken by the length or size line.
    int row = 1;
    for (const auto& [label, texts] : lines) {
        *label = valueLabel(AdvGroupBox1, QString::fromLatin1(texts.first));
        auto* caption = new QLabel(QString::fromUtf8(texts.second), AdvGroupBox1);
        caption->setBuddy(*label);
        grid->addWidget(caption, row, 0);
        // The row number moves on only here, after the caption was placed, so caption and value
        // stay on one line.
        grid->addWidget(*label, row++, 1);
    }
    QFont bold = LabelKosztCalosc->font();
    bold.setBold(true);
    LabelKosztCalosc->setFont(bold);
    body->addWidget(AdvGroupBox1);

    // addConsent appends to Panel2's layout, so the place of these calls puts the consents between
    // the prices and the information text.
    HTMLCheckBoxZgoda1 = addConsent(Panel2, QStringLiteral("HTMLCheckBoxZgoda1"), kConsent1);
    HTMLCheckBoxZgoda2 = addConsent(Panel2, QStringLiteral("HTMLCheckBoxZgoda2"), kConsent2.arg(PrintTermsUrl));

    HTMLabelInfo = new QLabel(kInfo, Panel2);
    HTMLabelInfo->setObjectName(QStringLiteral("HTMLabelInfo"));
    HTMLabelInfo->setWordWrap(true);
    HTMLabelInfo->setTextFormat(Qt::RichText);
    body->addWidget(HTMLabelInfo);
    HTMLabelLink = new QLabel(Panel2);
    HTMLabelLink->setObjectName(QStringLiteral("HTMLabelLink"));
    HTMLabelLink->setTextFormat(Qt::RichText);
    HTMLabelLink->setWordWrap(true);
    HTMLabelLink->setFrameStyle(QFrame::Box | QFrame::Plain);
    HTMLabelLink->setLineWidth(2);
    HTMLabelLink->setMinimumHeight(60);
    connect(HTMLabelLink, &QLabel::linkActivated, this, &TFormZlecenieWydruku::openLink);
    body->addWidget(HTMLabelLink);

    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    body->addWidget(ProgressBar1);
    body->addStretch();
    layout->addWidget(Panel2, 1);
    // Holds the buttons at the bottom while Panel2 is hidden.
    layout->addStretch(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->addStretch();
    auto button = [&](const QString& name, const QString& caption, void (TFormZlecenieWydruku::*handler)()) {
        auto* b = new PaddedButton(caption, Panel1);
        b->setObjectName(name);
        // Keeps the Enter key from pressing one of these buttons merely because the dialog has the
        // focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    ButtonPokazPlikPDF = button(QStringLiteral("ButtonPokazPlikPDF"), QStringLiteral("Pokaż plik PDF"),
                                &TFormZlecenieWydruku::PokazPlikPDF);
    ButtonZamowWydruk = button(QStringLiteral("ButtonZamowWydruk"), QStringLiteral("Zamów wydruk"),
                               &TFormZlecenieWydruku::ButtonZamowWydrukClick);
    ButtonZamknij = button(QStringLiteral("ButtonZamknij"), QStringLiteral("Zamknij"),
                           &TFormZlecenieWydruku::ButtonZamknijClick);
    layout->addWidget(Panel1);

    // Not part of any layout, so that it can float over the window; FormActivate sets its
    // position.
    AdvCircularProgress1 = new CircularProgress(this);
    AdvCircularProgress1->setObjectName(QStringLiteral("AdvCircularProgress1"));
    AdvCircularProgress1->setFixedSize(81, 80);
    // An explicit hide keeps Qt from showing the wheel together with the dialog, and lets
    // FormCloseQuery read it as "not waiting".
    AdvCircularProgress1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFormZlecenieWydruku::Timer1Timer);
}

// The parent must already have a QVBoxLayout, because the cast below is unchecked.
QCheckBox* TFormZlecenieWydruku::addConsent(QWidget* parent, const QString& name, const QString& html) {
    auto* row = new QHBoxLayout;
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    auto* caption = new QLabel(html, parent);
    caption->setObjectName(name + QStringLiteral("Caption"));
    caption->setBuddy(box);  // the box's own caption, which may hold links
    caption->setTextFormat(Qt::RichText);
    caption->setWordWrap(true);
    connect(caption, &QLabel::linkActivated, this, &TFormZlecenieWydruku::openLink);
    // Both boxes share this handler, which looks at the two of them each time.
    connect(box, &QCheckBox::toggled, this, &TFormZlecenieWydruku::HTMLCheckBoxZgoda1Click);
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(caption, 1);
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
    return box;
}

void TFormZlecenieWydruku::ShowForPdf(const QString& pdfPath, int lengthCm, const QString& sizeText,
                                      QWidget* parent) {
    // A new window is built for each call and lives until exec() returns. The prices are held
    // outside it, so a later window can use them again.
    TFormZlecenieWydruku form(parent);
    form.Prepare(pdfPath, lengthCm, sizeText);
    form.exec();
}

// Resets what an earlier order may have left: old amounts, disabled consents and the finished
// link. The flag set here makes the next showing run FormActivate.
void TFormZlecenieWydruku::Prepare(const QString& path, int length, const QString& sizeText) {
    activationPending_ = true;
    printLength_ = length;
    pdfPath_ = path;
    sizeText_ = sizeText;
    for (QLabel* label : {LabelSzerokosc, LabelKosztWydruku, LabelTuba, LabelKosztWysylki, LabelKosztCalosc})
        label->clear();
    HTMLCheckBoxZgoda1->setEnabled(true);
    HTMLCheckBoxZgoda2->setEnabled(true);
    HTMLabelLink->hide();
    HTMLabelLink->clear();
    HTMLabelInfo->show();
    ProgressBar1->hide();
}

void TFormZlecenieWydruku::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event can also come when a minimised window is restored; the flag stops that from
    // starting the whole sequence again.
    if (activationPending_)
        FormActivate();
}

void TFormZlecenieWydruku::FormActivate() {
    if (!activationPending_)
        return;
    // Centres the wheel in the area above the buttons. At 615 by 482 with a 50 high Panel1, this
    // gives x = 307 - 40 = 267 and y = 216 - 40 = 176.
    AdvCircularProgress1->move(width() / 2 - AdvCircularProgress1->width() / 2,
                               (height() - Panel1->height()) / 2 - AdvCircularProgress1->height() / 2);
    AdvCircularProgress1->show();
    AdvCircularProgress1->raise();
    ButtonZamowWydruk->setEnabled(false);
    HTMLCheckBoxZgoda1->setChecked(false);
    HTMLCheckBoxZgoda2->setChecked(false);
    // FormCloseQuery refuses to close while the wheel shows, so the button is disabled to match.
    ButtonZamknij->setEnabled(false);
    Panel2->hide();
    activationPending_ = false;
    // The request waits for its reply; the timer lets the window paint its
    // waiting wheel first.
    if (CurrentPrintOrderPrices().CennikText.isEmpty())
        Timer1->start();
    else
        Timer1Timer();
}

// Reached from the timer when prices must be fetched, or directly from FormActivate when they are
// already held.
void TFormZlecenieWydruku::Timer1Timer() {
    Timer1->stop();
    const bool lengthShown = sizeText_.isEmpty();
    LabelDlugosc->setVisible(lengthShown);
    LabelRozmiar->setVisible(!lengthShown);
    LabelSzerokosc->setText(lengthShown ? QString::number(printLength_) + SuffixCm : sizeText_);

    // A reference, so a fetched list stays available to showPrices and to later windows.
    PrintOrderPrices& prices = CurrentPrintOrderPrices();
    bool failed = false;
    if (prices.CennikText.isEmpty()) {
        // Starts from an empty record, so nothing left from an earlier attempt mixes with the new
        // prices.
        prices = PrintOrderPrices();
        failed = !FetchPriceList(prices);
    }
    // The wait is over either way: the message below comes over a window
    // that no longer waits and that "Zamknij" closes.
    AdvCircularProgress1->hide();
    ButtonZamknij->setEnabled(true);
    if (failed) {
        Msg::ShowError(PriceListFailureText());
        // Closing is left to the event loop, so this handler returns first. The wheel is already
        // hidden, which lets reject() through.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    Panel2->show();
    showPrices();
}

// Costs are worked out from the length even when the window shows a size text instead.
void TFormZlecenieWydruku::showPrices() {
    const PrintOrderPrices& prices = CurrentPrintOrderPrices();
    const QString pln = QStringLiteral(" PLN");
    LabelKosztWydruku->setText(FormatAmount(prices.PrintCost(printLength_), 2) + pln);
    LabelTuba->setText(FormatAmount(prices.Tuba, 2) + pln);
    LabelKosztWysylki->setText(FormatAmount(prices.Wysylka, 2) + pln);
    LabelKosztCalosc->setText(FormatAmount(prices.TotalCost(printLength_), 2) + pln);
}

void TFormZlecenieWydruku::HTMLCheckBoxZgoda1Click() {
    // During a transfer the order button must stay off, whatever the boxes say.
    if (uploading_)
        return;
    ButtonZamowWydruk->setEnabled(HTMLCheckBoxZgoda1->isChecked() && HTMLCheckBoxZgoda2->isChecked());
}

void TFormZlecenieWydruku::ButtonZamowWydrukClick() {
    // The second test also covers a direct call of this public method without both consents.
    if (uploading_ || !ButtonZamowWydruk->isEnabled())
        return;
    // One order at a time over one encrypted copy; the window cannot close
    // under a transfer that still reports to its bar.
    uploading_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonZamowWydruk, ButtonZamknij, HTMLCheckBoxZgoda1,
                                                       HTMLCheckBoxZgoda2})
        w->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const PrintOrderOutcome outcome = SendPrintOrder(pdfPath_, printLength_, ProgressBarReport(ProgressBar1));
    ProgressBar1->hide();
    // Must be cleared before HTMLCheckBoxZgoda1Click below, which would otherwise return early and
    // leave the order button disabled.
    uploading_ = false;
    ButtonZamknij->setEnabled(true);
    // After success the consents and the order button stay disabled, so this showing sends no
    // second order. The link is escaped so that a quote or ampersand in it cannot break the
    // markup.
    if (outcome.Accepted) {
        HTMLabelLink->setText(QStringLiteral("<p align=\"center\">Plik został zaszyfrowany i wysłany na serwer. "
                                             "<a href=\"%1\">Kliknij, aby złożyć zamówienie.</a></p>")
                                  .arg(outcome.Link.toHtmlEscaped()));
        HTMLabelLink->show();
        HTMLabelInfo->hide();
        return;
    }
    // The ticks were kept, so the handler call enables the order button again and the user can
    // retry at once.
    HTMLCheckBoxZgoda1->setEnabled(true);
    HTMLCheckBoxZgoda2->setEnabled(true);
    HTMLCheckBoxZgoda1Click();
    Msg::ShowError(outcome.Message);
}

void TFormZlecenieWydruku::ButtonZamknijClick() { reject(); }

void TFormZlecenieWydruku::PokazPlikPDF() { OpenForUser(pdfPath_); }

bool TFormZlecenieWydruku::FormCloseQuery() const { return AdvCircularProgress1->isHidden() && !uploading_; }

// Qt sends Esc and the title bar's close button through reject() as well, so this one test guards
// each of these ways out.
void TFormZlecenieWydruku::reject() {
    if (FormCloseQuery())
        QDialog::reject();
}

void TFormZlecenieWydruku::openLink(const QString& link) {
    // The order link comes from the server: only web addresses are opened.
    const QUrl url(link);
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        OpenForUser(link);
}

QString TFormZlecenieWydruku::FormatAmount(double value, int decimals) { return FormatNumber(value, decimals); }
