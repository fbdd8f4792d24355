/*
 * Defines the virtual destructor, so derived rows may be deleted through the base.
 */
#include "downloads/data/PackDownloadCellModel.h"

PackDownloadCellModel::~PackDownloadCellModel() = default;
