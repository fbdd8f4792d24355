/*
 * Loads a class's ranking and shows it as a table under a header with the user's score and result.
 * Loading the view registers the cells, builds the hidden header and then sends the request. Its
 * answer fills the header and turns the ranking into a list of rows in which a null entry stands
 * for a gap. The table callbacks read that list alone, so the row count, the cell kind and the
 * height all follow from it.
 */
#include "training/screens/TrainingRankViewController.h"

#include "core/account/UserDetailResInfo.h"
#include "core/session/UserModel.h"
#include "exam/data/MyExamRankModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/StudentManager.h"
#include "training/data/TrainingRankModel.h"
#include "training/screens/TrainingCellParts.h"
#include "training/screens/TrainingRankCell.h"
#include "training/screens/TrainingRankEllipsisCell.h"

#include <QPointer>

TrainingRankViewController::TrainingRankViewController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setHidesBottomBarWhenPushed(true);
}

// Detaches the table, which may outlive this object, so that it can't call back into a destroyed
// controller. Asking for the view only if it is loaded avoids building one during destruction.
TrainingRankViewController::~TrainingRankViewController()
{
    if (TableView *table = qobject_cast<TableView *>(viewIfLoaded())) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void TrainingRankViewController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    setTitle(QStringLiteral("成绩查询"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    TableView *table = tableView();
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    // Both cells must be registered before rows appear, as cellForRow asks for them by class name.
    TableViewHelper::registerNibForClass<TrainingRankCell>(table);
    TableViewHelper::registerNibForClass<TrainingRankEllipsisCell>(table);
    // Comes before the load because showRanking uses the header and its labels without checking
    // them for null.
    buildHeader();
    loadData();
}

// Lays out two halves, the score at the left and the result at the right. The header stays hidden
// until a ranking with a grade arrives.
void TrainingRankViewController::buildHeader()
{
    using namespace TrainingCellParts;
    m_vMyScore = new View(QRectF(0, 0, 375, kHeaderHeight));
    m_vMyScore->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    Label *scoreTab = label(QRectF(0, 14, 187, 18), 13, Qt::white);
    scoreTab->setTextAlignment(Qt::AlignHCenter);
    scoreTab->setText(QStringLiteral("我的成绩"));
    m_vMyScore->addSubview(scoreTab);
    m_lblScore = label(QRectF(0, 38, 187, 40), 30, Qt::white);
    m_lblScore->setFont(Font::boldSystemFont(30));
    m_lblScore->setTextAlignment(Qt::AlignHCenter);
    m_vMyScore->addSubview(m_lblScore);
    Label *stateTab = label(QRectF(188, 14, 187, 18), 13, Qt::white);
    stateTab->setTextAlignment(Qt::AlignHCenter);
    stateTab->setText(QStringLiteral("考核结果"));
    m_vMyScore->addSubview(stateTab);
    auto *badge = new View(QRectF(233, 40, 96, 34));
    badge->setBackgroundColor(Qt::white);
    // Half of the height of 34, which rounds the ends fully.
    badge->setCornerRadius(17);
    m_vMyScore->addSubview(badge);
    // Has the badge's frame and is added after it, so the text lies on top of the white shape.
    m_lblState = label(QRectF(233, 40, 96, 34), 17, QColor(0x28, 0x9b, 0x62));
    m_lblState->setTextAlignment(Qt::AlignHCenter);
    m_vMyScore->addSubview(m_lblState);
    m_vMyScore->setHidden(true);
    tableView()->setTableHeaderView(m_vMyScore);
}

void TrainingRankViewController::loadData()
{
    m_arrayStudent.clear();
    // Becomes null when the screen is destroyed, so an answer that arrives after closing is
    // dropped.
    QPointer<TrainingRankViewController> self(this);
    // A failure changes nothing on the screen.
    StudentManager::shareInstance()->fetchTrainingRankList(
        training_id,
        [self](RequestOperation *, const std::shared_ptr<TrainingRankModel> &ranking) {
            if (self && ranking)
                self->showRanking(ranking);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}

// Needs the loaded view, since the header is created in viewDidLoad. Rows are filled only when
// there is a grade; otherwise the list stays empty and the notice appears in its place.
void TrainingRankViewController::showRanking(const std::shared_ptr<TrainingRankModel> &ranking)
{
    if (!isViewLoaded())
        return;
    m_models = ranking;
    m_arrayStudent.clear();
    const bool graded = ranking->hasGrade();
    m_vMyScore->setHidden(!graded);
    if (graded) {
        m_lblScore->setText(QString::asprintf("%0.1f", ranking->my_score.toDouble()));
        m_lblState->setText(ranking->state ? QStringLiteral("通过") : QStringLiteral("未通过"));
        m_lblState->setTextColor(
            AppColor::colorWithHexString(ranking->state ? QStringLiteral("#289b62") : QStringLiteral("#8d8d8d")));
        m_arrayStudent = embedToRankCell(*ranking);
    }
    // Without a grade the header takes no room.
    QRectF header = m_vMyScore->frame();
    // Hiding the view does not change its frame, so the height is set too: 96 with a grade, 0
    // without. It is restored here as well if a later load brings a grade.
    header.setHeight(graded ? kHeaderHeight : 0);
    m_vMyScore->setFrame(header);
    tableView()->reloadData();
    TableViewHelper::showIfNoDataWithMsg(tableView(), QStringLiteral("暂无成绩"));
}

// Copies the ranking's rows and looks for the user among them. If ten participants are listed and
// the user is 57th, the result has 13 entries: the ten, a null, the user's row and a null. If the
// user is one of the ten, it has just those ten.
QList<MyExamRankModel::Ptr> TrainingRankViewController::embedToRankCell(const TrainingRankModel &ranking)
{
    const UserModel::Ptr user = UserModel::currentUser();
    const QVariant staffId = user ? user->staff_id : QVariant();
    QList<MyExamRankModel::Ptr> rows;
    bool listed = false;
    for (const MyExamRankModel::Ptr &row : ranking.rank_data) {
        // Null entries are dropped here because a null in the result means a gap.
        if (!row)
            continue;
        rows.append(row);
        // With no current user the id is invalid and matches no row, so the own row is still
        // added, from the ranking's score and place but without name or photo.
        listed = listed || TrainingRankCell::isSameStaff(row->staffId, staffId);
    }
    if (listed)
        return rows;
    auto own = MyExamRankModel::create();
    own->score = ranking.my_score;
    // A place that can't be read as a number becomes 0.
    own->rank = ranking.my_rank.toLongLong();
    if (user && user->userDetail) {
        own->header = user->userDetail->header_url.toString();
        own->name = user->userDetail->person_name;
    }
    // Lets the cell recognise this made-up row as the user's own and tint it.
    own->staffId = staffId;
    rows << nullptr << own << nullptr;
    return rows;
}

int TrainingRankViewController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_arrayStudent.size()) : 0;
}

// The list lookup gives null for a gap and also for an index outside the list, so both get the
// ellipsis cell and neither reads out of bounds.
TableViewCell *TrainingRankViewController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    const MyExamRankModel::Ptr row = m_arrayStudent.value(indexPath.row);
    if (!row)
        return tableView->dequeueReusableCell(QStringLiteral("TrainingRankEllipsisCell"), indexPath);
    auto *cell = qobject_cast<TrainingRankCell *>(
        tableView->dequeueReusableCell(QStringLiteral("TrainingRankCell"), indexPath));
    if (cell)
        cell->setModel(row);
    return cell;
}

// Must choose by the same null test as cellForRow, or a cell would get the other kind's height.
// Ten participants with the user's row added take 10 × 60 + 30 + 60 + 30 = 720.
std::optional<double> TrainingRankViewController::heightForRow(TableView *, const IndexPath &indexPath)
{
    return m_arrayStudent.value(indexPath.row) ? TrainingRankCell::rowHeight : TrainingRankEllipsisCell::rowHeight;
}
