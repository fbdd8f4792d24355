#pragma once

#include "platform/pdf/PdfFileDocument.h"

#include <QList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class CourseModel;
class CourseWareModel;
class PhotoBrowserController;
class PracticesModel;
class PractiseControllerDelegate;
class ReaderViewController;
class ReaderViewControllerDelegate;
class ViewController;

// The screens a courseware opens in, set up the same way by every course screen that opens
// one itself: the PDF reader at the page kept for the node, the practice page and the photo
// viewer of one picture. The opener presents or pushes what it gets.
namespace CourseWareOpeners {

// The reader on an open document, full screen, at the node's kept page (1 when none).
ReaderViewController *readerOn(const PdfFileDocument::Ptr &document, const std::shared_ptr<CourseModel> &course,
                               const std::shared_ptr<CourseWareModel> &courseWare, ReaderViewControllerDelegate *delegate);
// The exercises of the first practice block; none when there is no block or its list is empty.
std::optional<QVariantList> firstExerciseList(const QList<std::shared_ptr<PracticesModel>> &blocks);
// The practice page on the exercises, titled with the courseware's name; none when no
// subsystem makes practice pages.
ViewController *practiceOn(const QVariantList &exercises, const std::shared_ptr<CourseModel> &course,
                           const std::shared_ptr<CourseWareModel> &courseWare,
                           const std::optional<QVariantMap> &urlAndFilePathMapp, PractiseControllerDelegate *delegate);
// The photo viewer on one picture: vertical scrolling, no action button, at the first photo.
PhotoBrowserController *pictureViewerOn(const QUrl &picture);

} // namespace CourseWareOpeners
