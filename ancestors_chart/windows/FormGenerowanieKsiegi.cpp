/*
 * Feeds a book's progress into a small window and keeps the program painting while the same thread
 * works. Control runs from Start through a series of Report calls to Finish, and working_ marks
 * that span: outside it Report does nothing, inside it closing is refused. Report alone decides
 * when the window appears, so a long step that sends no report does not bring it up. Two timers
 * steer it, one counting from Start for the delay, the other from the last round of events for the
 * pace.
 */
#include "ancestors_chart/windows/FormGenerowanieKsiegi.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"

// Compared with >=, so 0 shows the window on the first report.
int TFormGenerowanieKsiegi::ShowAfterMs = 500;

namespace {
// Events are let through this often: the windows repaint, the work hardly slows.
constexpr int kEventsEveryMs = 40;
}  // namespace

QString BookProgressStepText(const QString& step) {
    static const struct {
        const char* step;
        const char* key;
    } keys[] = {
        {"persons", "MSG_KSIEGA_POSTEP_OSOBY"},   {"texts", "MSG_KSIEGA_POSTEP_TEKSTY"},
        {"save", "MSG_KSIEGA_POSTEP_ZAPIS"},      {"title", "SEKCJA_STRONA_TYTULOWA"},
        {"introduction", "SEKCJA_INTRO"},         {"schema", "SEKCJA_SCHEMAT_GRAFICZNY"},
        {"list", "PDF_WYKAZ_OSOB"},               {"statistics", "SEKCJA_STATYSTYKA"},
        {"index", "SEKCJA_INDEX"},                {"extra", "SEKCJA_DODATKOWE_STRONY"},
        {"join", "MSG_KSIEGA_POSTEP_LACZENIE"},   {"place", "MSG_KSIEGA_POSTEP_ZAPIS_NA_DYSK"},
        {"finish", "MSG_KSIEGA_POSTEP_KONCZENIE"}, {"open", "MSG_KSIEGA_POSTEP_OTWIERANIE"},
    };
    // This title differs by product, so its key is put together here and cannot sit in the fixed
    // table.
    if (step == QLatin1String("narrative"))
        return GetText(QStringLiteral("SEKCJA_SCHEMAT_NARRACYJNY_") + ProductCode);
    for (const auto& k : keys)
        if (step == QLatin1String(k.step))
            return GetText(QLatin1String(k.key));
    // A step with no entry shows under its raw name, so a new one needs a row above to be
    // translated.
    return step;
}

TFormGenerowanieKsiegi::TFormGenerowanieKsiegi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormGenerowanieKsiegi"));
    setWindowTitle(QStringLiteral("Generowanie księgi"));
    // show() returns at once and lets the work go on; the modality is what still shuts the other
    // windows out.
    setWindowModality(Qt::ApplicationModal);
    // Nothing to close it with: it goes when the book is made.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    LabelInfo = new QLabel(QStringLiteral("Trwa tworzenie księgi. Proszę czekać..."), this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelEtap = new QLabel(this);
    LabelEtap->setObjectName(QStringLiteral("LabelEtap"));
    MarkAsDataText(LabelEtap);
    QFont bold = LabelEtap->font();
    bold.setBold(true);
    LabelEtap->setFont(bold);
    LabelStrony = new QLabel(this);
    LabelStrony->setObjectName(QStringLiteral("LabelStrony"));
    MarkAsDataText(LabelStrony);
    ProgressBarZapis = new QProgressBar(this);
    ProgressBarZapis->setObjectName(QStringLiteral("ProgressBarZapis"));
    ProgressBarZapis->setTextVisible(false);
    layout->addWidget(LabelInfo);
    layout->addWidget(LabelEtap);
    layout->addWidget(LabelStrony);
    layout->addWidget(ProgressBarZapis);
    setMinimumWidth(380);
}

void TFormGenerowanieKsiegi::Start() {
    working_ = true;
    step_.clear();
    clock_.start();
    // An invalid timer lets the first report through even if its step is empty like the cleared
    // step_.
    pumped_.invalidate();
}

void TFormGenerowanieKsiegi::Report(const BookProgress& progress) {
    // A new step shows at once; pages at most every few hundredths of a second.
    const bool newStep = progress.Step != step_;
    // A skipped report is dropped, not queued: of the same step at 10, 39 and 40 ms after the last
    // round only the third gets through, with its own page count.
    if (!working_ || (!newStep && pumped_.isValid() && pumped_.elapsed() < kEventsEveryMs))
        return;
    step_ = progress.Step;
    if (!isVisible() && clock_.elapsed() >= ShowAfterMs) {
        // Filled before show(), so the first painting already has the step and pages.
        showProgress(progress);
        show();
        raise();
    }
    if (isVisible())
        showProgress(progress);
    // Until the window shows, what the user does waits for the book's end;
    // once it shows, the other windows take nothing.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Restarted after the events are handled, so their own time does not count towards the pause.
    pumped_.start();
}

void TFormGenerowanieKsiegi::showProgress(const BookProgress& progress) {
    LabelEtap->setText(BookProgressStepText(progress.Step));
    if (progress.Total > 0) {
        LabelStrony->setText(LangManager().FormatText(QStringLiteral("MSG_KSIEGA_POSTEP_ZAPIS_STRONY"), progress.Pages,
                                                      progress.Total));
        ProgressBarZapis->setRange(0, progress.Total);
        ProgressBarZapis->setValue(progress.Pages);
    } else {
        LabelStrony->setText(LangManager().FormatText(QStringLiteral("MSG_KSIEGA_POSTEP_STRONY"), progress.Pages));
        ProgressBarZapis->setRange(0, 0);  // busy: the pages to come are not known
    }
}

void TFormGenerowanieKsiegi::Finish() {
    working_ = false;
    hide();
}

void TFormGenerowanieKsiegi::closeEvent(QCloseEvent* event) {
    if (working_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFormGenerowanieKsiegi::reject() {
    // Escape waits for the book like the close box.
    if (!working_)
        QDialog::reject();
}
