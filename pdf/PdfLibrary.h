#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "pdf/PdfTextLayout.h"

// One PDF document being drawn: the layer under the relatives-tree chart, the
// book engine and the ancestors chart, and the renderer behind the screen
// view. One object is one "library instance": constructing it creates the
// instance, destroying it releases it. Font ids, image ids, buffer ids and
// capture ids are small positive integers that belong to the object that
// returned them; 0 (or less) means failure.
//
// Coordinates and sizes are user units: points (1/72 inch) unless other
// measurement units are selected, multiplied by the drawing scale k, with the
// origin at the top-left corner of the page and y growing downward. Colours
// are red, green and blue from 0 to 1. Texts are QStrings.
//
// Text sizes are the exception to the scale: a text size is given in PDF
// points as it will stand on the page (callers that draw at scale k pass
// their size already multiplied by k), and the text metrics come back in
// user units, that is divided by k. So a caller at scale k that sets size
// s × k measures the text as it would at size s and scale 1.
//
// Every page can be selected again and drawn on after later pages were
// drawn: pages are recorded and played out when the document is saved or a
// page is rendered, so the PDF and the rendered image come from one drawing.
//
// Operations and the codes their callers pass:
//   create / release instance ........ constructor / destructor
//   document information (key, text) . SetInformation: 0 PDF version ("1.6"),
//                                      1 author, 2 title, 3 subject,
//                                      4 keywords, 5 creating application,
//                                      6 producer
//   viewer / document option ......... SetViewerPreference (table in the .cpp)
//   measurement units ................ SetMeasurementUnits: 0 points, 1 mm,
//                                      2 inches
//   page option / origin ............. SetOrigin: 1 top-left (the only origin)
//   drawing scale .................... SetScale
//   user unit ........................ SetPageUserUnit
//   finishing operation (1, 1) ....... FinishDocument
//   save ............................. SaveToFile
//   permission flags ................. EncodePermissions
//   encryption on save ............... EncryptOnSave
//   encrypt a file into another ...... EncryptFile
//   append / insert / select page .... AppendPage / InsertPages / SelectPage
//   render page to memory ............ RenderPageToBytes, RenderPage
//   capture page / draw capture ...... CapturePage / DrawCapturedPage
//   add TrueType subset / whole font . AddFont (one call for both: every
//                                      font is a subset of the glyphs drawn)
//   text option / separator setting .. SetTextOptions / SetTextSeparator
//   wrap / wrapped-line count ........ WrapText / WrappedLineCount / WrapTextToLines,
//                                      WrapTextToLineList
//   draw text box / rotated text box . DrawTextBox / DrawRotatedTextBox
//   image option (1, 0, 0) ........... SetImageOptions
//   draw image into a box ............ DrawImage
//   draw scaled image (h, v, stretch)  DrawImageInBox
//   begin path / segments / draw ..... StartPath, AddLineToPath,
//                                      AddCurveToPath, AddBoxToPath,
//                                      ClosePath, DrawPath, SetClippingPath
//   named gradient / select as fill .. DefineLinearGradient,
//                                      DefineRadialGradient / SetFillGradient
//
// The graphics and text settings belong to the document, not to a page:
// they stay as they are when another page is selected.
class PdfLibrary {
public:
    PdfLibrary();
    ~PdfLibrary();
    PdfLibrary(const PdfLibrary&) = delete;
    PdfLibrary& operator=(const PdfLibrary&) = delete;

