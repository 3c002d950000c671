/*
 * Draws the program's icon in code, so no image file is needed, and builds the panel that shows it
 * beside the program's text lines. Both public functions take their picture from the same drawing
 * routine.
 */
#include "app/ProgramInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace korvi {
namespace {

QPixmap IconPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // The drawing uses a 32-unit square. At size 48 the scale is 1.5, so the wall's 12-unit
    // thickness becomes 18 pixels.
    const qreal s = size / 32.0;
    p.scale(s, s);
    // An L-shaped wall, warm inside (top right) to cold outside (bottom left).
    QLinearGradient gradient(QPointF(2, 30), QPointF(30, 2));
    gradient.setColorAt(0.0, QColor(0, 0, 255));
    gradient.setColorAt(0.5, QColor(0, 255, 0));
    gradient.setColorAt(1.0, QColor(255, 0, 0));
    QPainterPath wall;
    wall.addRect(2, 2, 12, 28);
    wall.addRect(2, 18, 28, 12);
    // The two rectangles overlap in the corner, which the default odd-even rule would leave as a
    // hole. Winding fill keeps it solid, and simplified() then yields one outline without inner
    // edges.
    wall.setFillRule(Qt::WindingFill);
    p.fillPath(wall.simplified(), gradient);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(wall.simplified());
    return picture;
}

}  // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(IconPicture(size));
    return icon;
}

QWidget* MakeProgramInfoPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout(panel);
    auto* icon = new QLabel(panel);
    icon->setPixmap(IconPicture(32));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto* lines = new QVBoxLayout;
    for (const char* text : {"为《民用建筑热工设计规范》的热桥计算服务", "Korvi " KORVI_VERSION,
                             "建筑围护结构二维稳态温度场与线传热系数计算", "Korvi 开发组"}) {
        lines->addWidget(new QLabel(QString::fromUtf8(text), panel));
    }
    row->addLayout(lines);
    return panel;
}

}  // namespace korvi
