#include "pdf/PdfRecording.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include "pdf/PdfTextShapes.h"

namespace PdfRecording {

size_t qHash(const Style& s, size_t seed) {
    return qHashMulti(seed, s.line, s.fill, s.lineWidth, s.dash, s.gap, s.cap, s.join, s.opacity, s.gradient);
}

int Document::StyleId(const Style& s) {
    const auto it = styleIndex.constFind(s);
    if (it != styleIndex.constEnd())
        return it.value();
    styles.push_back(s);
    const int id = int(styles.size()) - 1;
    styleIndex.insert(s, id);
    return id;
}

QString Document::SharedText(const QString& text) {
    const auto it = texts.constFind(text);
    return it != texts.constEnd() ? *it : *texts.insert(text);
}

void Document::Tighten(Page& page) {
    // A list only a little too large is left: the room is not worth a copy.
    if (page.ops.capacity() - page.ops.size() > page.ops.size() / 8)
        page.ops.shrink_to_fit();
}

namespace {

QPen MakePen(const Style& s) {
    QPen pen(QColor::fromRgb(s.line));
    pen.setWidthF(s.lineWidth);
    pen.setCapStyle(s.cap == 1 ? Qt::RoundCap : s.cap == 2 ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(s.join == 1 ? Qt::RoundJoin : s.join == 2 ? Qt::BevelJoin : Qt::MiterJoin);
    if (s.dash > 0 || s.gap > 0) {
        // Qt measures dashes in pen widths; the layer's dashes are lengths.
        const double unit = s.lineWidth > 0 ? s.lineWidth : 1.0;
        pen.setDashPattern({std::max(s.dash / unit, 0.001), std::max(s.gap / unit, 0.001)});
    }
    return pen;
}

// Applies settings to the painter only when they change: every change costs
// bytes in the PDF (a gradient brush left set is even written again with
// every later state change), so the player keeps track of what is set.
class Player {
public:
    Player(const Document& doc, QPainter& painter, PdfTextShapes& shapes) : doc_(doc), p_(painter), shapes_(shapes) {}

    void Play(const Page& page) {
        int depth = 0;
        for (const Op& op : page.ops) {
            // Texts in a row go out together: whatever else comes between
            // them stands over the texts before it.
            if (!std::holds_alternative<TextOp>(op))
                shapes_.Flush(p_);
            if (std::holds_alternative<RestoreOp>(op)) {
                if (depth == 0)
                    continue;  // a restore without its save on this page
                --depth;
            } else if (std::holds_alternative<SaveOp>(op)) {
                ++depth;
            }
            std::visit([this](const auto& o) { Do(o); }, op);
        }
        shapes_.Flush(p_);
        while (depth-- > 0)
            Do(RestoreOp{});
    }

private:
    struct Set {
        qint64 pen = -1;    // style index * 4 + mode, or text colour | 1 << 40
        qint64 brush = -1;  // style index, or -2 for none
        float opacity = 1.0f;
    };

    void UseStyle(int index, quint8 mode) {
        const Style& s = doc_.styles[index];
        const qint64 penKey = (mode & Stroke) ? qint64(index) * 4 + 1 : -3;
        if (penKey != set_.pen) {
            p_.setPen((mode & Stroke) ? MakePen(s) : QPen(Qt::NoPen));
            set_.pen = penKey;
        }
        const qint64 brushKey = (mode & Fill) ? qint64(index) : -2;
        if (brushKey != set_.brush) {
            if (!(mode & Fill)) {
                p_.setBrush(Qt::NoBrush);
            } else if (s.gradient >= 0) {
                const Gradient& g = doc_.gradients[s.gradient];
                if (g.radius > 0) {
                    QRadialGradient rg(g.start, g.radius);
                    rg.setColorAt(0, g.startColour);
                    rg.setColorAt(1, g.endColour);
                    rg.setSpread(QGradient::PadSpread);
                    p_.setBrush(rg);
                } else {
                    QLinearGradient lg(g.start, g.end);
                    lg.setColorAt(0, g.startColour);
                    lg.setColorAt(1, g.endColour);
                    lg.setSpread(QGradient::PadSpread);
                    p_.setBrush(lg);
                }
            } else {
                p_.setBrush(QColor::fromRgb(s.fill));
            }
            set_.brush = brushKey;
        }
        UseOpacity(s.opacity);
    }

    // A gradient brush is dropped right after its fill (see above).
    void AfterFill(int index, quint8 mode) {
        if ((mode & Fill) && doc_.styles[index].gradient >= 0) {
            p_.setBrush(Qt::NoBrush);
            set_.brush = -2;
        }
    }

    void UseOpacity(float opacity) {
        if (opacity != set_.opacity) {
            p_.setOpacity(opacity);
            set_.opacity = opacity;
        }
    }

    void Do(const PathOp& o) {
        UseStyle(o.style, o.mode);
        p_.drawPath(o.path);
        AfterFill(o.style, o.mode);
    }
    void Do(const RectOp& o) {
        UseStyle(o.style, o.mode);
        p_.drawRect(o.rect);
        AfterFill(o.style, o.mode);
    }
    void Do(const LineOp& o) {
        UseStyle(o.style, Stroke);
        p_.drawLine(o.line);
    }
    void Do(const TextOp& o) {
        if (!doc_.fonts.Contains(o.font))
            return;
        const qint64 penKey = qint64(o.colour) | (qint64(1) << 40);
        // The texts held so far go out in the colour and opacity they
        // were drawn in.
        if (penKey != set_.pen || o.opacity != set_.opacity)
            shapes_.Flush(p_);
        if (penKey != set_.pen) {
            p_.setPen(QColor::fromRgb(o.colour));
            set_.pen = penKey;
        }
        if (o.font != font_ || o.kerning != kerning_) {
            p_.setFont(doc_.fonts.ReferenceFont(o.font, o.kerning));
            font_ = o.font;
            kerning_ = o.kerning;
        }
        UseOpacity(o.opacity);
        shapes_.Draw(p_, o, doc_.fonts);
    }
    void Do(const ImageOp& o) {
        if (o.image < 1 || o.image > int(doc_.images.size()))
            return;
        UseOpacity(o.opacity);
        p_.drawImage(o.box, doc_.images[o.image - 1]);
    }
    void Do(const SaveOp&) {
        p_.save();
        stack_.push_back(set_);
    }
    void Do(const RestoreOp&) {
        p_.restore();
        set_ = stack_.back();
        stack_.pop_back();
        font_ = -1;
    }
    void Do(const ClipOp& o) { p_.setClipPath(o.path, Qt::IntersectClip); }
    void Do(const TransformOp& o) { p_.setTransform(doc_.transforms[size_t(o.transform)], true); }
    void Do(const CaptureOp& o) {
        if (o.capture < 1 || o.capture > int(doc_.captures.size()))
            return;
        const Page& captured = doc_.captures[o.capture - 1];
        if (captured.size.isEmpty())
            return;
        Do(SaveOp{});
        p_.setClipRect(o.box, Qt::IntersectClip);
        p_.translate(o.box.topLeft());
        p_.scale(o.box.width() / captured.size.width(), o.box.height() / captured.size.height());
        Player inner(doc_, p_, shapes_);
        inner.set_ = set_;
        inner.Play(captured);
        Do(RestoreOp{});
    }

    const Document& doc_;
    QPainter& p_;
    PdfTextShapes& shapes_;
    Set set_;
    std::vector<Set> stack_;
    int font_ = -1;
    bool kerning_ = true;
};

}  // namespace

void PlayPage(const Document& doc, const Page& page, QPainter& painter, PdfTextShapes& shapes) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(1.0);
    Player player(doc, painter, shapes);
    player.Play(page);
}

}  // namespace PdfRecording
