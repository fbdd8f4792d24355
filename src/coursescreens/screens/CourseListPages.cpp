#include "coursescreens/screens/CourseListPages.h"

#include "core/net/ResponseObject.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"

#include <algorithm>

namespace {

QList<KWCellObjectPtr> courseRowsOf(const ResponseObject &answer, CourseModel::Ptr *last)
{
    QList<KWCellObjectPtr> rows;
    for (const auto &course : answer.listOf<CourseModel>()) {
        rows.append(CourseCellObj::objectWithCourse(course));
        *last = course;
    }
    return rows;
}

} // namespace

namespace CourseListPages {

CourseModel::Ptr replaceRows(KWMutableTableViewModel *model, TableView *table, const ResponseObject &answer)
{
    CourseModel::Ptr last;
    const QList<KWCellObjectPtr> rows = courseRowsOf(answer, &last);
    KWMutableTableViewModelKv::removeAllObjs(model);
    model->addObjectsFromArray(rows);
    table->reloadData();
    return last;
}

CourseModel::Ptr appendRows(KWMutableTableViewModel *model, TableView *table, const ResponseObject &answer)
{
    CourseModel::Ptr last;
    const QList<KWCellObjectPtr> rows = courseRowsOf(answer, &last);
    if (!last)
        return nullptr;
    const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(
        model, rows, std::max(0, KWMutableTableViewModelKv::sectionCount(model) - 1));
    TableViewHelper::insertRows(table, added);
    return last;
}

void showEmptyHint(TableView *table)
{
    TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

} // namespace CourseListPages
