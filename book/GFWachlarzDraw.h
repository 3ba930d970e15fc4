#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "book/FrameObject.h"
#include "pdf/PdfTextLayout.h"
#include "projects/FontSpecText.h"

class BookMaps;
class GF_WachlarzProjekt;
class PdfLibrary;
struct BookTrace;
struct GF_DaneItem;
struct GF_DaneStyl;

// The publication engine: the one object through which the books and the
// ancestors chart draw. A run (BeginRun ... EndRun) holds one PDF library
// instance and the state of the document being written; the engine offers
// the primitives every drawing part uses: units, colours, fonts with their
// embedded subsets, text boxes and fitted text, pages with background,
// margins, header and footer, rich text, frame shapes, pictures and arrows.
//
// Lengths are PDF points (1/72 inch) with y growing downwards from the top
// edge unless a name says cm or mm. Colours are stored colours (0x00BBGGRR,
// system colours resolved, -1 drawn white).
class GF_WachlarzDraw {
public:
    GF_WachlarzDraw();
    ~GF_WachlarzDraw();
    GF_WachlarzDraw(const GF_WachlarzDraw&) = delete;
    GF_WachlarzDraw& operator=(const GF_WachlarzDraw&) = delete;

    // ---- State ----------------------------------------------------------------
    double ColumnGap = 0;               // chart: gap between ancestor columns
    std::vector<FrameObject> Frames;    // chart person frames, in drawing order
    // The project of the run (BeginRun). Drawing only reads it; the book's
    // text preparation (PrepareBookPersonTexts) and sentences write (the
    // schema texts, the places met).
    GF_WachlarzProjekt* Project = nullptr;
    std::unique_ptr<PdfLibrary> Pdf;    // the document of the run; null between runs
    double PointsPerInch = 72.0;
    int TextureImageId = 0;             // page texture of the document; -1 not added yet
    int SchemaGeneration = 0;           // generation of the last schema box drawn; -1 none
    double ExtraWidth = 0, ExtraHeight = 0;  // cm: padding of the chart page
    double PrintLength = 0;             // cm: paper along the plotter roll
    double SchemaSeparatorY = 0;        // y of the last schema box's separator line
    double LeftMarginPt = 0, RightMarginPt = 0;  // margins of the document; -1 not computed yet
    int SectionCode = 0;                // 100, 5, 6, 7, 9; -1 between sections
    int SectionPageCounter = 0;         // pages of the section with a header, less one
    int HeaderTextSize = 0;             // fitted size of the running header; -1 not fitted yet
    // How far down the running header drawn last reaches: its rule (a
    // curve's ends, a picture's lower half) and the section's caption under
    // it; 0 before the first.
    double HeaderFoot = 0;
    QStringList SchemaWorkList;         // lines of the descendants schema
    QStringList LineList;               // lines the rich-text layout collected
    // Set while a book's introduction makes its union sentences: they leave
    // out book labels and the children's dates (IntroductionScope,
    // book/BookSentences.h).
    bool BuildingIntroduction = false;
    FontSpecParts SelectedSpec;         // the spec SelectFontSpec selected last, as drawn

    // Text roles of the book sections: font id (-1 none in this document) and size.
    int FrameHeaderFont = 0, FrameDescriptionFont = 0;
    int FrameHeaderSize = 0, FrameDescriptionSize = 0;
    int DescendantNameFont = 0, DescendantDescriptionFont = 0;
    int DescendantNameSize = 0, DescendantDescriptionSize = 0;
    int IndexReferenceFont = 0, IndexReferenceSize = 0;
    int PersonListFont = 0, PersonListSize = 0;
    int GenerationCaptionFont = 0, GenerationCaptionSize = 0;
    int SchemaPageNumberFont = 0;

    // The fonts of the rich-text layout, set by its caller before each call.
    struct RichTextStyle {
        int BoldFont = 0;
        int BodySize = 0;
        int RegularFont = 0;
        int ItalicFont = 0;      // -1: none, the regular and bold fonts are upright
        int BoldItalicFont = 0;
        int Colour = 0;
        // A word wider than the column is broken between characters onto
        // lines of its own; off, it stands whole on its line (and the caller
        // fits that line, as the chart's boxes do).
        bool BreakWideWords = true;
    };
    RichTextStyle RichText;

