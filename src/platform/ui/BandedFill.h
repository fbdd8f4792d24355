#pragma once

class QBrush;
class QPainter;
class QPainterPath;
class QRectF;

// Fills a shape a band of scan lines at a time, with the same pixels as one fill.
//
// Qt's raster engine blends a fill of many scan lines that is not a plain copy (a translucent
// colour, a gradient) on the worker threads of the global pool, in pieces it then waits for.
// A frame of a page turn, of a dimming layer's fade or of a spinner over a translucent box is
// made of such fills; each one wakes the pool's threads and waits for them, which costs more
// than the blending itself, and on a busy machine the frame waits for threads that are not
// given a core. Clipped to bands of fewer lines than the engine shares out, each fill is
// blended by the painting thread alone.
namespace BandedFill {

void fillRect(QPainter &painter, const QRectF &rect, const QBrush &brush);
void fillPath(QPainter &painter, const QPainterPath &path, const QBrush &brush);

} // namespace BandedFill
