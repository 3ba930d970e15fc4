/*
 * Shows a modal offer to fetch the Graphviz package and runs the installation when the user
 * agrees. The constructor builds the window around a text template, and SetPackage then supplies
 * the addresses and puts the folder into the text, so it has to be called before the download
 * button is of use. The button closes the dialog only after a successful installation. The window
 * height is measured again whenever the text changes.
 */
#include "relatives_tree/windows/FormAskForDownloadGraphiviz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/OpenForUser.h"
#include "platform/MessageService.h"
#include "relatives_tree/GraphvizPackage.h"

namespace {

// The address is both the link target and the visible text. Passing both values to one arg() call
// fills the markers in a single pass, so a percent sign inside an address is not taken for another
// marker.
QString infoLink(const QString& caption, const QString& url) {
    return QStringLiteral("<li style=\"margin-left:10px\">%1<a href=\"%2\">%2</a></li>").arg(caption, url);
}

}  // namespace

QString TFormAskForDownloadGraphiviz::HtmlTemplate() {
    QString html = QStringLiteral(
        "<B>Pakiet oprogramowania Graphviz</B><BR><BR>Do prawidłowego działania programu wymagane jest pobranie "
        "na dysk twardy komputera pakietu oprogramowania GraphViz (około 50 MB) opartego na darmowej licencji CPL "
        "i służącego do wizualizacji grafów.<br><br>Oprogramowanie nie wymaga instalacji i zostanie pobrane do "
        "folderu: #FOLDER#<BR><BR>");
#ifdef Q_OS_LINUX
    // The package offered for download is built for Windows; on Linux the
    // system's own package is the one that runs.
    html += QStringLiteral(
        "<B>Linux:</B> w tym systemie program Graphviz pochodzi z pakietu <B>graphviz</B> dystrybucji Debian. "
        "Zainstaluj go poleceniem <B>sudo apt install graphviz</B> i uruchom program ponownie. Przycisk "
        "<B>Pobierz</B> pobiera pakiet spod adresu podanego w konfiguracji programu; zadziała tylko wtedy, "
        "gdy zawiera on program <B>dot</B> dla tego systemu.<BR><BR>");
#endif
    html += QStringLiteral("Więcej informacji o: <ul>") +
            infoLink(QStringLiteral("programie Graphviz "), QStringLiteral("https://graphviz.org/")) +
            infoLink(QStringLiteral("licencji Graphviz "), QStringLiteral("https://graphviz.org/license/")) +
            infoLink(QStringLiteral("wykorzystaniu Graphviz "), QStringLiteral("https://graphviz.org/resources/")) +
            QStringLiteral("</ul>");
    return html;
}

TFormAskForDownloadGraphiviz::TFormAskForDownloadGraphiviz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAskForDownloadGraphiviz"));
    setWindowTitle(QStringLiteral("Pobieranie pakietu oprogramowania Graphviz"));
    auto* layout = new QVBoxLayout(this);

    HTMLabel1 = new QLabel(HtmlTemplate(), this);
    HTMLabel1->setObjectName(QStringLiteral("HTMLabel1"));
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setWordWrap(true);
    HTMLabel1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // QLabel emits linkActivated only while it does not open external links itself, which is its
    // default.
    connect(HTMLabel1, &QLabel::linkActivated, this, [](const QString& link) { OpenForUser(link); });
    layout->addWidget(HTMLabel1, 1);

    // This label and the next stay hidden and are in no layout. They only carry the texts that
    // Button3Click shows in message boxes.
    LabelPakietZostalPobrany = new QLabel(QStringLiteral("Pakiet został pobrany"), this);
    LabelPakietZostalPobrany->setObjectName(QStringLiteral("LabelPakietZostalPobrany"));
    LabelPakietZostalPobrany->hide();
    LabelBladPodczasPobieraniaPakietu =
        new QLabel(QStringLiteral("Wystąpił błąd podczas pobierania pakietu Graphviz. Spróbuj ponownie."), this);
    LabelBladPodczasPobieraniaPakietu->setObjectName(QStringLiteral("LabelBladPodczasPobieraniaPakietu"));
    LabelBladPodczasPobieraniaPakietu->hide();

    auto* panel = new QWidget(this);
    panel->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    Button3 = new QPushButton(QStringLiteral("Pobierz"), panel);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then start
    // the download or cancel.
    Button3->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &TFormAskForDownloadGraphiviz::Button3Click);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    layout->addWidget(panel);
    // Comes last because it measures the finished layout.
    fitHeight();
}

void TFormAskForDownloadGraphiviz::fitHeight() {
    // 774 × 310 holds the text; a longer folder name or the Linux note may
    // need more height, never a cut-off link.
    constexpr int kWidth = 774;
    // A layout that needs 340 at this width gives 774 × 340, and one that needs 280 stays at 310.
    setFixedSize(kWidth, std::max(310, layout()->totalHeightForWidth(kWidth)));
}

void TFormAskForDownloadGraphiviz::SetPackage(const QString& packageUrl, const QString& targetFolder,
                                              const QString& dotPath) {
    PackageUrl = packageUrl;
    TargetFolder = targetFolder;
    DotPath = dotPath;
    // Starts from the template again, since the placeholder is gone from the label after the first
    // call. The folder is escaped because the label reads rich text, where a "&" or "<" in a name
    // would count as markup.
    HTMLabel1->setText(HtmlTemplate().replace(QStringLiteral("#FOLDER#"), targetFolder.toHtmlEscaped()));
    fitHeight();
}

void TFormAskForDownloadGraphiviz::Button3Click() {
    // The call runs inside the click handler, so the dialog's next step waits for its result.
    if (InstallGraphvizPackage(PackageUrl, TargetFolder, DotPath)) {
        Msg::ShowMessage(LabelPakietZostalPobrany->text());
        accept();
        return;
    }
    Msg::ShowError(LabelBladPodczasPobieraniaPakietu->text());
}

void TFormAskForDownloadGraphiviz::ShowForMissingDot(const QString& packageUrl, const QString& targetFolder) {
    TFormAskForDownloadGraphiviz dialog;
    dialog.SetPackage(packageUrl, targetFolder, GraphvizDotPath);
    // The result is not passed on, so the caller has to look for `dot` itself to learn whether the
    // package was installed.
    dialog.exec();
}
