// The book wizard's copying between its controls and the project, and the
// handlers that show, hide and enable controls by what others hold.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "ancestors_chart/windows/BackgroundEditor.h"
#include "ancestors_chart/windows/BookWizardWidgets.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "core/Globals.h"
#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "core/Utils.h"
#include "projects/windows/ColourPanel.h"
#include "projects/windows/FormIMG.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VK_Baza.h"

namespace {
// Carries the book wizard's settings both ways between its widgets and the current project, and
// keeps dependent widgets shown, hidden or enabled to match. ProjectToControls fills the widgets
// group by group and then runs the visibility handlers itself, so the window agrees with the
// loaded values; ControlsToProject takes the same groups back. Fields that need more than the
// shared Bindings have their own loading and storing code, and both directions must agree on how a
// value is encoded. The visibility handlers do nothing until constructed_ is set, and several of
// them also set Modified.
constexpr int kNarrativeLimitDefault = 4;
}  // namespace

// --- Project into controls -------------------------------------------------------------------

void TFormSzablonWybor::ProjectToControls(bool withDataSource) {
    const GF_WachlarzProjekt& project = Projekt();
    // With false the file, the probant and the book type stay as the window holds them, and just
    // the look and content settings are reloaded from the project.
    if (withDataSource)
        dataSourceToControls();
    CheckBoxPageDanePokazInfoORozwodach->setChecked(project.PageDanePokazInfoORozwodach);
    Bindings.ToControls(project);
    for (int i = 0; i < 10; ++i)
        SchemaColours[size_t(i)]->SetColour(project.PageSchematGraficznyKolory[i]);
    PageBackground->ToControls(project.Tlo);
    narrativeLimitToControls();
    attributesToControls();
    FillExtraPagesList();
    // Must stay last: the handlers read the widgets filled above. Once constructed_ is set they
    // also set Modified, so a caller that wants a fresh load to count as unmodified has to reset
    // the flag afterwards.
    runVisibilityHandlers();
}

// Values that a combo box cannot show become index -1, no selection, instead of a wrong item. The
// book type is the exception: whatever is not 1 is shown as item 0.
void TFormSzablonWybor::dataSourceToControls() {
    const GF_WachlarzProjekt& project = Projekt();
    AdvEditPlikVK->setText(project.VKGEDCOMFileName);
    LabelDaneOrg->setText(project.ProbantOriginalTxt);
    ProbantId = project.ProbantID;
    ProbantXref = project.GEDCOM_ID;
    AdvEditProbant->setText(probantTextShown(project.ProbantText));
    // A name longer than the box would otherwise show its end; the cursor at 0 brings its
    // beginning into view.
    AdvEditProbant->setCursorPosition(0);
    // An id of -1 means that no probant is chosen, so there is nothing to remove.
    AdvGlowButtonUsun->setVisible(ProbantId != -1);
    DanePrzodkowTypKsiegi->setCurrentIndex(project.DanePrzodkowTypKsiegi == 1 ? 1 : 0);
    DanePrzodkowPustaKsiegaProbant->setText(project.DanePrzodkowPustaKsiegaProbant);
    EmptyBookNameOnEnter = project.DanePrzodkowPustaKsiegaProbant;
    const int sex = project.DanePrzodkowPustaKsiegaProbantPlec;
    DanePrzodkowPustaKsiegaProbantPlec->setCurrentIndex(sex == 0 || sex == 1 ? sex : -1);
    // The combo box lists generation counts starting at EmptyBookFirstGeneration, so the index is
    // the distance from it. Storing with no selection writes EmptyBookFirstGeneration - 1, which
    // comes back here as -1 and again selects nothing.
    const int generations = project.DanePrzodkowPustaKsiegaGenerationNum - EmptyBookFirstGeneration;
    DanePrzodkowPustaKsiegaGenerationNum->setCurrentIndex(
        generations >= 0 && generations < DanePrzodkowPustaKsiegaGenerationNum->count() ? generations : -1);
    AdvOfficeCheckBoxAddRodzenstwo->setChecked(project.ProbantAddRodzenstwo);
    AdvOfficeCheckBoxKsiegaMalzenska->setChecked(project.ProbanKsiegaMalzenska);
    DanePrzodkowAddOneGeneration->setChecked(project.DanePrzodkowAddOneGeneration != 0);
    DanePrzodkowWyrownajPokolenia->setChecked(project.DanePrzodkowWyrownajPokolenia);
    // Zero stands for the first item of the list. Other numbers are put in as text and leave the
    // current index alone, which is why dataSourceFromControls reads the text and not the index.
    if (project.DanePrzodkowMaxGeneration == 0) {
        DanePrzodkowMaxGeneration->setCurrentIndex(0);
        DanePrzodkowMaxGeneration->setEditText(DanePrzodkowMaxGeneration->itemText(0));
    } else {
        DanePrzodkowMaxGeneration->setEditText(QString::number(project.DanePrzodkowMaxGeneration));
    }
}

