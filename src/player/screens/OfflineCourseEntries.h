#pragma once

#include <memory>

class CourseModel;
class ViewController;

// How a course screen reaches the download record of a course: its own page "Downloads".
namespace OfflineCourseEntries {

// Puts a "Downloads" button on the screen's navigation item when the course has a download
// record; it pushes the course's file list.
void offerDownloadRecords(ViewController *screen, const std::shared_ptr<CourseModel> &course);

} // namespace OfflineCourseEntries