    int FooterFont = 0, FooterSize = 0;
    int HeaderFont = 0, HeaderSize = 0;
    // Text roles of the ancestors chart.
    int ChartHeaderFont = 0, ChartHeaderSize = 0;
    int ChartSubHeaderFont = 0, ChartSubHeaderSize = 0;
    int ChartFooterFont = 0, ChartFooterSize = 0;
    int ChartLabelFont = 0, ChartLabelSize = 0;
    int ChartPersonFont = 0, ChartPersonSize = 0;
    int SchemaCaptionFont = 0;
    int PageNumberOffset = 0;  // numbered book pages before the schema sections
    int FrontPageCount = 0;    // title page and its back: pages without a number
    int NameMode = 120;        // person-name mode of running texts (VK_Osoba::FormatName)
    double PageWidth = 0, PageHeight = 0;  // the selected page, as the library reports it
    QImage ChartPicture;       // the chart page rendered for the screen (the last screen run)
    QImage BackgroundPicture;  // the page background rendered for the screen
    QHash<QString, int> FontCache;  // font key -> font id of the run's document
    int ColumnCounters[5] = {};
    double ScreenScale = 1.0;
    bool ScreenMode = false;
    bool TemplateToFill = false;
    int BlankChildRows = 0;
    int FrameColourMale = 0xFFDFBF;
    int FrameColourFemale = 0xDADAFC;
    int FrameColourUnknown = 0xE6E6E6;
    double StartFontSize = 0, SmallestFontSize = 0;
    // Template pictures (header lines, ornaments) added to the run's
    // document: template name -> image id, 0 for a missing template.
    QHash<QString, int> TemplateImages;
    // Lookups of the book being drawn (book/BookMaps.h), made on first use.
    std::shared_ptr<BookMaps> Maps;
    // When set, the book sections record what they drew (book/BookTrace.h).
    BookTrace* Trace = nullptr;
    // When set, told of every page a page break starts (a long book shows
    // its progress).
    std::function<void()> PageStarted;

    // ---- Run --------------------------------------------------------------------
    // Starts a document on the project: a new library instance (the one of a
    // previous run is released) and the per-document state reset (font
    // cache, role fonts, margins, texture, header size, front pages).
    PdfLibrary& BeginRun(GF_WachlarzProjekt& project);
    // Writes the run's document; false with the reason when it could not be
    // written (or there is no run), and errno of the failed call in
    // `systemError` (0 when none failed).
    bool SaveDocument(const QString& path, QString& reason, int* systemError = nullptr);
    // Releases the library instance; the engine keeps its other state.
    void EndRun();

    // ---- Units --------------------------------------------------------------------
    double CmToPoints(double cm) const { return cm * (1.0 / 2.54) * PointsPerInch; }
    double MmToPoints(double mm) const { return CmToPoints(mm * 0.1); }
    double PointsToCm(double pt) const { return pt / PointsPerInch * 2.54; }

    // ---- Colours ------------------------------------------------------------------
    void SetTextColor(int colour);
    void SetLineColor(int colour);
    void SetFillColor(int colour);
    void SetLineAndFillColor(int lineColour, int fillColour);
    // A named linear gradient of the document between two stored colours,
    // selected as the fill.
    void DefineLinearGradient(const QString& name, double x1, double y1, int colour1, double x2, double y2,
                              int colour2);

    // ---- Fonts --------------------------------------------------------------------
    // The font of the name and style, selected: added to the document on its
    // first use (embedded as a subset of the glyphs drawn with it, so no
    // section names its characters beforehand). Returns the font id.
    int SelectFont(const QString& fontName, bool bold, bool italic);
    // The font of a font spec ("Tahoma, 10pt, pogrubienie"), selected with the
    // spec's size and the colour, as DrawnFontSpec reads the spec. Its parts
    // stay readable in SelectedSpec.
    int SelectFontSpec(const QString& fontSpec, int colour);