// A single number in the project holds both the tick and the count: below 1 means no limit. A
// stored 7 gives a ticked box and "7"; a stored 0 gives an unticked box and the default "4", ready
// for when the user ticks it.
void TFormSzablonWybor::narrativeLimitToControls() {
    const int limit = Projekt().PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok;
    PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->setChecked(limit >= 1);
    PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setEditText(
        QString::number(limit >= 1 ? limit : kNarrativeLimitDefault));
}

void TFormSzablonWybor::attributesToControls() {
    const GF_WachlarzProjekt& project = Projekt();
    // A separator missing from the list falls back to item 4, and a start and end text missing
    // from its list to item 0.
    AdvComboBoxVKAtrSeperator->setCurrentIndex(FindComboIndex(AdvComboBoxVKAtrSeperator, project.VKAtrSeperator, false, 4));
    AdvComboBoxVKAtrStartEnd->setCurrentIndex(FindComboIndex(AdvComboBoxVKAtrStartEnd, project.VKAtrStartEnd, false, 0));
    VKAtrNameBold->setChecked(project.VKAtrNameBold);
    for (size_t n = 0; n < AtrCombo.size(); ++n) {
        // The project may hold fewer lines than the window has rows. The remaining rows get a
        // default line, which also wipes what an earlier project left in them.
        const GF_VKAtr line = n < project.VKAtr.size() ? project.VKAtr[n] : GF_VKAtr{};
        // The lookup with true fills the attribute combo box first; setting an index in a list
        // still empty would select nothing.
        AtrCombo[n]->setCurrentIndex(FindComboIndex(AtrCombo[n], line.Nazwa, true, -1));
        AtrEtykieta[n]->setText(line.Etykieta);
        AtrDotyczy[n]->setCurrentIndex(line.Dotyczy >= 0 && line.Dotyczy <= 2 ? line.Dotyczy : -1);
        AtrNewLine[n]->setChecked(line.NewLine);
        // The toggle shows its state through its caption, so the caption has to be set together
        // with the checked state.
        AtrNewLine[n]->setText(line.NewLine ? QStringLiteral("✔") : QString());
    }
}

// Called by hand because setting a widget to the value it already has sends no change signal, so a
// handler relying on signals alone could be skipped. The handlers depend on widgets of several
// groups, for instance the cover text on the book type, so all groups must be loaded before this.
void TFormSzablonWybor::runVisibilityHandlers() {
    DanePrzodkowMaxGenerationChange();
    HeaderLineStyleChange();
    PageTitleIMGTypeChange();
    PageBackground->AdvComboTloTypeChange();
    ShadowBoxClick();
    PageCoverInfoAutoClick();
    SwitchBoxClick();
    NarrativePhotoControls();
    PhotoTypeChange();
    StatShowClick();
    DanePrzodkowTypKsiegiChange();
    UpdateAttributeControls();
    AnyChange();
}

// --- Controls into the project -----------------------------------------------------------------

void TFormSzablonWybor::ControlsToProject() {
    // Writes to the project at once and checks nothing that could stop it. Two values are adjusted
    // on the way: the photo generation limit and the siblings flag of an empty book.
    GF_WachlarzProjekt& project = Projekt();
    dataSourceFromControls();
    PageBackground->ToProject(project.Tlo);
    Bindings.FromControls(project);
    for (int i = 0; i < 10; ++i)
        project.PageSchematGraficznyKolory[i] = SchemaColours[size_t(i)]->Colour();
    narrativeLimitFromControls();
    attributesFromControls();
    extraPagesFromControls();
}

