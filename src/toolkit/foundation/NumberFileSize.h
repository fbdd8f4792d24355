#pragma once

#include <QString>

// Byte counts written for the download pages, which append their own unit.
namespace NumberFileSize {

// Megabytes with one decimal ("%.1f"), computed in single precision.
QString B2M(double bytes);

// Gigabytes with two decimals ("%.2f").
QString B2G(qint64 bytes);

} // namespace NumberFileSize
