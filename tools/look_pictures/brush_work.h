#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdint>

class QPainter;

namespace looks {

// A generator of our own instead of <random>: the standard distributions may differ between
// library versions, and the pictures must come out byte for byte the same everywhere.
class PaintRng {
public:
    explicit PaintRng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(double low, double high);

private:
    std::uint64_t state_;
};

// Soft blur by shrinking and growing the picture again; each pass widens the blur.
QImage softened(const QImage& picture, int shrinkFactor, int passes = 2);

// Fine grain over the whole picture, so large gradients look painted rather than banded.
void addGrain(QImage& picture, int amplitude, std::uint64_t seed);

// Lets a picture be drawn in the coordinates it was designed in, whatever size it is
// written at, with smooth edges.
void scaleToDesign(QPainter& painter, QSize size, double designWidth, double designHeight);

// A round blob fading to transparent at its rim: bokeh, glows and halos.
void paintGlow(QPainter& painter, QPointF centre, double radius, QColor core, double coreShare = 0.0);

}  // namespace looks
