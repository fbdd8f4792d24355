/*
 * Provides the one shared presenter, created on first use.
 */
#include "course/data/download/CourseDownloadPresenter.h"

CourseDownloadPresenter &CourseDownloadPresenter::shared()
{
    static CourseDownloadPresenter presenter;
    return presenter;
}
