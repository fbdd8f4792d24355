/*
 * Copies an edit row's values into its cell, so later changes to the row don't reach it; isLast
 * keeps its default.
 */
#include "downloads/data/DownloadedEditCellModel.h"

#include "downloads/data/DownloadedEditModel.h"

DownloadedEditCellModel::DownloadedEditCellModel(const DownloadedEditModel &edit)
{
    checked = edit.checked;
    courseId = edit.courseId;
    coverUrl = edit.coverUrl;
    title = edit.title;
    currentSize = edit.currentSize;
    newlySize = edit.newlySize;
    needUpdate = edit.needUpdate;
    invalide = edit.invalide;
}
