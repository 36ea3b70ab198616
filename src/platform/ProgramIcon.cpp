#include "platform/ProgramIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>

namespace {

// A football seen from the side, its long axis rising to the right: a brown leather lens with
// white laces across its seam.
QPixmap Football(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.translate(s / 2, s / 2);
    p.rotate(-35);

    // Half the length and half the width of the ball.
    const double a = 0.46 * s;
    const double b = 0.26 * s;
    QPainterPath ball;
    ball.moveTo(-a, 0);
    ball.cubicTo(-a / 5, -b * 4 / 3, a / 5, -b * 4 / 3, a, 0);
    ball.cubicTo(a / 5, b * 4 / 3, -a / 5, b * 4 / 3, -a, 0);
    QRadialGradient leather(QPointF(-a / 4, -b / 2), a);
    leather.setColorAt(0, QColor(176, 96, 44));
    leather.setColorAt(1, QColor(110, 52, 20));
    p.setBrush(leather);
    p.setPen(
        QPen(QColor(60, 26, 8), std::max(1.0, s / 32), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ball);

    // The laces: the seam along the middle and the stitches across it.
    const QColor white(250, 248, 240);
    const double lace = std::max(1.0, s / 22);
    p.setPen(QPen(white, lace, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-a * 0.38, -b * 0.3), QPointF(a * 0.38, -b * 0.3));
    const int stitches = size >= 24 ? 5 : 3;
    for (int i = 0; i < stitches; ++i) {
        const double x = -a * 0.3 + i * (a * 0.6) / (stitches - 1);
        p.drawLine(QPointF(x, -b * 0.55), QPointF(x, -b * 0.05));
    }
    // The white bands near the ends, where the ball is large enough to show them.
    if (size >= 32) {
        p.setPen(QPen(white, lace * 0.8, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        for (double x : {-a * 0.68, a * 0.68}) {
            QPainterPath band;
            band.moveTo(x, -b * 0.66);
            band.quadTo(x + (x < 0 ? b * 0.25 : -b * 0.25), 0, x, b * 0.66);
            p.drawPath(band);
        }
    }
    return pixmap;
}

// The football as an icon that draws each size when it is first asked for, and keeps it: a
// window asks for one or two sizes, and drawing every size up front slowed the start.
class FootballEngine : public QIconEngine {
  public:
    FootballEngine() = default;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap ball = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        ball.setDevicePixelRatio(ratio);
        const QSize shown = ball.deviceIndependentSize().toSize();
        const QPoint at = rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                  (rect.height() - shown.height()) / 2);
        painter->drawPixmap(QRect(at, shown), ball);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(0, std::min(size.width(), size.height()));
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        QPixmap& drawn = drawn_[side];
        if (drawn.isNull()) drawn = Football(side);
        if (mode != QIcon::Disabled && mode != QIcon::Selected) return drawn;
        // Greyed or tinted as the style does it for an icon given as pixmaps.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    // The sizes the window system is handed for its title bars, task bar and window switcher.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("football"); }
    QIconEngine* clone() const override { return new FootballEngine(*this); }

  private:
    FootballEngine(const FootballEngine&) = default;

    std::map<int, QPixmap> drawn_;  // by side
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new FootballEngine);
}

void InstallProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
}
