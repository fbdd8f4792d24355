/*
 * Lays the invited colleagues out as a grid of name cells that cannot be selected.
 * updateViewWithSelectStaffs replaces the kept list, and the grid then reads it back through
 * numberOfItems and cellForItem. contentHeight works from the same list and repeats the cell size,
 * gaps and insets given to the layout in loadView, so a change to one of them has to be made in
 * both places.
 */
#include "qa/screens/NewQASelectedUsersController.h"

#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "qa/screens/SelectedUserCell.h"

namespace {

constexpr double kSelectedUsersSpacing = 8;

} // namespace

NewQASelectedUsersController::NewQASelectedUsersController(QObject *parent)
    : ViewController(parent)
{
}

NewQASelectedUsersController::~NewQASelectedUsersController() = default;

CollectionView *NewQASelectedUsersController::collectionView()
{
    // Asking for the view runs loadView if need be, and that is what fills m_collectionView.
    view();
    return m_collectionView;
}

void NewQASelectedUsersController::loadView()
{
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(SelectedUserCell::width, SelectedUserCell::height));
    layout->setMinimumInteritemSpacing(kSelectedUsersSpacing);
    layout->setMinimumLineSpacing(kSelectedUsersSpacing);
    layout->setSectionInset(QMarginsF(10, kSelectedUsersSpacing, 10, kSelectedUsersSpacing));
    m_collectionView = new CollectionView(QRectF(0, 0, 375, 0), layout);
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->setAccessibilityLabel(QStringLiteral("已邀请的同事"));
    m_collectionView->setAllowsSelection(false);
    m_collectionView->registerNib([] { return new SelectedUserCell; }, SelectedUserCell::reuseIdentifier);
    m_collectionView->setDataSource(this);
    setView(m_collectionView);
}

double NewQASelectedUsersController::contentHeight()
{
    if (m_usersArray.isEmpty())
        return 0;
    // The 20 is the left and right section inset of 10 each.
    const double width = collectionView()->bounds().width() - 20;
    // n cells have only n - 1 gaps between them, so one gap is added to the width before dividing.
    // At least one per row keeps a very narrow grid from dividing by zero below.
    const int perRow = std::max(1, int((width + kSelectedUsersSpacing) / (SelectedUserCell::width + kSelectedUsersSpacing)));
    // Rounds up: 7 names at 3 per row give (7 + 2) / 3 = 3 rows, with four gaps of 8 counting
    // those above and below.
    const qsizetype rows = (m_usersArray.size() + perRow - 1) / perRow;
    return double(rows) * SelectedUserCell::height + double(rows + 1) * kSelectedUsersSpacing;
}

void NewQASelectedUsersController::updateViewWithSelectStaffs(const QList<StaffModel::Ptr> &staffs,
                                                              const std::function<void(bool)> &finsih)
{
    // The list has to be in place before the reload, which asks for the new count and cells.
    m_usersArray = staffs;
    CollectionView *grid = collectionView();
    grid->reloadData();
    grid->layoutIfNeeded();
    if (finsih)
        finsih(true);
}

int NewQASelectedUsersController::numberOfItems(CollectionView *, int)
{
    return int(m_usersArray.size());
}

CollectionViewCell *NewQASelectedUsersController::cellForItem(CollectionView *grid, const IndexPath &indexPath)
{
    auto *cell = static_cast<SelectedUserCell *>(grid->dequeueReusableCell(SelectedUserCell::reuseIdentifier, indexPath));
    // value() yields a null pointer for an index outside the list, and the cell then stays as it
    // was dequeued.
    if (const StaffModel::Ptr staff = m_usersArray.value(indexPath.item()))
        cell->configureCellWithStaff(*staff);
    return cell;
}
