// The Core set plus the Gui and Widgets headers of the screens.
#pragma once

#include "Core.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
