/*
 * Defines the virtual destructor, so derived rows may be deleted through the base.
 */
#include "downloads/data/DownloadEditModel.h"

DownloadEditModel::~DownloadEditModel() = default;
