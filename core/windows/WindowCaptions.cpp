/*
 * Walks a live window's object tree and turns the texts it shows into keyed captions for the
 * language table. Both listing functions run the same Lister: Window adds the title, children
 * descends recursively, widgetCaptions picks the text by widget type, and add filters it and puts
 * it in Captions or Unkeyed. Marks made with MarkAsDataText must be set before the walk, because
 * add reads them on the way. CaptionTableValue and CaptionSectionProblem then put a caption in the
 * table's form and compare it with the stored Polish text.
 */
#include "core/windows/WindowCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <algorithm>

#include "core/LangManager.h"

namespace {

// A dynamic property kept on the object itself, so a mark needs no separate list and goes away
// with its object.
const char* const kDataTextProperty = "relavoDataText";

QString withPlainBreaks(QString text) {
    // The pair goes first: if lone "\r" were replaced before it, "a\r\nb" would end up with two
    // line breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');
    return text;
}

bool isRichLabel(const QLabel& label) {
    // AutoText leaves the choice to Qt's guess from the text, so the same guess is made here;
    // plain and Markdown labels count as not rich.
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// A word with an alternative ending after a slash ("Współmałżonek/a",
// "Autor/ka"): a caption, not a path.
bool hasAlternativeEnding(const QString& word) {
    // In "Autor/ka" the slash is at 5 and "ka" is two lower-case letters, so it passes; "TCP/IP"
    // fails on its capitals and "a/b/c" on its second slash.
    const qsizetype slash = word.lastIndexOf('/');
    if (slash <= 0 || word.count('/') != 1 || word.contains('.') || !word.at(slash - 1).isLetter())
        return false;
    const QString ending = word.mid(slash + 1);
    return !ending.isEmpty() && ending.size() <= 3 &&
           std::all_of(ending.begin(), ending.end(), [](QChar c) { return c.isLower(); });
}

// A caption has a word in it: numbers, marks, file paths and addresses are
// the same in every language.
bool isCaptionText(const QString& text, bool rich) {
    // Rich text is judged by what is visible, so the letters of the tags do not count: "<b>12</b>"
    // shows 12 and is no caption.
    const QString shown = (rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).trimmed();
    if (!std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    // The path test is for text without any space: "Tak / Nie" stays a caption, "C:\dane" does
    // not.
    const bool oneWord = std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isSpace(); });
    if (oneWord && (shown.contains('\\') || (shown.contains('/') && !hasAlternativeEnding(shown))))
        return false;
    return true;
}

// The form layout row field that a label stands before, if any.
QWidget* formLayoutField(const QLabel& label, QLayout* layout) {
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        // The row comes back as -1 when the label is not in this form. The const_cast only suits
        // Qt's signature; the label is not changed.
        form->getWidgetPosition(const_cast<QLabel*>(&label), &row, &role);
        if (row >= 0 && role == QFormLayout::LabelRole)
            if (QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole))
                return field->widget();
    }
    // Goes depth first through nested layouts and takes the first match; for an item that is no
    // layout the null pointer ends the call at once.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* field = formLayoutField(label, layout->itemAt(i)->layout()))
            return field;
    return nullptr;
}

// Meant for one window: both lists only grow, and form_ begins every key.
class Lister {
public:
    explicit Lister(const QString& formName) : form_(formName) {}

    void Window(const QWidget& window) {
        add(window.windowTitle(), false, nullptr, QString(), QStringLiteral("Caption"), window);
        children(window);
    }

    std::vector<WindowCaption> Captions;
    QStringList Unkeyed;

private:
    // `owner` names the key; without a name the caption is unkeyed and
    // described by `what`.
    void add(const QString& text, bool rich, const QObject* owner, const QString& what, const QString& property,
             const QObject& source) {
        // The mark is looked up on the source of the text, not on the owner that names the key. A
        // marked field therefore keeps the caption of its label, and a marked label is skipped
        // though its field is not.
        if (source.property(kDataTextProperty).toBool() || !isCaptionText(text, rich))
            return;
        if (!owner) {  // the window itself
            Captions.push_back({form_ + '_' + property, withPlainBreaks(text)});
            return;
        }
        if (owner->objectName().isEmpty()) {
            Unkeyed << what + " '" + withPlainBreaks(text) + "'";
            return;
        }
        Captions.push_back({form_ + '_' + owner->objectName() + '_' + property, withPlainBreaks(text)});
    }