// Counterpart of dataSourceToControls. The probant's id and reference come from the members
// ProbantId and ProbantXref, since the edit box holds just the text for display.
void TFormSzablonWybor::dataSourceFromControls() {
    GF_WachlarzProjekt& project = Projekt();
    project.VKGEDCOMFileName = AdvEditPlikVK->text();
    project.ProbantText = probantTextStored();
    project.ProbantOriginalTxt = LabelDaneOrg->text();
    project.ProbantID = ProbantId;
    project.GEDCOM_ID = ProbantXref;
    // Stored before the siblings flag, which reads the type back from the project further down; in
    // the other order it would follow the previous type.
    project.DanePrzodkowTypKsiegi = DanePrzodkowTypKsiegi->currentIndex();
    project.DanePrzodkowPustaKsiegaProbant = DanePrzodkowPustaKsiegaProbant->text();
    project.DanePrzodkowPustaKsiegaProbantPlec = DanePrzodkowPustaKsiegaProbantPlec->currentIndex();
    const int generations = DanePrzodkowPustaKsiegaGenerationNum->currentIndex();
    project.DanePrzodkowPustaKsiegaGenerationNum = generations + EmptyBookFirstGeneration;
    project.ProbanKsiegaMalzenska = AdvOfficeCheckBoxKsiegaMalzenska->isChecked();
    project.DanePrzodkowAddOneGeneration = DanePrzodkowAddOneGeneration->isChecked() ? 1 : 0;
    project.DanePrzodkowWyrownajPokolenia = DanePrzodkowWyrownajPokolenia->isChecked();
    project.DanePrzodkowMaxGeneration =
        StrToIntBounded(DanePrzodkowMaxGeneration->currentText(), 0, false, false, 0, 0);
    // An empty book is made of the probant's ancestors alone.
    project.ProbantAddRodzenstwo =
        project.DanePrzodkowTypKsiegi != 1 && AdvOfficeCheckBoxAddRodzenstwo->isChecked();
    project.PageDanePokazInfoORozwodach = CheckBoxPageDanePokazInfoORozwodach->isChecked();
}

// Unticked is stored as 0, which narrativeLimitToControls reads as no limit. The typed number is
// left in the box, so ticking again within this session brings it back.
void TFormSzablonWybor::narrativeLimitFromControls() {
    GF_WachlarzProjekt& project = Projekt();
    QComboBox* count = PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok;
    if (!PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->isChecked()) {
        project.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = 0;
        return;
    }
    // A ticked limit has to be at least 1, or the next load would show it as switched off; 1 and
    // 100 are therefore given as the bounds.
    const int value = StrToIntBounded(count->currentText(), kNarrativeLimitDefault, true, true, 1, 100);
    project.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = value;
    // The number goes back into the box, so the user sees what was stored and not what was typed.
    count->setEditText(QString::number(value));
}

// The list of lines grows to the number of rows but does not shrink; lines beyond the window's
// rows stay in the project untouched.
void TFormSzablonWybor::attributesFromControls() {
    GF_WachlarzProjekt& project = Projekt();
    project.VKAtrSeperator = GetComboValueText(AdvComboBoxVKAtrSeperator, false);
    project.VKAtrStartEnd = GetComboValueText(AdvComboBoxVKAtrStartEnd, false);
    project.VKAtrNameBold = VKAtrNameBold->isChecked();
    if (project.VKAtr.size() < AtrCombo.size())
        project.VKAtr.resize(AtrCombo.size());
    for (size_t n = 0; n < AtrCombo.size(); ++n) {
        GF_VKAtr& line = project.VKAtr[n];
        line.Nazwa = GetComboValueText(AtrCombo[n], true);
        line.Etykieta = AtrEtykieta[n]->text();
        line.Dotyczy = AtrDotyczy[n]->currentIndex();
        line.NewLine = AtrNewLine[n]->isChecked();
    }
}

// The two lists run in parallel: entry n of the names belongs to entry n of the files, and the
// stored number equals the length of both. They are rebuilt from the tree, so its row order
// becomes the order in the project.
void TFormSzablonWybor::extraPagesFromControls() {
    GF_WachlarzProjekt& project = Projekt();
    project.PageDodatkoweStronyPlikiNameItem.clear();
    project.PageDodatkoweStronyPlikiFilesItem.clear();
    for (int row = 0; row < ListViewPliki->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = ListViewPliki->topLevelItem(row);
        project.PageDodatkoweStronyPlikiNameItem.append(item->text(0));
        project.PageDodatkoweStronyPlikiFilesItem.append(item->text(1));
    }
    project.PageDodatkoweStronyPlikiNum = ListViewPliki->topLevelItemCount();
}

// With useList the value is the entry of NazwyAtrybutow at the combo box's index, not the caption
// shown, so the box must list the attributes in the model's order. No selection, or an index past
// the list, gives an empty string.
QString TFormSzablonWybor::GetComboValueText(QComboBox* combo, bool useList) const {
    const int index = combo->currentIndex();
    if (index < 0)
        return QString();
    if (useList)
        return GenealogyModel().NazwyAtrybutow.value(index);
    return combo->currentText();
}

