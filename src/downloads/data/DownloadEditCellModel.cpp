/*
 * Defines the virtual destructor, so derived cells may be deleted through the base.
 */
#include "downloads/data/DownloadEditCellModel.h"

DownloadEditCellModel::~DownloadEditCellModel() = default;