    // ---- Text (x, y: top-left corner of the box) ----------------------------------
    // Draws in the current font, size, colour and alignment; returns the lines
    // drawn (0 for an empty text, which draws nothing).
    int DrawTextBox(double x, double y, double width, double height, const QString& text, int option);
    // Height of the text wrapped to the width: line count × line height. With
    // font id -1 the font is taken by name (regular or bold).
    double TextBoxHeight(int fontId, const QString& text, double width, const QString& fontName, double size,
                         bool bold, int& lineCount);
    double FontLineHeight(int fontId, double size);
    double TextWidth(int fontId, const QString& text, double size);
    // Draws the text in the box, first lowering the size 1 pt at a time while
    // it is too wide when `fit` is on (never below 5 pt; a start at or under
    // 5 pt stays). Font id -1 takes the font by name. Returns lines drawn ×
    // line height; an empty text counts as one blank line.
    double DrawFittedText(int fontId, const QString& text, int alignment, double x, double y,
                          const QString& fontName, double size, double width, double height, bool bold, int option,
                          bool fit);
    // A section's heading stands on one line: when it is wider than `width`
    // at the selected size, the size is lowered 1 pt at a time, down to
    // kSmallestHeadingShare of it. Sets and returns the size.
    double FitHeadingSize(const QString& text, double width);
    static constexpr double kSmallestHeadingShare = 0.5;
    // The widest run of the text that wrapping breaks only between its
    // characters (a word, a number, a date joined to its "r." by a no-break
    // space, a part of a place written "London,England" up to its comma;
    // WordPartEnds, pdf/PdfTextLayout.h) in the selected font.
    static double WidestWord(const PdfLibrary& pdf, const QString& text);
    // The size at which the fitted text stands: from `size` down by 1 pt while
    // `tooWide(size)`, never below 5 pt.
    template <class TooWide>
    static double FitTextSize(double size, TooWide tooWide) {
        while (size > kSmallestFittedSize && tooWide(size))
            size = std::max(kSmallestFittedSize, size - 1.0);
        return size;
    }
    static constexpr double kSmallestFittedSize = 5.0;
    // A text set in a box of `width` × `height` in the selected font, as the
    // sections' boxes and table cells set theirs: it wraps between words,
    // or after a comma inside a word (WordPartEnds); its size comes down
    // from `size` 1 pt at a time before a word breaks, while a word
    // (WidestWord) is wider than the box, and while its lines are more than
    // the box holds, down to kSmallestFittedSize: nothing is cut before that
    // size was tried. At the size found it takes the lines the box holds
    // (one at least), the last of them cut with "…" when the text needs
    // more (at the end of a word or after a comma); a word still wider than
    // the box is cut with "…" on its line. Words joined by no-break spaces
    // (a date phrase), and the two ends of a range joined by kRangeJoint
    // (sources/PersonLifeTexts.h), stay whole while kSmallestFittedSize
    // holds them; a phrase wider than the box even then breaks at that
    // size, between the ends of its range first, then between the words of
    // an end still too wide. A box of infinite height takes every line. The
    // size stays set.
    struct BoxText {
        std::vector<PdfTextLine> Lines;  // `forced`: the text's own break ends it
        double Size = 0;
        QString Joined() const;  // the lines joined by LF
    };
    BoxText FitTextInBox(const QString& text, double size, double width, double height);
    // Alignment, font, size and text colour, in this order.
    void SetTextStyle(int alignment, int fontId, double size, int colour);