    void children(const QObject& parent) {
        // Follows object parentage, so an action is listed under the object that owns it, once,
        // however many menus show it.
        for (const QObject* child : parent.children()) {
            if (const auto* action = qobject_cast<const QAction*>(child)) {
                // Qt gives names beginning with "_q_" to actions it makes itself, such as the
                // clear button of a line edit.
                if (!action->isSeparator() && !action->objectName().startsWith(QLatin1String("_q_")))
                    add(action->text(), false, action, QStringLiteral("QAction"), QStringLiteral("Caption"), *action);
                continue;
            }
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget)
                continue;
            // A window of its own (a dialog the form keeps, a list's popup)
            // has its own captions; a menu belongs to the form.
            if (widget->isWindow() && !qobject_cast<const QMenu*>(widget))
                continue;
            widgetCaptions(*widget);
            children(*widget);
        }
    }

    void widgetCaptions(const QWidget& widget) {
        // Serves only to describe captions without a key; the casts below also accept subclasses.
        const QString type = QString::fromLatin1(widget.metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            labelCaption(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            add(button->text(), false, button, type, QStringLiteral("Caption"), widget);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            add(group->title(), false, group, type, QStringLiteral("Caption"), widget);
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
            // The page owns the key, so it stays the same when tabs are reordered.
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), false, tabs->widget(i), QStringLiteral("tab"), QStringLiteral("Caption"), widget);
        } else if (qobject_cast<const QTreeView*>(&widget) || qobject_cast<const QTableView*>(&widget)) {
            const QAbstractItemModel* model = static_cast<const QAbstractItemView&>(widget).model();
            // A view without a model gives no columns, as the condition tests the pointer first.
            for (int c = 0; model && c < model->columnCount(); ++c) {
                // A table without header items numbers its columns.
                const QVariant header = model->headerData(c, Qt::Horizontal, Qt::DisplayRole);
                // Those numbers arrive as an int, so the type tells them from real header texts.
                if (header.typeId() == QMetaType::QString)
                    add(header.toString(), false, &widget, type + " column",
                        QStringLiteral("Column_%1__Caption").arg(c), widget);
            }
        }
    }

    void labelCaption(const QLabel& label) {
        const bool rich = isRichLabel(label);
        // An explicit buddy wins. QFormLayout sets one itself only for a label it makes from a
        // string, so a label handed over as a widget has to be found by its position.
        QWidget* field = label.buddy();
        if (!field && label.parentWidget())
            field = formLayoutField(label, label.parentWidget()->layout());
        if (!field) {
            add(label.text(), rich, &label, QStringLiteral("QLabel"),
                rich ? QStringLiteral("HTMLText") : QStringLiteral("Caption"), label);
            return;
        }
        // The label is a button's own caption when the button shows none;
        // otherwise it labels its field.
        const auto* button = qobject_cast<const QAbstractButton*>(field);
        const bool buttonCaption = button && button->text().isEmpty();
        // The key carries the field's name, and a rich label before a field gets a caption
        // property too, not "HTMLText".
        add(label.text(), rich, field, QStringLiteral("QLabel of a field without a name"),
            buttonCaption ? QStringLiteral("Caption") : QStringLiteral("LabelCaption"), label);
    }

    QString form_;
};

}  // namespace

std::vector<WindowCaption> ListWindowCaptions(const QWidget& window, const QString& formName) {
    Lister lister(formName);
    lister.Window(window);
    // A member of a local object is not moved implicitly, so without std::move the whole vector
    // would be copied.
    return std::move(lister.Captions);
}

QStringList UnkeyedWindowCaptions(const QWidget& window) {
    Lister lister(QString{});
    lister.Window(window);
    return lister.Unkeyed;
}

void MarkAsDataText(QObject* object) { object->setProperty(kDataTextProperty, true); }

QString MenuItemName(const QString& caption) {
    QString name;
    // Other characters are dropped, not replaced, so "Otwórz" and "Otwórz..." both give "Otwrz1".
    for (QChar c : caption)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += c;
    return name + '1';
}

QString CaptionTableValue(const QString& text) {
    // Breaks are made uniform before they are escaped, so that no "\r" is left beside the two
    // characters that stand for a break.
    QString stored = withPlainBreaks(text);
    stored.replace('\n', QStringLiteral("\\n"));
    return XJ_LangManager::Quote(stored);
}

QString CaptionSectionProblem(const XJ_LangManager& lang, const WindowCaption& caption) {
    // The checks go from missing section to wrong kind to wrong text, and the first to fail gives
    // the answer.
    if (lang.ReadRawValue(caption.Key, QStringLiteral("PL")).isEmpty())
        return QStringLiteral("no section");
    if (!lang.IsUIText(caption.Key))
        return QStringLiteral("not a caption section");
    // The caption had its breaks made plain when it was listed; doing the same here keeps "\r\n"
    // in the table from counting as a difference.
    const QString polish = withPlainBreaks(lang.ReadValue(caption.Key, QStringLiteral("PL")));
    if (polish != caption.Text)
        return QStringLiteral("Polish text is ") + CaptionTableValue(polish);
    return QString();
}
