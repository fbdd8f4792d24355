#pragma once

#include "course/data/records/NewTaskModel.h"
#include "coursescreens/screens/TaskCellOperation.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class CourseTaskCellFooter;
class CourseTaskCellHeader;
class CourseTaskCellProgress;
class CourseTaskCurveView;
class Button;

// The tall row of a memory-curve task: reward, curve, progress and the count-down footer.
// It follows the task it shows: each change of `to_begin` or `to_expire` refreshes the
// footer and the progress block, without the table reloading.
class CourseTaskCurveCell : public TableViewCell, public KWCell, public TaskCellOperation
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCurveCell)

public:
    static constexpr double kRowHeight = 422;
    using HelperBlock = std::function<void()>;

    explicit CourseTaskCurveCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseTaskCurveCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return kRowHeight; }
    // A pass-way row also locks or unlocks the footer; a challenge row leaves the lock as it
    // was. Any other object leaves the cell alone. Always answers YES.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    void configWithPasswayTask(const NewTaskModel::Ptr &task);
    void actionHelper();
    // The observed task changed a field.
    void observeValueForKeyPath(const QString &field);

    HelperBlock onHelper() const { return m_onHelper; }
    void setOnHelper(HelperBlock block) { m_onHelper = std::move(block); }

    NewTaskModel::Ptr task() const { return m_task; }
    CourseTaskCellHeader *header() const { return m_header; }
    CourseTaskCurveView *curveView() const { return m_curveView; }
    CourseTaskCellProgress *progressView() const { return m_progressView; }
    CourseTaskCellFooter *footer() const { return m_footer; }
    Button *helperTouch() const { return m_helperTouch; }

private:
    void stopObserving();

    HelperBlock m_onHelper;
    NewTaskModel::Ptr m_task;
    int m_observation = 0;
    CourseTaskCellHeader *m_header = nullptr;
    CourseTaskCurveView *m_curveView = nullptr;
    CourseTaskCellProgress *m_progressView = nullptr;
    CourseTaskCellFooter *m_footer = nullptr;
    Button *m_helperTouch = nullptr;
};
