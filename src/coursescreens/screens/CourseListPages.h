#pragma once

#include "course/data/records/CourseModel.h"

class KWMutableTableViewModel;
class ResponseObject;
class TableView;

// What the completed and the favourite course lists do alike with a page of courses.
namespace CourseListPages {

// Replaces the rows by the page's courses and reloads; the last course, or none.
CourseModel::Ptr replaceRows(KWMutableTableViewModel *model, TableView *table, const ResponseObject &answer);
// Appends the page's courses with the fade; the last course, or none (then nothing changes).
CourseModel::Ptr appendRows(KWMutableTableViewModel *model, TableView *table, const ResponseObject &answer);
// "icon_no_content" with "暂时没有内容" while the list is empty.
void showEmptyHint(TableView *table);

} // namespace CourseListPages