// Reverse of GetComboValueText. It ignores case and takes the first match; def is returned when
// nothing matches. With useList the position in the model's list serves as the combo box's index,
// which again relies on equal order.
int TFormSzablonWybor::FindComboIndex(QComboBox* combo, const QString& value, bool useList, int def) {
    if (useList) {
        if (auto* attributes = qobject_cast<TAttributeCombo*>(combo))
            attributes->FillOnce();
        const QStringList& names = GenealogyModel().NazwyAtrybutow;
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).compare(value, Qt::CaseInsensitive) == 0)
                return i;
        return def;
    }
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return def;
}

// --- Visibility handlers ----------------------------------------------------------------------

void TFormSzablonWybor::AnyChange() {
    // Signals that arrive while the window is still being built must neither mark it as modified
    // nor reach widgets that do not exist yet.
    if (!constructed_)
        return;
    Modified = true;
    NarrativePhotoControls();
    UpdateNewLineToggles();
}

// A section's panel is visible when its box is ticked and the book type has that section. Sections
// 7 to 9 are hidden for an empty book, but their boxes stay ticked, so going back to the other
// type shows them again.
void TFormSzablonWybor::SwitchBoxClick() {
    if (!constructed_)
        return;
    const bool emptyBook = DanePrzodkowTypKsiegi->currentIndex() == 1;
    for (int section = 0; section < int(SwitchBoxes.size()); ++section) {
        QCheckBox* box = SwitchBoxes[size_t(section)];
        // A section without a switch has no box here, and the visibility of its panel is left
        // alone.
        if (!box)
            continue;
        const bool lacking = emptyBook && section >= 7 && section <= 9;
        SwitchPanels[size_t(section)]->setVisible(box->isChecked() && !lacking);
    }
    // Section 5 shows the edition's schema panel.
    AdvPanelPanelSchematPrzodki->setVisible(IsEditionUQ());
    AdvPanelPanelSchematPotomki->setVisible(!IsEditionUQ());
    Modified = true;
    // Comes after the loop, when the ticks and panels have their final state.
    BuildSectionList();
}

// This box and WydrukDwukartkowy exclude each other: ticking one clears and disables the other,
// and unticking it enables the other again. WydrukDwukartkowyClick is the mirror image, so the two
// should change together.
void TFormSzablonWybor::WydrukDwustronnyClick() {
    const bool on = WydrukDwustronny->isChecked();
    if (on)
        WydrukDwukartkowy->setChecked(false);
    WydrukDwukartkowy->setEnabled(!on);
    AnyChange();
}

void TFormSzablonWybor::WydrukDwukartkowyClick() {
    const bool on = WydrukDwukartkowy->isChecked();
    if (on)
        WydrukDwustronny->setChecked(false);
    WydrukDwustronny->setEnabled(!on);
    AnyChange();
}

// The controls form a chain. The frame box and the limit need the reserved room, the number needs
// room and a ticked limit, and the avatar box needs photos, room and the frame box. The limit
// follows the room box alone, even with photos at item 0.
void TFormSzablonWybor::NarrativePhotoControls() {
    if (!constructed_)
        return;
    const bool photos = CheckBoxPageSchematNarracyjnyPokazZdjecia->currentIndex() > 0;
    const bool room = PageSchematNarracyjnyPokazZdjeciaAlways->isChecked();
    AdvGroupBoxDaneZdjecia->setVisible(photos);
    PageSchematNarracyjnyPokazZdjeciaPokazRamke->setVisible(room);
    PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->setVisible(room);
    const bool count = room && PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->isChecked();
    PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setVisible(count);
    // The caption beside the number depends on the edition, as the limit counts the first
    // generations in one and the last in the other.
    LabelPokoleniaPierwsze->setVisible(count && IsEditionUQ());
    LabelPokoleniaOstatnie->setVisible(count && IsEditionQJ());
    PageSchematNarracyjnyPokazZdjeciaShowAvatar->setVisible(
        photos && room && PageSchematNarracyjnyPokazZdjeciaPokazRamke->isChecked());
}

void TFormSzablonWybor::PhotoTypeChange() {
    if (!constructed_)
        return;
    PageSchematGraficznyZdjeciaPokazAvatarPlci->setVisible(PageSchematGraficznyZdjecia->currentIndex() > 0);
    const bool listPhotos = PageWykazOsobZdjeciaType->currentIndex() > 0;
    PageWykazOsobZdjeciaTypeShowAvatar->setVisible(listPhotos);
    PageWykazOsobShowFamilyPicture->setVisible(listPhotos);
}

