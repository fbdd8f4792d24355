#pragma once

#include "course/data/CourseManager.h"

#include <functional>

class CourseListController;

// How the completed and the favourite course lists take a page of courses: the first page
// replaces the rows, a later one is appended with the fade; an empty page hides the footer;
// "icon_no_content" with "暂时没有内容" stands in for no rows; a failure shows the throttled
// message. Answers of a superseded load, or for a list that is gone, do nothing.
namespace CourseListPages {

// Told the last course of a page that brought courses.
using OnCourses = std::function<void(CourseListController *list, const CourseModel::Ptr &last)>;

CourseManager::Success firstPage(CourseListController *list, quint64 generation, OnCourses onCourses);
CourseManager::Success nextPage(CourseListController *list, quint64 generation, OnCourses onCourses);
// Stops the header (first page) or the footer.
CourseManager::Error failure(CourseListController *list, quint64 generation, bool firstPage);

} // namespace CourseListPages