    // ---- Pages (Section codes: 100 introduction, 5 graphic schema, 6 person
    // list, 7 narrative, 9 index of surnames, -1 between sections) ---------------
    // Sizes the selected page: scale 1.0 for books (the project's paper; in
    // edition YV padded to the inner frame's proportions); edition YV also
    // passes -1 (the outer frame) and -100 (the outer frame fitted to a
    // plotter roll: false when it fits none). A paper side of 0 or less is
    // taken as A4.
    bool SetupPageSize(double scale);
    // One step of the plotter-roll fit for a roll of `rollCm`: true when the
    // page (width, height in points) fits that roll or `done` already was;
    // the side across the roll may become the roll's width, and the print
    // length the other side.
    bool FitPageToPlotterRoll(bool done, double rollCm, double& width, double& height);
    // The project's background on the selected page: plain colour, one of
    // ten gradients, or a texture (added once per document).
    void DrawPageBackground(bool forPrint);
    // Margins of the selected page; two-sided books exchange them on odd
    // pages of the library document (even pages of the finished book).
    double LeftMargin();
    double RightMargin();
    // Starts a new page when `needed` does not fit below y; true when it did.
    bool NewPageIfNoRoom(double y, double needed, bool footer, bool header, bool background, bool forPrint);
    bool StartNewPage(double y, double neededMm, bool footer, bool header);
    bool NeedsNewPage(double y, double needed) const;
    // Whether a line of a text flowed line by line, standing at `top` and
    // needing `room` below its top, starts a new page: when it does not
    // fit, and also when it fits but the next line (`step` lower), the last
    // of this line's paragraph, would not: a paragraph's last line never
    // stands alone at the top of a page, the line before it goes over with
    // it. `lastFollows` tells that the next line ends this line's paragraph
    // and that this line may go over (it is not the first line of the text,
    // which its caller placed).
    bool LineStartsPage(double top, double step, double room, bool lastFollows) const;
    // The room (mm) a line of the rich text needs below its top before the
    // page breaks.
    static constexpr double kRichTextLineRoomMm = 10;
    // The running header above the line y and the footer below the line y,
    // between x1 and x2.
    void DrawPageHeader(int pageNumber, double x1, double x2, double y);
    void DrawPageFooter(int pageNumber, double x1, double x2, double y);
    // The width the footer's two texts need on one line, with a four-digit
    // page number, in the selected font and size. The first footer of a
    // document lowers the footer size (down to half) until they fit.
    double FooterWidthNeeded() const;
    void SetSection(int code) {
        SectionCode = code;
        SectionPageCounter = -1;
    }
    // The caption of the current section for the header ("" without
    // HeaderAddSectionName).
    QString SectionCaption() const;
    // The text of "#IMIE_NAZWISKO_PROBANTA#": the probant's name as the
    // project holds it, and in a marital book the spouse's name joined to it
    // by `coupleJoint` (" & "). Only that joint is the couple's: a name may
    // hold " & " of its own.
    QString ProbantDisplayName(const QString& coupleJoint = QStringLiteral(" & ")) const;
    // "#DATA#", "#NR_STRONY#" and "#IMIE_NAZWISKO_PROBANTA#" replaced, in any
    // letter case. A probant without a name is "?" in a book from the data
    // (as the introduction names him); the empty book's blank name leaves no
    // dash beside it.
    QString ReplacePagePlaceholders(const QString& text, int pageNumber) const;
    void DrawLine(double x1, double y1, double x2, double y2, int colour, double widthMm, bool dashed,
                  double dashLength);
    // A library buffer holding the template's deciphered bytes; 0 when the
    // template store has no such file. The caller releases the buffer.
    int LoadTemplateToBuffer(const QString& templateName);
    // The template picture as an image of the run's document, added on its
    // first use; 0 when the template is missing.
    int TemplateImageId(const QString& templateName);

    // ---- Rich text ------------------------------------------------------------------
    // Flows a marked-up text word by word into a column of `width` from (x, y)
    // (x relative to the page's left margin with addLeftMargin): "<b>",
    // "</b>", "<sup>", "</sup>", "<hr>" and line breaks, in the fonts of
    // RichText. Drawing, it breaks pages (header and footer on) and goes on
    // at newPageY; measuring (draw false) it only fills LineList. Lines end
    // at the column's right edge (an indent narrows them); a word moves to
    // the next line together with the superscript and punctuation that
    // follow it without a blank. Returns the height used on the last page;
    // pageBroken tells whether a page was started, tooWide whether a word
    // was wider than the column.
    double DrawRichText(bool draw, const QString& text, bool addLeftMargin, double x, double y, double size,
                        double width, double newPageY, bool& pageBroken, bool& tooWide);

