/*
 * Turns marked text into a paged PDF guide in two passes. ReadBlocks cuts the text into typed
 * blocks, then HelpWriter sets them from top to bottom, taking fonts and spacing from StyleOf and
 * moving the cursor y_ down as it goes. Lines that no longer fit go on a new page, and a page gets
 * its number just before it is left. WriteHelpDocument checks the title first, so nothing is laid
 * out or saved for a text without one.
 */
#include "pdf/HelpDocument.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"

namespace {

enum class BlockKind { Title, Subtitle, Heading, Item, Paragraph };

struct Block {
    BlockKind kind;
    QString text;
};

// Plain lines gather in paragraph until a blank line, a marked line or the end of the text closes
// it. "# Guide", "First" and "line" give a Title "Guide" and a Subtitle "First line". Lines are
// trimmed before the marker is looked for, so indentation does not matter, and a bare "-" has lost
// its space and counts as plain text.
std::vector<Block> ReadBlocks(const QString& markedText) {
    std::vector<Block> blocks;
    QString paragraph;
    const auto endParagraph = [&] {
        if (paragraph.isEmpty())
            return;
        // Only the paragraph directly after a title is a subtitle; the next one finds a Subtitle
        // before it and stays a Paragraph.
        const bool subtitle = !blocks.empty() && blocks.back().kind == BlockKind::Title;
        blocks.push_back({subtitle ? BlockKind::Subtitle : BlockKind::Paragraph, paragraph});
        paragraph.clear();
    };
    for (const QString& raw : markedText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            endParagraph();
        } else if (line.startsWith(QLatin1String("## "))) {
            endParagraph();
            blocks.push_back({BlockKind::Heading, line.mid(3).trimmed()});
        } else if (line.startsWith(QLatin1String("# "))) {
            endParagraph();
            blocks.push_back({BlockKind::Title, line.mid(2).trimmed()});
        } else if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            blocks.push_back({BlockKind::Item, line.mid(2).trimmed()});
        } else {
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    endParagraph();
    return blocks;
}

// Sizes in points of an A4 page.
constexpr double kMarginX = 62;
constexpr double kMarginTop = 64;
constexpr double kMarginBottom = 70;
constexpr double kItemIndent = 16;

struct Style {
    QString font;  // a font key of the PDF layer
    double size;
    double grey;   // 0 black
    double spaceBefore;
    double spaceAfter;
};

Style StyleOf(BlockKind kind) {
    const QString title = Fonts::TitleFace();
    const QString text = Fonts::TextFace();
    switch (kind) {
    case BlockKind::Title:
        return {title + QStringLiteral(" [Bold]"), 26, 0.12, 0, 4};
    case BlockKind::Subtitle:
        return {title, 13, 0.35, 0, 18};
    case BlockKind::Heading:
        return {title + QStringLiteral(" [Bold]"), 14, 0.12, 12, 5};
    case BlockKind::Item:
        return {text, 10.5, 0, 0, 3};
    case BlockKind::Paragraph:
        break;
    }
    return {text, 10.5, 0, 4, 7};
}

class HelpWriter {
public:
    explicit HelpWriter(PdfLibrary& pdf) : pdf_(pdf) { y_ = kMarginTop; }

