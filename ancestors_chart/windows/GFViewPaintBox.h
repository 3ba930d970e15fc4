#pragma once
#include <QWidget>

class GFView;

// The paint box that shows a screen view: its paint event paints the view,
// which is bound to it as its canvas.
class GFViewPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit GFViewPaintBox(GFView& view, QWidget* parent = nullptr);
    ~GFViewPaintBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GFView& view_;
};