    // ---- Document ---------------------------------------------------------
    void SetInformation(int key, const QString& value);
    QString Information(int key) const;
    // Viewer preferences written into the document catalogue; unknown options
    // are ignored. Returns false for an unknown option.
    bool SetViewerPreference(int option, int value);
    void SetMeasurementUnits(int units);
    // Origin 1 (top-left, y downward) is the only one; other values are
    // ignored, so the callers' set-up call keeps its place.
    void SetOrigin(int origin);
    // Drawing scale k: later coordinates, sizes and page sizes are multiplied
    // by it. k <= 0 is ignored.
    void SetScale(double k);
    double Scale() const;
    // Page magnification (/UserUnit) of the selected page, for pages whose
    // sides would pass 14,400 units; 1 writes none. Values <= 0 are ignored.
    void SetPageUserUnit(double unit);
    // Removes the library's blank first page: page 1 goes when the document
    // has more pages and nothing was ever drawn on page 1. A document whose
    // only page is page 1, or whose page 1 was drawn on, keeps it. The same
    // page stays selected (its number drops by one when page 1 went).
    void FinishDocument();
    // Writes the document: to a temporary file beside the path, then renamed
    // over it, so no reader ever sees a half-written file
    // (Platform::AtomicFile). False on failure (LastError says why, and
    // LastSystemError gives errno when a system call failed, else 0); an
    // existing file at the path is then untouched.
    bool SaveToFile(const QString& path);
    // The written document as bytes (what SaveToFile would write); empty on
    // failure.
    QByteArray SaveToBytes();
    QString LastError() const;
    int LastSystemError() const;
    // Told after each page a save has written (of all the document's pages),
    // so that a long save can show how far it is.
    void SetSaveProgress(std::function<void(int page, int pages)> report);
    // What a save does after its pages are written: joining the parts into
    // one document (which takes seconds for a book of thousands of pages)
    // and putting the file in place. With a report set, each stage runs
    // beside the calling thread, which tells the stage at its start and then
    // a few times a second until it ends: the caller's windows stay painted.
    enum class SaveStage { Joining, PuttingInPlace };
    void SetSaveStageReport(std::function<void(SaveStage stage)> report);
    // How many threads write a large document's pages side by side; 0 (the
    // default) takes what the machine offers.
    void SetSaveWorkers(int workers);

    // ---- Encryption -------------------------------------------------------
    // The permission value of eight flags, in this order: print, copy text
    // and graphics, change the document, add notes, fill in form fields,
    // copy for accessibility, assemble pages, print at high quality.
    static int EncodePermissions(bool print, bool copy, bool change, bool addNotes, bool fillForms,
                                 bool copyForAccessibility, bool assemble, bool printHighQuality);
    // Strength codes: 0, 1 and 2 give AES-128 (PDF 1.6 security handler
    // revision 4; the old RC4 codes are raised to AES), 3 gives AES-256
    // (revision 6). Other codes are taken as 3. An empty owner password
    // stands for a random one, so that the permissions hold also for a file
    // that opens without a password.
    void EncryptOnSave(const QString& ownerPassword, const QString& userPassword, int strength,
                       int permissions);
    // Writes an encrypted copy of a PDF file (through a temporary file, as
    // SaveToFile). Returns 1 on success and 0 on failure (missing or broken
    // input, output not writable). An input that is no regular file or is
    // beyond kLargestEncryptedPdf (pdf/PdfFinishing.h) is not opened;
    // `skipped` then gets the text that tells the user so.
    static int EncryptFile(const QString& inputPath, const QString& outputPath, const QString& ownerPassword,
                           const QString& userPassword, int strength, int permissions,
                           QString* skipped = nullptr);

    // ---- Pages --------------------------------------------------------------
    // A new document holds one blank page 1 of A4 size, selected.
    int PageCount() const;
    // Appends a page of the selected page's size and selects it; returns its
    // number (from 1).
    int AppendPage();
    // Inserts `count` blank pages before page `beforePage` (PageCount() + 1
    // appends), each of the size of the page that was at that place; the
    // first new page is selected. Returns its number, 0 when out of range.
    int InsertPages(int beforePage, int count = 1);
    // False (and nothing changes) when the page does not exist.
    bool SelectPage(int page);
    int SelectedPage() const;
    // Size of the selected page in user units (× units × k on the page).
    void SetPageSize(double width, double height);
    // Size of the selected page in user units.
    double PageWidth() const;
    double PageHeight() const;
    // Captures page `page` as a drawing and removes it from the document (the
    // selected page stays the same page). Fails (0) when it is the only page.
    int CapturePage(int page);
    // Draws a captured page scaled into the box on the selected page; the
    // capture may be drawn any number of times. False for an unknown id.
    bool DrawCapturedPage(int captureId, double x, double y, double width, double height);

