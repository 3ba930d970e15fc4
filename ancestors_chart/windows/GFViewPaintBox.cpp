#include "ancestors_chart/windows/GFViewPaintBox.h"

#include "ancestors_chart/GFView.h"

#include <QPainter>

GFViewPaintBox::GFViewPaintBox(GFView& view, QWidget* parent) : QWidget(parent), view_(view) {
    // The view paints every pixel itself: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Painted in its paint event only: outside it the view asks for one.
    view_.SetPaintRequest(this, [this] {
        if (testAttribute(Qt::WA_WState_InPaintEvent))
            return false;
        update();
        return true;
    });
}

GFViewPaintBox::~GFViewPaintBox() { view_.DetachCanvas(this); }

void GFViewPaintBox::paintEvent(QPaintEvent*) {
    // Until the view has a picture to show on it, the box is blank paper.
    if (!view_.IsBound()) {
        QPainter(this).fillRect(rect(), Qt::white);
        return;
    }
    view_.Paint();
}