// Colours 2 and 3 belong to the women's shadow, 7 and 8 to the men's. Hiding a panel does not drop
// its colour: ControlsToProject stores all ten.
void TFormSzablonWybor::ShadowBoxClick() {
    if (!constructed_)
        return;
    const bool women = PageSchematGraficznyKoloryShowShadowK->isChecked();
    const bool men = PageSchematGraficznyKoloryShowShadowM->isChecked();
    SchemaColours[2]->setVisible(women);
    SchemaColours[3]->setVisible(women);
    SchemaColours[7]->setVisible(men);
    SchemaColours[8]->setVisible(men);
}

// Styles 0 and 1 take a colour, styles from 2 up show a picture, and no selection (-1) shows
// neither. If FormIMG or the picture is missing, the picture label is left empty.
void TFormSzablonWybor::HeaderLineStyleChange() {
    if (!constructed_)
        return;
    const int style = HeaderLineStyle->currentIndex();
    HeaderLineColor->setVisible(style == 0 || style == 1);
    const QString name = TFormIMG::LinePictureName(style);
    const QImage picture = FormIMG && !name.isEmpty() ? FormIMG->Picture(name) : QImage();
    ImageHeaderLine->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    ImageHeaderLine->setVisible(style >= 2);
}

// Themes 1 to 7 are supplied ornaments, 8 is the user's own file, and anything else has no
// picture. Height and spacing apply to 1 to 8, the file name to 8 alone.
void TFormSzablonWybor::PageTitleIMGTypeChange() {
    if (!constructed_)
        return;
    const int theme = PageTitleIMGType->currentIndex();
    PageTitleIMGFile->setEnabled(theme == 8);
    AdvEditZdjecieWysokosc->setEnabled(theme >= 1 && theme <= 8);
    AdvEditZdjecieOdstep->setEnabled(theme >= 1 && theme <= 8);
    QImage picture;
    if (theme >= 1 && theme <= 7 && FormIMG)
        picture = FormIMG->Picture(TFormIMG::OrnamentPictureName(theme));
    else if (theme == 8)
        picture = ReadPictureFile(PageTitleIMGFile->text(), false);
    if (picture.isNull())
        ImageOrnament->clear();
    else
        ImageOrnament->setPixmap(QPixmap::fromImage(
            picture.scaled(260, ImageOrnament->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFormSzablonWybor::StatShowClick() {
    if (!constructed_)
        return;
    for (size_t n = 0; n < StatShow.size(); ++n)
        StatTitle[n]->setEnabled(StatShow[n]->isChecked());
    AnyChange();
}

// An empty book's cover text can be edited even with the automatic text ticked. The button that
// inserts an introduction needs both: not an empty book, and no automatic text.
void TFormSzablonWybor::PageCoverInfoAutoClick() {
    if (!constructed_)
        return;
    const bool emptyBook = DanePrzodkowTypKsiegi->currentIndex() == 1;
    const bool generated = PageCoverInfoAuto->isChecked();
    ButtonWstawTrascWprowadzenia->setVisible(!emptyBook && !generated);
    const bool editable = emptyBook || !generated;
    PageCoverInfo->setEnabled(editable);
    if (LabelPageCoverInfo)
        LabelPageCoverInfo->setEnabled(editable);
}

// --- Page size and background -----------------------------------------------------------------

void TFormSzablonWybor::PaperSizeClick(QAction* item) {
    // A tag above 1 holds the size as four digits, height first and then width: 3020 gives 30 high
    // and 20 wide. Other items are recognised by their exact caption, so renaming or translating
    // one makes the click do nothing.
    const int tag = item->property("Tag").toInt();
    const QString caption = item->text();
    double width = 0, height = 0;
    if (tag > 1) {
        const QString digits = QString::number(tag);
        width = digits.mid(2, 2).toInt();
        height = digits.left(2).toInt();
    } else if (caption == QLatin1String("A4")) {
        width = 21.0, height = 29.7;
    } else if (caption == QLatin1String("A3")) {
        width = 29.7, height = 42.0;
    } else if (caption == QLatin1String("A2")) {
        width = 42.0, height = 59.4;
    } else if (caption == QLatin1String("A1")) {
        width = 59.4, height = 84.1;
    } else if (caption == QLatin1String("Letter")) {
        width = 21.59, height = 27.94;
    } else {
        return;
    }
    // Written as every centimetre edit shows its value.
    AdvEditProjektSzerokosc->setText(CmToText(width));
    AdvEditProjektWysokosc->setText(CmToText(height));
    AnyChange();
}

void TFormSzablonWybor::UpdateBackgroundPreview() { PageBackground->UpdateBackgroundPreview(); }

// --- Fonts, colours, numbers --------------------------------------------------------------------

void TFormSzablonWybor::ColourPanelChosen(TColourPanel*) { Modified = true; }

