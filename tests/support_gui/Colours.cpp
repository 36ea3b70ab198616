/*
 * Measures colour contrast from relative luminance, and swaps in a dark application palette for as
 * long as a DarkPalette object lives.
 */
#include "support_gui/Colours.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        // Each channel in 0..1 is linearised before weighting. The weights sum to 1, so white
        // gives 1 and black gives 0.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Larger luminance over smaller, each plus 0.05: white against black gives 1.05 / 0.05 = 21,
    // and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double HighestContrast(const QImage& image, const QColor& against) {
    // Starts at 1, the lowest ratio possible, so an empty image reports 1.
    double highest = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            highest = std::max(highest, Contrast(image.pixelColor(x, y), against));
    }
    return highest;
}

DarkPalette::DarkPalette() : old_(QApplication::palette()) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(40, 110, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette() {
    // The palette found at construction is put back, so the tests that follow see it again.
    QApplication::setPalette(old_);
}
