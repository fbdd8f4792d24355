/*
 * Copies a downloading edit row into its cell, progress and state included, without asking the
 * course manager again.
 */
#include "downloads/data/DownloadingEditCellModel.h"

#include "downloads/data/DownloadingEditModel.h"

DownloadingEditCellModel::DownloadingEditCellModel(const DownloadingEditModel &edit)
{
    checked = edit.checked;
    courseId = edit.courseId;
    coverUrl = edit.coverUrl;
    title = edit.title;
    totalSize = edit.totalSize;
    progress = edit.progress;
    state = edit.state;
}