    // ---- Graphics state -----------------------------------------------------
    void SetLineColor(double r, double g, double b);
    // A plain fill colour; it replaces a selected gradient.
    void SetFillColor(double r, double g, double b);
    void SetLineWidth(double width);
    // Dash and gap lengths; (0, 0) is a solid line.
    void SetLineDash(double dash, double gap);
    // Cap: 0 butt, 1 round, 2 square. Join: 0 miter, 1 round, 2 bevel.
    void SetLineCap(int cap);
    void SetLineJoin(int join);
    // Transparency in percent for everything drawn after it: 0 opaque,
    // 100 invisible.
    void SetTransparency(int percent);
    // Saves and restores colours, fill gradient, line width, dash, cap, join,
    // transparency and the clip. Text settings (font, size, text colour,
    // alignment) are not part of it. Restore without a save does nothing and
    // returns false.
    void SaveGraphicsState();
    bool RestoreGraphicsState();

    // ---- Paths ----------------------------------------------------------------
    // Begins a new subpath of the current path at the point.
    void StartPath(double x, double y);
    void AddLineToPath(double x, double y);
    void AddCurveToPath(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void AddBoxToPath(double x, double y, double width, double height);
    void ClosePath();
    // Draws and empties the current path: 0 outline, 1 fill, 2 (and 3) fill
    // and outline.
    void DrawPath(int option);
    // Intersects the clip with the current path and empties it.
    void SetClippingPath();

    // ---- Shapes (option: 0 outline, 1 fill, 2 and 3 fill and outline) -------
    void DrawLine(double x1, double y1, double x2, double y2);
    // (x, y) is the top-left corner.
    void DrawBox(double x, double y, double width, double height, int option);
    void DrawRoundedBox(double x, double y, double width, double height, double radius, int option);
    void DrawCircle(double cx, double cy, double radius, int option);
    // A sector of a circle; angles in degrees, 0 at three o'clock, counted
    // counterclockwise as seen on the page. pieSlice 1 closes the shape
    // through the centre, 0 with the chord.
    void DrawPie(double cx, double cy, double radius, double startAngle, double endAngle, int pieSlice,
                 int option);

    // ---- Gradients ------------------------------------------------------------
    // Defines (or redefines) a named linear gradient from colour 1 at
    // (x1, y1) to colour 2 at (x2, y2); beyond its ends the end colours
    // continue (`extend` is accepted and has no other effect). Returns 1.
    int DefineLinearGradient(const QString& name, double x1, double y1, double r1, double g1, double b1,
                             double x2, double y2, double r2, double g2, double b2, int extend = 0);
    // Defines (or redefines) a named radial gradient: colour 1 at the centre
    // (cx, cy), colour 2 on the circle of the radius and beyond. One object
    // in the file, however large the area it fills. Returns 1, or 0 (nothing
    // defined) for a radius that is not positive.
    int DefineRadialGradient(const QString& name, double cx, double cy, double r1, double g1, double b1,
                             double radius, double r2, double g2, double b2);
    // Selects a defined gradient as the fill; false (fill unchanged) for an
    // unknown name.
    bool SetFillGradient(const QString& name);

    // ---- Fonts ----------------------------------------------------------------
    // A font by its stored name followed by " [Bold]", " [Italic]" or
    // " [BoldItalic]" (pdf/PdfFontKey.h); the name goes through the
    // program's font mapping. Every font, Wingdings too, is embedded as a
    // subset of exactly the glyphs drawn with it, so nobody names its
    // characters beforehand. Returns the font id and selects it.
    int AddFont(const QString& fontKey);
    bool SelectFont(int fontId);
    int SelectedFont() const;

    // ---- Text -----------------------------------------------------------------
    // Text size in PDF points (see the top of this header). Default 12.
    void SetTextSize(double size);
    double TextSize() const;
    void SetTextColor(double r, double g, double b);
    // 0 left (text starts at x), 1 centred on x, 2 right (ends at x); in text
    // boxes: within the box width.
    void SetTextAlign(int align);
    int TextAlign() const;
    // Text option: 0 kerning as the font defines it (default), 1 no kerning.
    void SetTextOptions(int options);
    // A text that the wrapping and the text boxes take as a forced line break
    // in addition to CR LF, CR and LF (default: LF alone).
    void SetTextSeparator(const QString& separator);
    // One line with its baseline at y, aligned at x; line breaks and other
    // control characters are dropped.
    void DrawText(double x, double y, const QString& text);
    // Metrics of the selected font at the current size, in user units.
    double TextWidth(const QString& text) const;
    // The width of one word (WordWidth, pdf/PdfTextLayout.h): a long word by
    // its characters, whose widths the font keeps in a table.
    double WordWidth(const QString& word) const;
    double LineHeight() const;
    double TextAscent() const;   // positive
    double TextDescent() const;  // negative
    // The text with `separator` at every break needed to fit `width`; line
    // breaks already in it are kept. Lines break at blanks; a word wider than
    // the width is broken between characters.
    QString WrapText(double width, const QString& separator, const QString& text) const;
    // The number of lines WrapText gives (trailing line breaks add none);
    // with a limit of 0 or more, counted no further than the limit (a
    // caller that asks only whether a text fits a few lines).
    int WrappedLineCount(double width, const QString& text, int limit = -1) const;
    // The text wrapped to the width on at most `maxLines` lines (at least
    // one), joined by LF: a text that needs more lines keeps the first ones,
    // the last of them cut where it and `mark` (an ellipsis) fit the width.
    QString WrapTextToLines(double width, int maxLines, const QString& text, const QString& mark) const;
    // The same lines one by one, each with the line break of the text that
    // ends it (`forced`: the next line begins a paragraph of the text). With
    // cutWideWords a word wider than the width is cut with the mark on its
    // line instead of broken between characters (LayOutTextLines).
    std::vector<PdfTextLine> WrapTextToLineList(double width, int maxLines, const QString& text, const QString& mark,
                                                bool cutWideWords = false) const;
    // Draws the text in the box (x, y top-left, width, height): wrapped to the
    // width, in the current font, size, colour and alignment, one line height
    // per line, and only the lines that fit the box height. Options: + 0
    // block centred vertically, + 1 top, + 2 bottom, + 3 top (as 1); + 4 no
    // wrapping (the text's own line breaks only). Returns the lines drawn.
    // A box taller than its text centres it with 0 and 4: a caller that sets
    // words or lines by their top edge passes 1 or 5.
    int DrawTextBox(double x, double y, double width, double height, const QString& text, int options);
    // The same box turned by `angle` degrees counterclockwise (as seen on the
    // page) about its top-left corner (x, y).
    int DrawRotatedTextBox(double x, double y, double width, double height, double angle, const QString& text,
                           int options);

    // ---- Images -----------------------------------------------------------------
    // Accepted for the callers' set-up; images are embedded with their own
    // pixels whatever the values.
    void SetImageOptions(int a, int b, int c);
    // Any picture Qt reads (JPEG, PNG, BMP, GIF), turned upright by its EXIF
    // orientation. Returns the image id (selected), 0 on failure. The options
    // are accepted and have no effect. One picture file added twice shares
    // its pixels; an unchanged file is decoded once for all documents.
    int AddImageFromFile(const QString& path, int options = 0);
    // A memory buffer: created with a size, bytes copied in, released.
    int CreateBuffer(int size);
    // Copies bytes into the buffer from its start (at most its size); false
    // for an unknown id.
    bool CopyToBuffer(int bufferId, const QByteArray& bytes);
    void ReleaseBuffer(int bufferId);
    int AddImageFromBuffer(int bufferId, int options = 6);
    int AddImageFromData(const QByteArray& bytes, int options = 6);
    bool SelectImage(int imageId);
    // Pixel size of the selected image (0 without one).
    int ImageWidth() const;
    int ImageHeight() const;
    // Draws the selected image filling the box (x, y top-left).
    void DrawImage(double x, double y, double width, double height);
    // Draws the selected image into the box keeping its proportions, as large
    // as fits, placed by hAlign / vAlign (0 left/top, 1 centre, 2 right/
    // bottom); stretch 1 fills the box instead.
    void DrawImageInBox(double x, double y, double width, double height, int hAlign, int vAlign, int stretch);

    // ---- Rendering ----------------------------------------------------------------
    // The page as a picture at `dpi` dots per inch (one pixel per PDF unit at
    // 72), white background; a null image for a missing page or a picture too
    // large to hold.
    QImage RenderPage(int page, double dpi) const;
    // The same as image file bytes: format 0 BMP, 1 JPEG, any other PNG.
    // Empty on failure. Its size is the rendered length.
    QByteArray RenderPageToBytes(double dpi, int page, int format) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