    void Write(const std::vector<Block>& blocks) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& block = blocks[i];
            const Style style = StyleOf(block.kind);
            const double left = kMarginX + (block.kind == BlockKind::Item ? kItemIndent : 0);
            // Keeps the right margin equal to the left one: an item on a page 595 points wide
            // starts at 78 and gets 595 - 62 - 78 = 455.
            const double width = pdf_.PageWidth() - kMarginX - left;
            select(style);
            const QStringList lines = pdf_.WrapText(width, QStringLiteral("\n"), block.text).split('\n');
            // A heading stays with the first two lines after it.
            double needed = lines.size() * pdf_.LineHeight();
            if (block.kind == BlockKind::Heading && i + 1 < blocks.size()) {
                const Style next = StyleOf(blocks[i + 1].kind);
                // The next block's line height is measured in its own font; the heading's style
                // must come back before its own lines are measured.
                select(next);
                needed += 2 * pdf_.LineHeight() + style.spaceAfter;
                select(style);
            }
            if (y_ > kMarginTop)
                y_ += style.spaceBefore;
            // The demand is capped at three of this block's lines, so a long paragraph may start
            // near the foot and run on, while one of up to three lines moves whole.
            if (y_ + std::min(needed, 3 * pdf_.LineHeight()) > bottom())
                newPage();
            for (int l = 0; l < lines.size(); ++l) {
                if (y_ + pdf_.LineHeight() > bottom()) {
                    newPage();
                    select(style);
                }
                if (l == 0 && block.kind == BlockKind::Item)
                    pdf_.DrawText(kMarginX + 4, y_ + pdf_.TextAscent(), QStringLiteral("\u2022"));
                // y_ is the top of the line, while the text is placed by its baseline, hence the
                // added ascent.
                pdf_.DrawText(left, y_ + pdf_.TextAscent(), lines[l]);
                y_ += pdf_.LineHeight();
            }
            y_ += style.spaceAfter;
        }
        // newPage numbers only the pages it leaves, so the last one is numbered here.
        numberPage();
    }

    int Pages() const { return page_; }

private:
    double bottom() const { return pdf_.PageHeight() - kMarginBottom; }

    void select(const Style& style) {
        selectFont(style.font);
        pdf_.SetTextSize(style.size);
        pdf_.SetTextColor(style.grey, style.grey, style.grey);
    }

    void numberPage() {
        const QString number = QStringLiteral("\u2013 %1 \u2013").arg(page_);
        selectFont(Fonts::TextFace());
        pdf_.SetTextSize(9);
        pdf_.SetTextColor(0.45, 0.45, 0.45);
        pdf_.SetTextAlign(1);
        pdf_.DrawText(pdf_.PageWidth() / 2, pdf_.PageHeight() - kMarginBottom / 2, number);
        pdf_.SetTextAlign(0);
    }

    // One font of the document per key.
    void selectFont(const QString& key) {
        const auto found = fonts_.constFind(key);
        if (found == fonts_.constEnd()) {
            fonts_.insert(key, pdf_.AddFont(key));
            return;
        }
        pdf_.SelectFont(found.value());
    }

    void newPage() {
        // The number has to be drawn while the old page is still the current one.
        numberPage();
        pdf_.AppendPage();
        ++page_;
        y_ = kMarginTop;
    }

    PdfLibrary& pdf_;
    QHash<QString, int> fonts_;
    double y_ = 0;
    // Starts at 1 because the first block is drawn without AppendPage: a new PdfLibrary is taken
    // to have its first page already.
    int page_ = 1;
};

}  // namespace

bool WriteHelpDocument(const QString& markedText, const QString& pdfPath, QString& error, HelpLayout* layout) {
    const std::vector<Block> blocks = ReadBlocks(markedText);
    if (blocks.empty() || blocks.front().kind != BlockKind::Title) {
        error = QStringLiteral("the guide does not begin with its title (\"# ...\")");
        return false;
    }
    PdfLibrary pdf;
    pdf.SetInformation(2, blocks.front().text);
    pdf.SetInformation(5, blocks.front().text);
    HelpWriter writer(pdf);
    writer.Write(blocks);
    if (!pdf.SaveToFile(pdfPath)) {
        error = pdf.LastError();
        return false;
    }
    // Filled only after the file has been saved. The title and subtitle are in none of the counts.
    if (layout) {
        *layout = HelpLayout{};
        layout->pages = writer.Pages();
        for (const Block& b : blocks) {
            layout->headings += b.kind == BlockKind::Heading;
            layout->items += b.kind == BlockKind::Item;
            layout->paragraphs += b.kind == BlockKind::Paragraph;
        }
    }
    return true;
}
