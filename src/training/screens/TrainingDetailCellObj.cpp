/*
 * Makes the rows of the class detail, each pairing one cell class with the record it shows. The
 * factories differ only in the cell class; the cell later gets the record back through
 * TrainingCellParts::detailOf. Which rows appear, and in what order, is up to the caller.
 */
#include "training/screens/TrainingDetailCellObj.h"

#include "training/screens/TrainingDetailApplyCell.h"
#include "training/screens/TrainingDetailAssignCell.h"
#include "training/screens/TrainingDetailContactsCell.h"
#include "training/screens/TrainingDetailDescCell.h"
#include "training/screens/TrainingDetailSignInCell.h"
#include "training/screens/TrainingDetailStudentCell.h"

// The pointer is shared, not the record copied, and may be null: detailOf then returns null, which
// the apply, assign and contacts cells take as nothing to update.
TrainingDetailCellObj::TrainingDetailCellObj(const KWCellClass &cellClass, const TrainingDetailModel::Ptr &model)
    : KWCellObject(cellClass)
    , m_model(model)
{
}

TrainingDetailCellObj::~TrainingDetailCellObj() = default;

std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailApply(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailApplyCell>(), model);
}

// The status is not checked here. A record with status 2 still gets a row, but its cell ignores
// that status.
std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailAssign(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailAssignCell>(), model);
}

std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailSignIn(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailSignInCell>(), model);
}

std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailDesc(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailDescCell>(), model);
}

// A class without a phone number uses this same row; the cell hides the phone area itself.
std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailContacts(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailContactsCell>(), model);
}

std::shared_ptr<TrainingDetailCellObj> TrainingDetailCellObj::objectWithTrainingDetailStudent(const TrainingDetailModel::Ptr &model)
{
    return std::make_shared<TrainingDetailCellObj>(KWCellClass::of<TrainingDetailStudentCell>(), model);
}
