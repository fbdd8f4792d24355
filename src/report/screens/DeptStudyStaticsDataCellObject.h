#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "report/data/DeptStudyStaticsDataModel.h"

// A figure of the monthly report as a row of the table model, shown by MonthlyReportCell.
class DeptStudyStaticsDataCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeptStudyStaticsDataCellObject)

public:
    explicit DeptStudyStaticsDataCellObject(DeptStudyStaticsDataModel::Ptr data);
    ~DeptStudyStaticsDataCellObject() override;

    DeptStudyStaticsDataModel::Ptr data() const { return m_data; }

private:
    DeptStudyStaticsDataModel::Ptr m_data;
};
