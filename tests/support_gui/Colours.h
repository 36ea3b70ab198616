#pragma once
// Colours as a reader sees them: the contrast of two colours, and a dark palette for the program
// while a test runs.

#include <QColor>
#include <QImage>
#include <QPalette>

// The contrast of two colours by their relative luminance (1 for the same, 21 for black on
// white), and the highest contrast of any pixel of an image against a colour.
double Contrast(const QColor& a, const QColor& b);
double HighestContrast(const QImage& image, const QColor& against);

// A dark palette for the program while it lives.
class DarkPalette {
  public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

  private:
    QPalette old_;
};
