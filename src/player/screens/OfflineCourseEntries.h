#pragma once

#include <memory>

class CourseModel;
class CourseWareModel;
class ViewController;

// How a course screen reaches the downloaded copy of a course while the network is gone: a
// document courseware opens in the full-screen reader and a video or audio courseware in the
// older media screen, both from the unpacked package; and the course's download record has
// its own page "Downloads".
namespace OfflineCourseEntries {

// Opens the courseware from the device when the network is unreachable and the course is
// downloaded; false when it did not (the caller then goes on as online).
bool openCourseWare(ViewController *presenter, const std::shared_ptr<CourseModel> &course,
                    const std::shared_ptr<CourseWareModel> &courseWare);
// Puts a "Downloads" button on the screen's navigation item when the course has a download
// record; it pushes the course's file list.
void offerDownloadRecords(ViewController *screen, const std::shared_ptr<CourseModel> &course);

} // namespace OfflineCourseEntries
