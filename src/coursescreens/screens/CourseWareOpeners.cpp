/*
 * Sets up the PDF reader, the practice page and the photo viewer from course data. The functions
 * keep no state of their own: the reader and the viewer are created here, while the practice page
 * comes from the practicePage hook. firstExerciseList() goes before practiceOn(), as it yields the
 * exercises for the page or tells that there are none.
 */
#include "coursescreens/screens/CourseWareOpeners.h"

#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "course/data/requests/PracticesModel.h"
#include "player/data/PdfCourseWareSource.h"
#include "player/screens/PlayerScreenHooks.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"

namespace CourseWareOpeners {

ReaderViewController *readerOn(const PdfFileDocument::Ptr &document, const std::shared_ptr<CourseModel> &course,
                               const std::shared_ptr<CourseWareModel> &courseWare, ReaderViewControllerDelegate *delegate)
{
    // The courseware must not be null: its node id is read at once to look up the kept page.
    auto *reader = new ReaderViewController(document, PdfCourseWareSource::storedPage(course, courseWare->node_id));
    reader->setDelegate(delegate);
    reader->setCourse(course);
    reader->setNodeId(courseWare->node_id);
    reader->setFileName(courseWare->courseware_name);
    return reader;
}

std::optional<QVariantList> firstExerciseList(const QList<std::shared_ptr<PracticesModel>> &blocks)
{
    // value(0) gives a null pointer for an empty list, so no block and a null block end in the
    // same test.
    const auto first = blocks.value(0);
    if (!first || first->exercise_list.isEmpty())
        return std::nullopt;
    return first->exercise_list;
}

ViewController *practiceOn(const QVariantList &exercises, const std::shared_ptr<CourseModel> &course,
                           const std::shared_ptr<CourseWareModel> &courseWare,
                           const std::optional<QVariantMap> &urlAndFilePathMapp, PractiseControllerDelegate *delegate)
{
    const auto &open = PlayerScreenHooks::shared().practicePage;
    // The hook may be empty, so callers have to test the result before presenting it.
    if (!open)
        return nullptr;
    return open(PracticePage::ofCourseWare(*courseWare, exercises, urlAndFilePathMapp, course, delegate));
}

PhotoBrowserController *pictureViewerOn(const QUrl &picture)
{
    auto *browser = PhotoBrowserController::browserWithPhotos({picture});
    browser->setEnableVerticalScroll(true);
    browser->setDisplayActionButton(false);
    browser->setCurrentPhotoIndex(0);
    return browser;
}

} // namespace CourseWareOpeners
