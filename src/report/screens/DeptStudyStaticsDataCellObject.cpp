/*
 * Names MonthlyReportCell as the cell class for the base and takes over the shared pointer to the
 * figure.
 */
#include "report/screens/DeptStudyStaticsDataCellObject.h"

#include "report/screens/MonthlyReportCell.h"

DeptStudyStaticsDataCellObject::DeptStudyStaticsDataCellObject(DeptStudyStaticsDataModel::Ptr data)
    : KWCellObject(KWCellClass::of<MonthlyReportCell>())
    , m_data(std::move(data))
{
}

DeptStudyStaticsDataCellObject::~DeptStudyStaticsDataCellObject() = default;
