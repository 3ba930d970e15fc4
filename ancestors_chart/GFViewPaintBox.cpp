#include "ancestors_chart/GFViewPaintBox.h"

#include "ancestors_chart/GFView.h"

GFViewPaintBox::GFViewPaintBox(GFView& view, QWidget* parent) : QWidget(parent), view_(view) {
    // The view paints every pixel itself: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GFViewPaintBox::~GFViewPaintBox() { view_.DetachCanvas(this); }

void GFViewPaintBox::paintEvent(QPaintEvent*) { view_.Paint(); }
