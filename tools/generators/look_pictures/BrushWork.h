#pragma once

#include "tools/generators/common/Random.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdint>

class QPainter;

// Soft blur by shrinking and growing the picture again; each pass widens the blur.
QImage Softened(const QImage& picture, int shrinkFactor, int passes = 2);

// Fine grain over the whole picture, so large gradients look painted rather than banded.
void AddGrain(QImage& picture, int amplitude, std::uint64_t seed);

// Lets a picture be drawn in the coordinates it was designed in, whatever size it is
// written at, with smooth edges.
void ScaleToDesign(QPainter& painter, QSize size, double designWidth, double designHeight);

// A round blob fading to transparent at its rim: bokeh, glows and halos.
void PaintGlow(QPainter& painter, QPointF centre, double radius, QColor core, double coreShare = 0.0);