    // The two steps of DrawRichText: the layout breaks the text into lines
    // (it depends on the column's width only, not on the page), the paint
    // step draws the lines from y on, breaking pages between them.
    struct RichTextWord {
        QString Text;
        double X = 0;   // from the left edge of the column (an indent included)
        int Rules = 0;  // "<hr>" marks on its line before it: each moves it down
        int Font = 0;
        double Size = 0;
    };
    struct RichTextLine {
        std::vector<RichTextWord> Words;
        int Rules = 0;  // "<hr>" marks on the line; the next line starts below them
        bool EndsParagraph = false;  // a line break of the text follows it
    };
    struct RichTextLayout {
        std::vector<RichTextLine> Lines;  // at least one
        QStringList Texts;                // each line as text, blanks included
        double Width = 0;                 // of the column
        double LineHeight = 0;            // of the regular font at the start size
        double RuleSpace = 0;             // what one "<hr>" moves the lines below it down
        int LastFont = 0;                 // font and size in effect after the last mark
        double LastSize = 0;
        bool TooWide = false;             // a word was wider than the column
        // A word was broken between its characters: a part of it that no
        // comma ends (WordPartEnds) was wider than the column.
        bool WordBroken = false;
        // The height the lines take from y on one page (y is where the
        // sums start, so the result is exactly what a paint that breaks no
        // page returns).
        double Height(double y) const;
    };
    // Lays the text out in the fonts of RichText at `size` for a column of
    // `width`; the library's font and size are those in effect after the
    // text's last mark.
    RichTextLayout LayOutRichText(const QString& text, double size, double width);
    // Draws the lines with the column's left edge at x (relative to the
    // left margin of each page with addLeftMargin) and the first line's top
    // at y. Before each line after the first the page may break (header and
    // footer on); the lines then go on at newPageY. The last line keeps
    // `endRoom` below it on its page, taking the line before it along (what
    // must follow the text there). Returns the height used on the last
    // page; pageBroken tells whether a page was started.
    double PaintRichText(const RichTextLayout& layout, bool addLeftMargin, double x, double y, double newPageY,
                         bool& pageBroken, double endRoom = 0);
    // One-letter words that stay with the next word ("w", "a", "z", "i", "{"
    // in either case) and two-letter words beginning with "i".
    static bool IsShortWord(const QString& word);

    // ---- Shapes, pictures and arrows (frame shapes: 0 none, 1 rectangle,
    // 2 ellipse, 3 octagon) ----------------------------------------------------------
    // The path of a shape of w × h centred on (cx, cy); nothing for shape 0.
    // The caller draws or clips with it.
    void FramePath(double cx, double cy, double w, double h, int shape);
    // Draws the picture file into the box (left, top, right, bottom; every
    // value multiplied by scale) placed by the alignments (0 left or top,
    // 1 centre, 2 right or bottom, -1 stretched in that direction), never
    // enlarged, clipped to the shape, with a filled mat behind it and an
    // outline. With emptyFrame a picture that cannot be read still gets its
    // frame. Returns the height of the picture area, 0 when nothing was drawn.
    double DrawImageInFrame(const QString& file, int left, int top, int right, int bottom, double scale,
                            int hAlign, int vAlign, int shape, bool mat, int outlineColour, int matColour,
                            bool emptyFrame);
    // A named gradient running horizontally from (x1, y) to (x2, y),
    // selected as the fill.
    void DefineGradient(int startColour, int endColour, double x1, double y, double x2, const QString& name) {
        DefineLinearGradient(name, x1, y, startColour, x2, y, endColour);
    }
    // The arrow of a data item: a filled arrow shape (kind 1, gradient from
    // colour B to C) or a line with arrowheads (kind 0, colour A).
    void DrawArrow(const GF_DaneItem& item);
    // The library's transparency for a style's opacity: 100 − opacity, at
    // least 0, and 80 for anything above 90.
    static int OpacityToTransparency(const GF_DaneStyl& style);

    // ---- Frame list of the ancestors chart ----------------------------------------
    void ClearFrames() { Frames.clear(); }
    int FrameCount() const { return int(Frames.size()); }
    // The frame at the index; null for an index outside the list (-1 too).
    const FrameObject* GetFrame(int index) const;
    // Index of the first frame of the kind and number, -1 when none.
    int FindFrameIndex(int kind, int number) const;

private:
    // Computes the margins on first use; true on a page whose margins are
    // exchanged.
    bool MarginsExchanged();
};

// The program's one publication engine.
GF_WachlarzDraw& WachlarzDraw();
